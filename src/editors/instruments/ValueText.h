#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** What a knob of an instrument shows under it, by the unit of its control: octaves and detunings signed, frequencies
    and times in the larger unit from a thousand on, and shares with one decimal.
*/
juce::String instrumentValueText (const juce::String& unit, double value);
} // namespace corvan
