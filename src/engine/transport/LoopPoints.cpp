/*
 * Sets, saves and restores the loop held in the shared TransportStatus. The commands that move a
 * point work out a full pair and pass it to setPoints(), which stores both and marks the change.
 * readState() writes the status directly and leaves the change flag alone.
 */
#include "engine/transport/LoopPoints.h"

namespace corvan
{
namespace
{
const juce::Identifier startId ("LOOP_START"), endId ("LOOP_END"), activeId ("LOOP_ACTIVE");

double readPoint (const juce::ValueTree& state, const juce::Identifier& id, double fallback)
{
    const double seconds = state.getProperty (id, fallback);
    // NaN would slip through a clamp, so values that are not finite give the fallback first.
    return std::isfinite (seconds) ? std::clamp (seconds, 0.0, maxReelSeconds) : fallback;
}
} // namespace

LoopPoints::LoopPoints (TransportStatus& transportStatus, const Reel& openReel, ChangeFlag& changeFlag)
    : status (transportStatus),
      reel (openReel),
      changes (changeFlag)
{
}

void LoopPoints::setLoopInHere() noexcept
{
    const double in = here(), out = status.loopOutSeconds;
    // With a loop from 2 to 5 and the tape at 6, the loop becomes 6 to 9. The old length is read
    // before setPoints() overwrites it.
    setPoints (in, out - in < shortestLoopSeconds ? in + lengthToKeep() : out);
}

void LoopPoints::setLoopOutHere() noexcept
{
    const double in = status.loopInSeconds, out = here();
    // Zero limits the move: with a loop from 4 to 7 and the tape at 2, the start would be -1, so
    // the loop shrinks to 0 to 2.
    setPoints (out - in < shortestLoopSeconds ? std::max (0.0, out - lengthToKeep()) : in, out);
}

double LoopPoints::setLoopStart (double seconds) noexcept
{
    const double out = status.loopOutSeconds;
    // In a loop from 2 to 5, a start dragged to 6 rests at 4.95. The outer limit wins when the end
    // lies at zero, as after clearLoop(), so the start is then 0.
    setPoints (std::max (0.0, std::min (seconds, out - shortestLoopSeconds)), out);
    return status.loopInSeconds;
}

double LoopPoints::setLoopEnd (double seconds) noexcept
{
    const double in = status.loopInSeconds;
    setPoints (in, std::max (in + shortestLoopSeconds, seconds));
    return status.loopOutSeconds;
}

void LoopPoints::clearLoop() noexcept
{
    status.loopActive = false;
    // An empty loop has no length to keep, so setLoopInHere() at 10 seconds then gives 10 to
    // 10.05.
    setPoints (0.0, 0.0);
}

void LoopPoints::toggleLoop() noexcept
{
    status.loopActive = ! status.loopActive;
    changes.markDirty();
}

void LoopPoints::writeState (juce::ValueTree& state) const
{
    state.setProperty (startId, status.loopInSeconds.get(), nullptr);
    state.setProperty (endId, status.loopOutSeconds.get(), nullptr);
    state.setProperty (activeId, status.loopActive.get(), nullptr);
}

void LoopPoints::readState (const juce::ValueTree& state)
{
    // A fresh status supplies the defaults, so they are defined in one place.
    const TransportStatus initial;
    const auto start = readPoint (state, startId, initial.loopInSeconds);
    const auto end = readPoint (state, endId, initial.loopOutSeconds);

    // Points saved in the wrong order are swapped: 7 and 3 load as 3 to 7. A missing active
    // property reads as false.
    status.loopInSeconds = std::min (start, end);
    status.loopOutSeconds = std::max (start, end);
    status.loopActive = (bool) state[activeId];
}

double LoopPoints::lengthToKeep() const noexcept
{
    return std::max (status.loopOutSeconds - status.loopInSeconds, shortestLoopSeconds);
}

void LoopPoints::setPoints (double inSeconds, double outSeconds) noexcept
{
    status.loopInSeconds = inSeconds;
    status.loopOutSeconds = outSeconds;
    changes.markDirty();
}
} // namespace corvan
