#pragma once

#include "engine/Source.h"
#include "support/Relaxed.h"

#include <array>
#include <cstdint>

namespace corvan
{
/** The code of a Source that a track records. */
using TrackInputSource = int;

/** Where each track comes from and goes to. Saved with the reel; any thread. */
struct Routing
{
    struct Track
    {
        Relaxed<TrackInputSource> inputSource { Source::noneCode };

        /** Bit c sends the track to device output c; the same bit of `preMap` takes that send before the fader. */
        Relaxed<std::uint32_t> outMap { 0b11 }, preMap;
    };

    /** In `preMap`: the track's "Direct Outs Pre-Fader" switch. */
    static constexpr std::uint32_t directOutsPreFaderBit = 1u << 24;

    std::array<Track, maxTracks> tracks;

    /** The device outputs of the master pair. */
    Relaxed<int> masterL { 0 }, masterR { 1 };

    /** A device output's bit in the maps; none for a number that is no output. */
    static constexpr std::uint32_t bitOf (int deviceChannel) noexcept
    {
        return deviceChannel >= 0 && deviceChannel < maxDeviceChannels ? 1u << deviceChannel : 0u;
    }

    std::uint32_t masterBits() const noexcept { return bitOf (masterL) | bitOf (masterR); }

    Source sourceOf (int track) const noexcept { return Source::fromCode (tracks[(std::size_t) track].inputSource); }
};
} // namespace corvan
