#pragma once

#include "appearance/skins/SkinColours.h"

namespace corvan
{
/** The panel of the mixer in the skinned interface, and the lettering on it. */
inline juce::Colour benchColour()
{
    return skinColour (SkinColourSlot::benchBackground, juce::Colour (0xff8c8f92));
}

inline juce::Colour benchTextColour()
{
    return skinBenchTextColour (benchColour(), juce::Colours::white);
}
} // namespace corvan
