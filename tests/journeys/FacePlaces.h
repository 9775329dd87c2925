#pragma once

#include "appearance/geometry/ConsoleGeometry.h"

#include <functional>

/** Where the face of the skinned look has its controls, as the main window shows them at its present size. */
namespace corvan::test
{
/** The size of the window that has the focus, without its frame. */
juce::Rectangle<int> focusedWindowSize();

/** A place on the console, as its layout gives it, measured in the main window, which must have the focus. */
juce::Point<int> placeOnConsole (const std::function<juce::Point<int> (const geometry::ConsoleLayout&)>& where);

/** Where a control of a strip is in the main window, which must have the focus. */
juce::Point<int> placeOf (juce::Rectangle<int> geometry::StripLayout::*control, std::size_t track);
} // namespace corvan::test
