#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace corvan
{
/** A source of MIDI: channel * 1000 + code. Channel 0 is any channel. The code is a controller number, a note
    number + 128, or 256 for the pitch wheel. */
using MidiLearnKey = std::int32_t;

inline constexpr MidiLearnKey noMidiLearnKey = -1;
inline constexpr int midiKeysPerChannel = 1000;
inline constexpr int firstNoteCode = 128;
inline constexpr int pitchWheelCode = 256;

constexpr int midiChannelOf (MidiLearnKey key) noexcept
{
    return key / midiKeysPerChannel;
}

/** Also the key of the same source on any channel. */
constexpr int midiCodeOf (MidiLearnKey key) noexcept
{
    return key % midiKeysPerChannel;
}

/** A message that can drive a control. */
struct LearnableMessage
{
    MidiLearnKey key = noMidiLearnKey;

    /** 0 to 127. A note is 127 while it is down. */
    int value = 0;
};

/** Nothing for anything but a controller, a note or the pitch wheel. */
std::optional<LearnableMessage> classifyLearnMessage (std::span<const std::uint8_t> message) noexcept;

/** Whether a message that drives a control also plays the instruments. Files may hold other values, which act as
    `automatic`. */
enum class MidiPassMode : std::int32_t
{
    automatic = 0,
    neverPass = 1,
    alwaysPass = 2
};

/** The filter between the map and the instruments: true when it catches a mapped message and holds it back. */
bool passesMidiEventFilter (MidiLearnKey, bool drivesInstrumentControl, bool hostedInstrumentLoaded,
                            MidiPassMode) noexcept;
} // namespace corvan
