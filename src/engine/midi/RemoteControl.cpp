/*
 * Picks our own System Exclusive messages out of the MIDI input and carries them out later.
 * `parseRemoteSysEx` puts a command and its value into `waiting` and requests `delivery`, which
 * empties the ring through `performWaitingActions`. Each known command then acts on the transport,
 * the reel, the parameters or the metronome.
 */
#include "engine/midi/RemoteControl.h"

namespace corvan
{
namespace
{
constexpr float halfSpeed = 0.5f, nearlyHalfSpeed = 0.55f;
}

RemoteControl::RemoteControl (Transport& keys, Reel& openReel, Parameters& reelParameters, Metronome& click)
    : transport (keys),
      reel (openReel),
      parameters (reelParameters),
      metronome (click)
{
}

bool RemoteControl::parseRemoteSysEx (std::span<const std::uint8_t> message) noexcept
{
    // At least one byte must follow the header, as `body[0]` is read below without another check.
    if (message.size() <= remoteSysExHeader.size()
        || ! std::ranges::equal (message.first (remoteSysExHeader.size()), remoteSysExHeader))
        return false;

    const auto body = message.subspan (remoteSysExHeader.size());
    // A command without a value gets 0. After the header, the bytes 112, 64, 0xf7 set the master
    // volume to 64 / 127, about 0.504.
    const auto hasValue = body.size() > 1 && body[1] != endOfSysEx;

    waiting.push ({ body[0], hasValue ? body[1] : std::uint8_t {} });
    delivery.request();
    return true;
}

void RemoteControl::performWaitingActions()
{
    // Runs until the ring is empty, so one delivery may carry out several commands and a later one
    // find none.
    while (const auto request = waiting.pop())
        performRemoteAction (request->command, request->value);
}

void RemoteControl::performRemoteAction (int command, int value)
{
    using enum RemoteCommand;

    // With 24 tracks, 42 is 26 past the arm row, out of range, but 2 past the mute row, so it
    // toggles mute on track 2. The rows start 24 apart; with more tracks than that, one command
    // could hit two rows.
    for (const auto row : { armFirstTrack, muteFirstTrack, soloFirstTrack, monitorFirstTrack })
        if (const auto track = command - (int) row; juce::isPositiveAndBelow (track, maxTracks))
            toggleOnTrack (row, track);

    const auto proportion = (float) value / 127.0f;
    auto& varispeed = parameters.varispeed;

    switch ((RemoteCommand) command)
    {
        case play: transport.setTransportState (TransportState::play); break;
        case stop: transport.setTransportState (TransportState::stop); break;
        case record: transport.recordButtonPressed(); break;
        case rewind: transport.setTransportState (TransportState::rewind); break;
        case fastForward: transport.setTransportState (TransportState::fastForward); break;
        case returnToZero: transport.returnToZero(); break;
        case masterVolume: parameters.masterVolume.setNormalised (proportion); break;
        case clickVolume: parameters.clickVolume.setNormalised (proportion); break;
        case toggleClick: metronome.toggleClickTrack(); break;
        // The limit lies just above half speed, so that a value close to 0.5 counts as half. The
        // former speed is not kept: 1.2 goes to 0.5, then to 1.0.
        case toggleHalfSpeed: varispeed.set (varispeed.get() > nearlyHalfSpeed ? halfSpeed : 1.0f); break;
        default: break;
    }
}

void RemoteControl::toggleOnTrack (RemoteCommand firstOfRow, int track)
{
    const auto& strip = parameters.track (track);

    switch (firstOfRow)
    {
        case RemoteCommand::muteFirstTrack: strip.mute.toggle(); break;
        case RemoteCommand::soloFirstTrack: strip.solo.toggle(); break;
        case RemoteCommand::monitorFirstTrack: strip.monitorTape.toggle(); break;
        // Arming, the one row left, belongs to the reel and not to the track's parameters.
        default: reel.toggleArmed (track); break;
    }
}
} // namespace corvan
