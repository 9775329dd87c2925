#pragma once

#include "engine/Parameters.h"

namespace corvan
{
/** "Track 3", or "Track 3 (Bass)" once it has a name. */
inline juce::String describeTrack (const Parameters& parameters, int index)
{
    const auto name = parameters.getTrackName (index);
    return "Track " + juce::String (index + 1) + (name.isEmpty() ? "" : " (" + name + ")");
}
} // namespace corvan
