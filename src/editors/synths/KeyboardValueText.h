#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** The pianos' knobs: speeds with two decimals, shares out of a hundred, and the rest with two decimals. */
juce::String formatPianoValue (const juce::String& unit, double value);

/** The stage keyboard's: the tone controls in decibels, where 1 stands for 12. */
juce::String formatKeyboardValue (const juce::String& unit, double value);
} // namespace corvan
