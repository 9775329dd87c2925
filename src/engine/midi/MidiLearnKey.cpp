/*
 * Turns raw MIDI bytes into a key and a value, and decides whether a mapped message is held back
 * from the instruments. Both functions work from their arguments alone and keep no state. The
 * filter looks at the code without the channel, so its rules are the same on every channel.
 */
#include "engine/midi/MidiLearnKey.h"

#include <algorithm>
#include <array>

namespace corvan
{
namespace
{
enum Status
{
    noteOff = 0x80,
    noteOn = 0x90,
    controller = 0xb0,
    pitchWheel = 0xe0
};

/** The pedals and the two panic messages: swallowing them would leave notes hanging. */
constexpr std::array releasingControllers { 64, 66, 67, 120, 123 };

/** Modulation, volume, pan and expression, which nearly every instrument would answer as well. */
constexpr std::array performanceControllers { 1, 7, 10, 11 };

bool isAmong (std::span<const int> controllers, int code) noexcept
{
    return std::ranges::find (controllers, code) != controllers.end();
}
} // namespace

std::optional<LearnableMessage> classifyLearnMessage (std::span<const std::uint8_t> message) noexcept
{
    // Program change and channel pressure have two bytes and end here.
    if (message.size() < 3)
        return std::nullopt;

    const auto channelKey = ((message[0] & 0x0f) + 1) * midiKeysPerChannel;
    const auto number = message[1] & 0x7f;
    const auto amount = message[2] & 0x7f;

    switch (message[0] & 0xf0)
    {
        case noteOff: return LearnableMessage { channelKey + firstNoteCode + number, 0 };
        // A note-on with velocity 0 is a release. On channel 1, note 60 with velocity 100 gives
        // key 1000 + 128 + 60 = 1188 and value 127.
        case noteOn: return LearnableMessage { channelKey + firstNoteCode + number, amount > 0 ? 127 : 0 };
        case controller: return LearnableMessage { channelKey + number, amount };
        // The third byte holds the upper seven of the wheel's 14 bits, so the centre is 64.
        case pitchWheel: return LearnableMessage { channelKey + pitchWheelCode, amount };
        default: return std::nullopt;
    }
}

bool passesMidiEventFilter (MidiLearnKey key, bool drivesInstrumentControl, bool hostedInstrumentLoaded,
                            MidiPassMode mode) noexcept
{
    if (mode == MidiPassMode::neverPass || mode == MidiPassMode::alwaysPass)
        return mode == MidiPassMode::neverPass;

    const auto code = midiCodeOf (key);

    // Checked after the explicit modes: `neverPass` holds back even these.
    if (isAmong (releasingControllers, code))
        return false;

    return code >= firstNoteCode || drivesInstrumentControl || isAmong (performanceControllers, code)
           || hostedInstrumentLoaded;
}
} // namespace corvan
