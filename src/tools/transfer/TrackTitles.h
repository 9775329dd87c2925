#pragma once

#include "engine/Parameters.h"

namespace corvan
{
/** "Track 3 (Gtr)", or "Track 3" for one without a name. Tracks count from 0. */
inline juce::String trackTitle (const Parameters& parameters, int track)
{
    const auto name = parameters.getTrackName (track);
    return "Track " + juce::String (track + 1) + (name.isEmpty() ? "" : " (" + name + ")");
}

inline juce::String trackPairTitle (const Parameters& parameters, int first)
{
    return trackTitle (parameters, first) + " & " + trackTitle (parameters, first + 1);
}
} // namespace corvan
