/*
 * Sends a position message when the counter enters another quarter second, and MIDI clock while
 * the tape rolls. The clock compares the pulses due at `clockSeconds` with `pulsesSent`: a small
 * lead is made up with pulses, a larger difference with a new song position. `followTape` has to
 * run before the pulses are worked out, as it moves `clockSeconds`.
 */
#include "engine/midi/MidiSyncOutput.h"

#include "engine/midi/RemoteProtocol.h"
#include "engine/sync/HeadGap.h"

namespace corvan
{
namespace
{
/** In the order of the parameter's choices. */
constexpr std::array pulsesPerQuarterNote { 24, 48, 96, 12 };

constexpr double largestDriftSeconds = 0.1;
constexpr float smallestOffsetChangeMs = 0.5f;

void send (Block& block, const juce::MidiMessage& message, int sample) noexcept
{
    // In a block shorter than three samples, the messages of `relocate` share the last sample and
    // stay in order.
    block.buses.midiOut.addEvent (message, std::max (0, std::min (sample, block.numSamples - 1)));
}
} // namespace

MidiSyncOutput::MidiSyncOutput (const TransportStatus& transportStatus, const Tempo& projectTempo,
                                const Parameters& reelParameters)
    : status (transportStatus),
      tempo (projectTempo),
      parameters (reelParameters)
{
}

void MidiSyncOutput::process (Block& block) noexcept
{
    sendPositionSysEx (block);
    sendClock (block);
}

void MidiSyncOutput::sendPositionSysEx (Block& block) noexcept
{
    const auto quarterSecond = std::floor (block.counterSeconds * 4.0);

    if (std::exchange (lastQuarterSecond, quarterSecond) == quarterSecond)
        return;

    // A counter of 75.3 is sent as 0, 1, 15, and -0.5 as 1, 0, 1, because floor rounds away from
    // zero there. The mask keeps the minutes a seven-bit data byte, so they wrap at 128.
    const auto seconds = (int) std::abs (std::floor (block.counterSeconds));
    const std::array<std::uint8_t, 5> body { (std::uint8_t) RemoteCommand::tapePosition, block.counterSeconds < 0.0,
                                             (std::uint8_t) (seconds / 60 & 0x7f), (std::uint8_t) (seconds % 60),
                                             endOfSysEx };

    std::array<std::uint8_t, remoteSysExHeader.size() + body.size()> message;
    std::ranges::copy (body, std::ranges::copy (remoteSysExHeader, message.begin()).out);
    block.buses.midiOut.addEvent (message.data(), (int) message.size(), 0);
}

void MidiSyncOutput::sendClock (Block& block) noexcept
{
    const auto rolling = status.isRolling();
    // Runs even with the clock off, so that the clock starts from the right place when turned on.
    followTape (block, rolling);

    if (! rolling || ! parameters.midiClock.isOn())
    {
        if (std::exchange (running, false))
            send (block, juce::MidiMessage::midiStop(), 0);

        return;
    }

    const auto offsetMs = parameters.midiOffsetMs.get();
    const auto seconds = clockSeconds + offsetMs / 1000.0;

    if (seconds < 0.0)
        return;

    const auto ppqn = pulsesPerQuarterNote[(std::size_t) parameters.midiPpqn.getInt()];
    const auto beats = seconds * tempo.projectTempo / 60.0;
    const auto pulsesDue = beats * ppqn - (double) pulsesSent;

    // `lastOffsetMs` changes only here, so small steps add up until they pass the limit and force
    // a relocation.
    if (! running || std::abs (offsetMs - lastOffsetMs) > smallestOffsetChangeMs)
    {
        running = false;
        lastOffsetMs = offsetMs;
    }

    // At 24 pulses per quarter note, a position up to 12 pulses behind waits, and one up to 24
    // ahead is caught up.
    if (! running || pulsesDue < -ppqn / 2.0 || pulsesDue > ppqn)
        relocate (block, beats, ppqn);
    else
        sendPulsesUpTo (block, (std::int64_t) (beats * ppqn));
}

void MidiSyncOutput::followTape (const Block& block, bool rolling) noexcept
{
    const auto heardSeconds = block.counterSeconds - heardHeadGapSeconds (status, parameters);

    // Up to 0.1 s from the heard position the clock runs on by itself; beyond that it jumps there.
    if (rolling && std::abs (clockSeconds - heardSeconds) <= largestDriftSeconds)
        clockSeconds += block.seconds() * parameters.signedVarispeed();
    else
        clockSeconds = heardSeconds;
}

void MidiSyncOutput::relocate (Block& block, double beats, int ppqn) noexcept
{
    const auto sixteenths = (int) (beats * 4.0);
    const auto fromTheTop = ! running && sixteenths == 0;

    send (block, juce::MidiMessage::midiStop(), 0);
    send (block, juce::MidiMessage::songPositionPointer (sixteenths), 1);
    send (block, fromTheTop ? juce::MidiMessage::midiStart() : juce::MidiMessage::midiContinue(), 2);

    // Song position counts whole sixteenths: 4.3 beats at 24 pulses give 17 sixteenths, or 102
    // pulses, and the next block sends on from there.
    pulsesSent = (std::int64_t) sixteenths * ppqn / 4;
    running = true;
}

void MidiSyncOutput::sendPulsesUpTo (Block& block, std::int64_t pulse) noexcept
{
    const auto count = (int) (pulse - pulsesSent);

    // Three pulses in 512 samples fall on 0, 170 and 341. A count of zero or less sends none.
    for (int i = 0; i < count; ++i, ++pulsesSent)
        send (block, juce::MidiMessage::midiClock(), i * block.numSamples / count);
}
} // namespace corvan
