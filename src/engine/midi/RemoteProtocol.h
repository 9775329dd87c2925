#pragma once

#include <array>
#include <cstdint>

namespace corvan
{
/** How every System Exclusive message of our own begins: the non-commercial id, then the maker. */
inline constexpr std::array<std::uint8_t, 5> remoteSysExHeader { 0xf0, 0x7d, 'Q', 'V', 'Z' };
inline constexpr std::uint8_t endOfSysEx = 0xf7;

/** The byte after the header. Those that start a row of 24 are followed by the same for the other tracks. */
enum class RemoteCommand : std::uint8_t
{
    play = 1,
    stop = 2,
    record = 3,
    rewind = 4,
    fastForward = 5,
    returnToZero = 6,
    armFirstTrack = 16,
    muteFirstTrack = 40,
    soloFirstTrack = 64,
    monitorFirstTrack = 88,
    masterVolume = 112,
    clickVolume = 113,
    toggleClick = 114,
    toggleHalfSpeed = 115,

    /** Sent, never received: sign, minutes and seconds of the counter. */
    tapePosition = 127
};
} // namespace corvan
