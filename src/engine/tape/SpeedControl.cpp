/*
 * Turns the transport state, the shuttle knob, the loop and the ends of the reel into one target
 * speed per block, where 1 is playing speed. The knob is read first, because it can change the
 * transport state that the wanted speed is chosen by. The loop may then move the tape, and the
 * limits at the ends come last, so that they measure from the new position. Scrubs and locates are
 * also ended here, by writing back to the shared status.
 */
#include "engine/tape/SpeedControl.h"

namespace corvan
{
namespace
{
constexpr float smallestTurn = 0.005f;
constexpr int blocksBeforeLettingGo = 10;

constexpr double slowestWind = 3.0, fastestWind = 45.0, windRunUpSeconds = 2.5;
constexpr double slowestLocate = 2.5, fastestLocate = 60.0, locateSpeedPerSecond = 8.0, locateWithinSeconds = 0.1;

constexpr double slowDownSeconds = 2.0;
constexpr double springStiffness = 45.0, springDamping = 12.0;
constexpr double restWithinSeconds = 0.01, restBelowSpeed = 0.5;
} // namespace

SpeedControl::SpeedControl (const Parameters& parametersToRead, TransportStatus& transportStatus, Reel& reelToMove,
                            Capstan& capstanToDrive)
    : parameters (parametersToRead),
      status (transportStatus),
      reel (reelToMove),
      capstan (capstanToDrive)
{
    rememberScrubPosition();
}

double SpeedControl::nextTarget (double blockSeconds) noexcept
{
    followShuttleKnob();

    const auto winding = status.is (TransportState::rewind) || status.is (TransportState::fastForward);
    // Counts on when rewind turns straight into fast forward; a block in another state starts the
    // run-up afresh.
    secondsWinding = winding ? secondsWinding + blockSeconds : 0.0;

    const auto wanted = wantedSpeed();
    wrapAtLoop (wanted);

    const auto target = limitedAtEnds (wanted);
    // A NaN or infinite speed would otherwise go on to the motor.
    return std::isfinite (target) ? target : 0.0;
}

bool SpeedControl::isSettled() const noexcept
{
    const auto seconds = reel.getPositionSeconds();

    // The block count starts at 0 and falls back to 0 with a turn, so the deck cannot count as
    // settled until eleven quiet blocks have passed.
    return status.is (TransportState::stop) && ! status.locating && ! status.tapeHeldByHand
           && blocksSinceScrub > blocksBeforeLettingGo && seconds >= 0.0 && seconds <= reel.getLengthSeconds();
}

juce::Range<double> SpeedControl::activeLoop() const noexcept
{
    return status.loopActive ? juce::Range<double> (status.loopInSeconds, status.loopOutSeconds)
                             : juce::Range<double>();
}

void SpeedControl::followShuttleKnob() noexcept
{
    // The knob is endless: a jump from one end of its range to the other is a small turn.
    const auto knob = parameters.scrub.get();
    // From 0.98 to 0.02 the difference is -0.96, which the remainder turns into +0.04. The
    // exchange moves the reference in every block, so a turn is measured against the block before
    // and small ones do not add up.
    const auto turn = std::remainder (knob - scrubReference.exchange (knob), 1.0f);

    if (std::abs (turn) > smallestTurn)
    {
        status.transportState = TransportState::heldByHand;
        status.locating = false;
        status.tapeHeldByHand = false;
        // The speed grows faster than the turn: 0.01 in a block gives 350 * 0.01 = 3.5, and 0.02
        // gives 550 * 0.02 = 11. The sign of the turn sets the direction.
        status.scrubVelocity = (std::abs (turn) * 20000.0f + 150.0f) * turn;
        blocksSinceScrub = 0;
    }
    else if (! status.tapeHeldByHand)
    {
        // Stops counting at 11, so it cannot overflow however long the knob rests. Ten quiet
        // blocks keep the hand on the tape, and the eleventh lets go.
        blocksSinceScrub = std::min (blocksSinceScrub, blocksBeforeLettingGo) + 1;

        if (blocksSinceScrub > blocksBeforeLettingGo && status.is (TransportState::heldByHand))
        {
            status.scrubVelocity = 0.0f;
            status.transportState = TransportState::stop;
        }
    }
}

double SpeedControl::wantedSpeed() noexcept
{
    // Comes before locating and varispeed, so neither can alter the speed of such a recording. The
    // capstan is given the speed directly too, which leaves no glide towards it.
    if (isRecordingRigidly())
    {
        const auto speed = parameters.reverse.isOn() ? -1.0 : 1.0;
        capstan.setSmoothedTarget (speed);
        return speed;
    }

    if (status.locating)
        return locatingSpeed();

    switch (status.transportState.get())
    {
        case TransportState::play:
        case TransportState::record: return parameters.signedVarispeed();
        case TransportState::rewind: return -windingSpeed();
        case TransportState::fastForward: return windingSpeed();
        case TransportState::heldByHand: return status.scrubVelocity;
        case TransportState::stop: break;
    }

    return 0.0;
}

double SpeedControl::locatingSpeed() noexcept
{
    // A zero point beyond the tape, as after a change to a shorter reel, could never be reached.
    const auto zeroSeconds = std::clamp (status.zeroOffsetSeconds.get(), 0.0, reel.getLengthSeconds());
    const auto distance = zeroSeconds - reel.getPositionSeconds();

    // The speed follows the distance: 4 s away gives 32, 10 s would give 80 and is held at 60, and
    // 0.2 s would give 1.6 and is raised to 2.5. That lower bound keeps the approach from becoming
    // endless; within 0.1 s the tape is put exactly on the point.
    if (std::abs (distance) >= locateWithinSeconds)
        return std::copysign (std::clamp (locateSpeedPerSecond * std::abs (distance), slowestLocate, fastestLocate),
                              distance);

    status.transportState = TransportState::stop;
    status.locating = false;
    stopAt (zeroSeconds);
    return 0.0;
}

double SpeedControl::windingSpeed() const noexcept
{
    if (! parameters.progressiveWind.isOn())
        return fastestWind;

    // The square makes for a gentle start: after 1.25 of the 2.5 s a quarter of the range is
    // reached, 3 + 0.25 * 42 = 13.5.
    return std::lerp (slowestWind, fastestWind, juce::square (std::min (1.0, secondsWinding / windRunUpSeconds)));
}

void SpeedControl::wrapAtLoop (double target) noexcept
{
    const auto loop = activeLoop();
    const auto seconds = reel.getPositionSeconds();

    if (loop.isEmpty() || ! status.isRolling())
        return;

    // Moving by the length of the loop keeps the overshoot, and with it the timing: in a loop from
    // 10 to 14 s, a tape at 14.02 goes to 10.02, not to 10.
    if (target > 0.0 && seconds >= loop.getEnd())
        reel.locateAllTracks (seconds - loop.getLength());
    else if (target < 0.0 && seconds <= loop.getStart())
        reel.locateAllTracks (seconds + loop.getLength());
}

double SpeedControl::limitedAtEnds (double target) noexcept
{
    const auto seconds = reel.getPositionSeconds(), length = reel.getLengthSeconds();
    // Seconds of tape left in the direction of travel. Over the last two the target falls with
    // their square, so 1 s before the end a speed of 1 becomes 0.25.
    const auto toEndAhead = target < 0.0 ? seconds : length - seconds;

    if (status.is (TransportState::heldByHand))
    {
        // A hand is not slowed near an end, and it can still pull the tape away from the end it
        // stands at.
        if (target == 0.0 || toEndAhead > 0.0)
            return target;

        status.scrubVelocity = 0.0f;
        stopAt (target < 0.0 ? 0.0 : length);
        return 0.0;
    }

    // Beyond an end, a target that leads further out counts as 0, while one that leads back in
    // helps the spring.
    if (seconds < 0.0)
        return springBackTo (0.0, std::max (target, 0.0));

    if (seconds > length)
        return springBackTo (length, std::min (target, 0.0));

    // A locate slows down by itself. Slowed twice, it would take many seconds to creep up to the start of the tape.
    return status.locating ? target : target * juce::square (std::min (1.0, toEndAhead / slowDownSeconds));
}

double SpeedControl::springBackTo (double endSeconds, double inwardTarget) noexcept
{
    const auto overshoot = reel.getPositionSeconds() - endSeconds;
    const auto speed = capstan.getMotor().getTransportSpeed();

    // The last swings of the arm keep nudging the tape over its end, which must not hold up a start.
    if (std::abs (overshoot) < restWithinSeconds && std::abs (speed) < restBelowSpeed)
    {
        stopAt (endSeconds);
        return inwardTarget;
    }

    // Resting 0.1 s past the end, the tape is sent back at 45 * 0.1 = 4.5; before the start the
    // overshoot is negative and so the speed positive. The damping works against the present speed
    // and calms the swing.
    return std::clamp (inwardTarget - springStiffness * overshoot - springDamping * speed, -fastestWind, fastestWind);
}

void SpeedControl::stopAt (double seconds) noexcept
{
    // The limit in samples keeps a rounded product from landing past the end, where the spring
    // would set in again.
    reel.setPositionSamples (std::min (seconds * reel.getSampleRate(), (double) reel.getLengthSamples()));
    capstan.setSmoothedTarget (0.0);
}
} // namespace corvan
