#pragma once

#include <juce_core/juce_core.h>

/** How the varispeed knob snaps, shows its value and reads a typed one. */
namespace corvan
{
/** The nearest speed that shifts the pitch by a musical interval. */
double nearestMusicalSpeed (double speed) noexcept;

/** A percentage, or while snapping the name of the interval. */
juce::String varispeedValueText (double speed, bool snapping);

/** "150%", "150" and "1.5x" are the same speed. */
double varispeedFromText (const juce::String&);
} // namespace corvan
