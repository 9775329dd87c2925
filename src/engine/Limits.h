#pragma once

namespace corvan
{
inline constexpr int maxTracks = 24;
inline constexpr int defaultTracks = 8;
inline constexpr int numAuxReturns = 2;

/** The channels that have a fader, a group and an automation lane: the tracks, then the aux returns. */
inline constexpr int numMixerChannels = maxTracks + numAuxReturns;

inline constexpr int maxDeviceChannels = 24;
inline constexpr int maxInstrumentSlots = 8;
inline constexpr int maxOutputsPerInstrument = 24;
inline constexpr int maxLoopBenches = 10;
inline constexpr double maxReelSeconds = 3600.0;
} // namespace corvan
