/*
 * Keeps an array of fader levels for each mixer channel, with its mode and two flags beside it.
 * Code here that touches the cells takes automationLock, except the constructor and valueAt(),
 * while a mode or flag can be read or set on its own without it. Mode changes, flattening and
 * swaps mark the change flag. clearAutomation() and fillLane(), through which stored automation is
 * restored, do not.
 */
#include "engine/automation/AutomationLanes.h"

namespace corvan
{
AutomationLanes::AutomationLanes (const Parameters& reelParameters, ChangeFlag& changeFlag)
    : parameters (reelParameters),
      changes (changeFlag)
{
    // Gives each lane its full length at once, because later code indexes the cells and reads
    // front() without checking the size.
    for (int channel = 0; channel < numMixerChannels; ++channel)
        at (channel).cells.assign (laneLength, parameters.fader (channel).getNormalised());
}

AutomationMode AutomationLanes::getAutomationMode (int channel) const noexcept
{
    return isChannel (channel) ? at (channel).mode.get() : AutomationMode::off;
}

void AutomationLanes::setAutomationMode (int channel, AutomationMode mode) noexcept
{
    // The exchange returns the old mode, so setting the mode a channel already has does not mark a
    // change.
    if (isChannel (channel) && at (channel).mode.exchange (mode) != mode)
        changes.markDirty();
}

bool AutomationLanes::isPlayedBack (int channel) const noexcept
{
    // Read once, so that all three comparisons see the same mode even if another thread changes it
    // meanwhile.
    const auto mode = getAutomationMode (channel);
    return mode == AutomationMode::read || mode == AutomationMode::touch || mode == AutomationMode::latch;
}

bool AutomationLanes::isTouched (int channel) const noexcept
{
    return isChannel (channel) && at (channel).touched;
}

void AutomationLanes::setTouched (int channel, bool touched) noexcept
{
    if (isChannel (channel))
        at (channel).touched = touched;
}

void AutomationLanes::endWritePass (int numTracks) noexcept
{
    for (int channel = 0; channel < numMixerChannels; ++channel)
        if (channelExists (channel, numTracks) && getAutomationMode (channel) == AutomationMode::write)
            setAutomationMode (channel, AutomationMode::latch);
}

void AutomationLanes::flattenAutomationLane (int channel)
{
    if (! isChannel (channel))
        return;

    const juce::ScopedLock lock (automationLock);
    std::ranges::fill (at (channel).cells, parameters.fader (channel).getNormalised());
    // Otherwise a channel in Latch that had begun to write would go on writing over the flat lane
    // until the tape stopped.
    at (channel).latched = false;
    changes.markDirty();
}

void AutomationLanes::flattenAndSwitchOff (int numTracks)
{
    for (int channel = 0; channel < numMixerChannels; ++channel)
    {
        if (channelExists (channel, numTracks))
        {
            // Off comes first: FaderAutomation then neither writes nor plays the channel, so
            // nothing disturbs the lane once it is flat.
            setAutomationMode (channel, AutomationMode::off);
            setTouched (channel, false);
            flattenAutomationLane (channel);
        }
    }
}

void AutomationLanes::clearAutomation()
{
    const juce::ScopedLock lock (automationLock);

    for (auto& lane : lanes)
    {
        lane.mode = AutomationMode::off;
        lane.touched = false;
        lane.latched = false;
        // Unlike flattening, this goes to 0 and not to the fader's level. A stored lane that is
        // shorter than the tape therefore leaves zeros after its end.
        std::ranges::fill (lane.cells, 0.0f);
    }
}

void AutomationLanes::swapChannels (int first, int second)
{
    if (! isChannel (first) || ! isChannel (second))
        return;

    const juce::ScopedLock lock (automationLock);
    // `touched` is not swapped: it stays with the channel number whose fader is held.
    std::swap (at (first).cells, at (second).cells);
    std::swap (at (first).mode, at (second).mode);
    std::swap (at (first).latched, at (second).latched);
    changes.markDirty();
}

bool AutomationLanes::hasAutomationCurves() const
{
    const auto moves = [this] (const AutomationLane& lane)
    {
        // Locks for one lane at a time, so that the audio thread can get in between lanes.
        const juce::ScopedLock lock (automationLock);
        const auto first = lane.cells.front();
        // Compares with the first cell and not with the neighbour, so even a very slow ramp counts
        // as a curve once it has drifted far enough.
        return std::ranges::any_of (lane.cells, [first] (float cell) { return std::abs (cell - first) > 0.000001f; });
    };

    return std::ranges::any_of (lanes, moves);
}

std::vector<float> AutomationLanes::copyLane (int channel) const
{
    std::vector<float> copy (laneLength);

    if (isChannel (channel))
    {
        const juce::ScopedLock lock (automationLock);
        std::ranges::copy (at (channel).cells, copy.begin());
    }

    return copy;
}

void AutomationLanes::fillLane (int channel, std::span<const float> values)
{
    if (! isChannel (channel))
        return;

    // The test is written so that NaN fails it and becomes 0, as negative values do.
    const auto toLevel = [] (float value) { return value > 0.0f ? std::min (value, 1.0f) : 0.0f; };
    // Surplus values are dropped, and a shorter span leaves the rest of the lane as it was.
    const auto count = std::min (values.size(), (std::size_t) laneLength);

    const juce::ScopedLock lock (automationLock);
    std::ranges::transform (values.first (count), at (channel).cells.begin(), toLevel);
}

int AutomationLanes::cellAt (double counterSeconds) noexcept
{
    // Limited before the cast, since a huge counter would not fit an int. 2.5 seconds gives cell
    // 250; a negative or NaN counter gives cell 0.
    return counterSeconds > 0.0 ? (int) std::min (counterSeconds * cellsPerSecond, laneLength - 1.0) : 0;
}

float AutomationLanes::valueAt (int channel, double counterSeconds) const noexcept
{
    // Takes no lock itself. During playback, FaderAutomation::runLanes() already holds it.
    return isChannel (channel) ? at (channel).cells[(std::size_t) cellAt (counterSeconds)] : 0.0f;
}
} // namespace corvan
