/*
 * Compares the tape position with the loop points once a block, and switches between play and
 * record through Transport. `autoStopSeconds` in the shared status works as an alarm in tape time:
 * punchOut() sets it, process() watches it, and endPass() clears it before it sends the tape back
 * for another pass or stops it.
 */
#include "engine/transport/AutoPunch.h"

namespace corvan
{
namespace
{
constexpr double shortestRunOutSeconds = 0.05;
}

AutoPunch::AutoPunch (Transport& keys, TransportStatus& transportStatus, Reel& openReel,
                      const Parameters& reelParameters)
    : transport (keys),
      status (transportStatus),
      reel (openReel),
      parameters (reelParameters)
{
}

void AutoPunch::process() noexcept
{
    const auto tapeSeconds = reel.getPositionSeconds();

    if (parameters.autoPunch.isOn())
    {
        // The out point itself is outside: with a loop from 2 to 5, 2.0 punches in and 5.0 punches
        // out.
        const auto inRange = tapeSeconds >= status.loopInSeconds && tapeSeconds < status.loopOutSeconds;

        if (inRange && status.is (TransportState::play) && status.recordReady && reel.anyTrackArmed())
            transport.setTransportState (TransportState::record);
        else if (! inRange && status.isRecording())
            punchOut (tapeSeconds);
    }

    const double autoStopSeconds = status.autoStopSeconds;

    if (autoStopSeconds > 0.0 && (tapeSeconds >= autoStopSeconds || status.is (TransportState::stop)))
        endPass();
}

void AutoPunch::punchOut (double tapeSeconds) noexcept
{
    // A looped punch must keep `recordReady` and the arms for its next pass. Going to play through
    // setTransportState() can disarm the tracks, so it is used only for a single punch.
    if (parameters.punchLoop.isOn())
    {
        transport.punchOutForNextPass();
    }
    else
    {
        transport.setTransportState (TransportState::play);
        status.recordReady = false;
    }

    if (parameters.postRoll.isOn())
        status.autoStopSeconds = tapeSeconds + parameters.rollSeconds.get();
    else if (parameters.punchLoop.isOn())
        status.autoStopSeconds = tapeSeconds + secondsToClearTheHead();
}

/** A record head that is still fading out when the tape jumps back would erase what lies before the punch. */
double AutoPunch::secondsToClearTheHead() const noexcept
{
    const auto fadeSeconds = parameters.punchCrossfade.isOn() ? parameters.punchCrossfadeMs.get() / 1000.0 : 0.0;
    // Above playing speed, more tape passes during the fade: 40 ms at double speed needs 0.08
    // seconds of tape. Slower speeds do not shorten the distance.
    return std::max (shortestRunOutSeconds, fadeSeconds * std::max (1.0f, parameters.varispeed.get()));
}

void AutoPunch::endPass() noexcept
{
    status.autoStopSeconds = -1.0;

    // The tape goes on playing after the jump, and process() punches in again once it reaches the
    // loop.
    if (parameters.punchLoop.isOn() && status.is (TransportState::play))
        reel.locateAllTracks (transport.getPunchPassStart());
    else if (! status.is (TransportState::stop))
        transport.setTransportState (TransportState::stop);
}
} // namespace corvan
