/*
 * Carries out the transport keys by changing the shared TransportStatus. setTransportState()
 * filters out repeats, asks for a sound, cancels a locate and hands over to play(), stop() or
 * record(). Going from record to play or stop that way runs autoDisarm(), whereas
 * punchOutForNextPass() sets the state itself and leaves the arms alone. `recordReady` carries a
 * press of the record button over to the next play, or to an automatic punch.
 */
#include "engine/transport/Transport.h"

namespace corvan
{
namespace
{
using Cue = TransportSounds::Cue;

constexpr auto readOnlyTitle = "Read-Only Mode";
constexpr auto readOnlyText = "This tape's sample rate doesn't match your current hardware.\n\n"
                              "Recording is disabled to prevent audio corruption. You can convert your sample rate "
                              "and record by opening the menu and choosing 'Save As...'";
} // namespace

Transport::Transport (TransportStatus& transportStatus, Reel& openReel, Parameters& reelParameters,
                      AutomationLanes& lanes, TransportSounds& transportSounds, Notices& notices)
    : status (transportStatus),
      reel (openReel),
      parameters (reelParameters),
      automation (lanes),
      sounds (transportSounds),
      readOnlyNotice ([&notices] { notices.show (readOnlyTitle, readOnlyText); })
{
}

void Transport::setTransportState (TransportState wanted) noexcept
{
    const TransportState from = status.transportState;

    // During a return to zero the state is already stop, so `locating` is what lets a stop key
    // through to cancel it.
    if (wanted == from && ! (wanted == TransportState::stop && status.locating))
        return;

    // Taking hold of the tape or letting go of it presses no key, so it makes no sound.
    if (wanted != TransportState::heldByHand && from != TransportState::heldByHand)
        sounds.play (wanted == TransportState::stop ? Cue::stop : Cue::engage);

    status.locating = false;

    switch (wanted)
    {
        case TransportState::stop: stop (from); break;
        case TransportState::play: play (from); break;
        case TransportState::record: record(); break;

        case TransportState::rewind:
        // Winding switches the loop off; holding the tape by hand shares only the last step and
        // leaves the loop on.
        case TransportState::fastForward: status.loopActive = false; [[fallthrough]];
        case TransportState::heldByHand: status.transportState = wanted; break;
    }
}

void Transport::play (TransportState from) noexcept
{
    // Without automatic punch, a readied start records at once. With it, the tape only plays, from
    // the pre-roll if that is on, and AutoPunch punches in at the loop.
    if (from == TransportState::stop && status.recordReady)
    {
        if (! parameters.autoPunch.isOn())
        {
            record();
            return;
        }

        if (parameters.preRoll.isOn())
            reel.locateAllTracks (getPunchPassStart());
    }

    if (from == TransportState::record)
        autoDisarm();

    status.transportState = TransportState::play;
}

void Transport::stop (TransportState from) noexcept
{
    // A stop time left over from this pass would otherwise cut the next one short.
    status.autoStopSeconds = -1.0;
    status.recordReady = false;

    if (from == TransportState::record)
        autoDisarm();

    status.transportState = TransportState::stop;
    automation.endWritePass (reel.getNumTracks());
}

void Transport::record() noexcept
{
    const auto mayRecord = ! status.readOnlyMode;
    status.recordReady = mayRecord;
    // On a read-only reel a request to record still rolls the tape, but as plain play and with
    // `recordReady` off.
    status.transportState = mayRecord ? TransportState::record : TransportState::play;

    if (mayRecord)
        status.undoStale = true;
}

void Transport::autoDisarm() noexcept
{
    if (parameters.disableAutoDisarm.isOn())
        return;

    for (int index = 0; index < reel.getNumTracks(); ++index)
    {
        // Only tracks that were armed switch to monitoring the tape; the others keep their
        // setting.
        if (auto& track = reel.track (index); track.isArmed())
        {
            track.setArmed (false);
            parameters.track (index).monitorTape.setOn (true);
        }
    }
}

void Transport::recordButtonPressed() noexcept
{
    if (status.readOnlyMode)
    {
        showSampleRateMismatch();
        return;
    }

    // One cue waits at a time, so if the press also changes the state, the engage sound normally
    // replaces this one.
    sounds.play (Cue::key);

    if (status.isRecording())
    {
        // Were this left set, an automatic punch could go straight back into record while the tape
        // is inside the loop.
        status.recordReady = false;
        setTransportState (TransportState::play);
    }
    else if (status.is (TransportState::play) && ! parameters.autoPunch.isOn())
    {
        setTransportState (TransportState::record);
    }
    else if (status.is (TransportState::play) || status.is (TransportState::stop))
    {
        // While stopped, or playing under automatic punch, the key only toggles readiness. While
        // winding or held by hand it does nothing but click.
        status.recordReady = ! status.recordReady;
    }
}

void Transport::punchOutKeepArmed() noexcept
{
    status.recordReady = false;
    punchOutForNextPass();
}

void Transport::punchOutForNextPass() noexcept
{
    if (! status.isRecording())
        return;

    sounds.play (Cue::engage);
    // Set directly, because setTransportState() would run autoDisarm() on the way out of record.
    status.transportState = TransportState::play;
}

void Transport::returnToZero() noexcept
{
    status.loopActive = false;
    // This must come first: it clears `locating`, which is set below, and asks for the stop sound,
    // which the next cue replaces.
    setTransportState (TransportState::stop);
    sounds.play (Cue::returnToZero);
    status.locating = true;
}

double Transport::setZeroHere() noexcept
{
    sounds.play (Cue::key);
    status.zeroOffsetSeconds = reel.getPositionSeconds();
    return status.zeroOffsetSeconds;
}

double Transport::getPunchPassStart() const noexcept
{
    const auto runUpSeconds = parameters.preRoll.isOn() ? parameters.rollSeconds.get() : 0.0f;
    // With the loop at 2 seconds and a roll of 5, the pass starts at 0.
    return std::max (0.0, status.loopInSeconds - runUpSeconds);
}
} // namespace corvan
