#pragma once

#include "engine/Engine.h"

namespace corvan
{
/** A parameter that every track has, and what a group needs to share it. */
struct TrackFamily
{
    /** The id, without the track's number. */
    const char* prefix;

    /** Nothing where every enabled group shares it. */
    std::optional<GroupLink> link;

    Parameter& of (Parameters& parameters, int track) const
    {
        return *parameters.find (prefix + juce::String (track + 1));
    }
};

namespace families
{
inline constexpr TrackFamily trim { "TRIM_", GroupLink::eqTrim }, printEq { "EQ_PRE_", GroupLink::eqTrim };
inline constexpr TrackFamily high { "EQ_HIGH_", GroupLink::eqTrim }, low { "EQ_LOW_", GroupLink::eqTrim };
inline constexpr TrackFamily midHz { "EQ_MID_FREQ_", GroupLink::eqTrim }, mid { "EQ_MID_GAIN_", GroupLink::eqTrim };
inline constexpr TrackFamily aux1 { "AUX1_" }, aux2 { "AUX2_" }, pan { "PAN_", GroupLink::pan };
inline constexpr TrackFamily mute { "MUTE_", GroupLink::muteSolo }, solo { "SOLO_", GroupLink::muteSolo };
} // namespace families
} // namespace corvan
