/*
 * Works through one audio block at a time, deciding which faders move and which lanes are
 * recorded. process() first lets held faders lead their groups, then takes note of moves made
 * elsewhere, and last writes or plays the lanes if the tape rolls. In that order a written lane
 * records the level its group has just been given. linkedLevels carries the groups' balance from
 * block to block, and the lanes are reached only under a lock that is tried, never waited for.
 */
#include "engine/automation/FaderAutomation.h"

namespace corvan
{
namespace
{
constexpr float smallestDrag = 0.000001f;
// Differences up to this are passed over: against a linked level of 0.5, a fader at 0.5004 is left
// alone and one at 0.502 counts as moved.
constexpr float smallestMove = 0.001f;
} // namespace

FaderAutomation::FaderAutomation (const TransportStatus& transportStatus, Parameters& reelParameters,
                                  const TrackGroups& trackGroups, AutomationLanes& automationLanes)
    : status (transportStatus),
      parameters (reelParameters),
      groups (trackGroups),
      lanes (automationLanes)
{
    // Without this, a fader standing at 0.7 and held in the very first block would look like a
    // drag of 0.7 and push its whole group.
    for (int channel = 0; channel < numMixerChannels; ++channel)
        noteMovesByOthers (channel);
}

void FaderAutomation::process (const Block& block, int numTracks, double tapeSpeed) noexcept
{
    // Taken before any fader is read, so that a change arriving during the block leaves a newer
    // revision behind and the next block looks again.
    const auto revision = parameters.getRevision();
    Channels held;

    for (int channel = 0; channel < numMixerChannels; ++channel)
    {
        if (channelExists (channel, numTracks) && lanes.isTouched (channel))
        {
            const auto group = groupOf (channel, numTracks);
            leadGroup (channel, group);
            // Followers count as held too: they are written in Touch and Latch, and their own
            // lanes do not pull them back.
            held |= group;
            held.set ((std::size_t) channel);
        }
    }

    const auto rolling = status.isRolling();

    // Reading every fader costs more than the rest of a block at rest does.
    if (! rolling && held.none() && settledRevision == revision)
        return;

    for (int channel = 0; channel < numMixerChannels; ++channel)
    {
        if (! held[(std::size_t) channel])
            noteMovesByOthers (channel);

        if (! rolling)
            lanes.at (channel).latched = false;
    }

    if (rolling)
        runLanes (block, numTracks, tapeSpeed, held);

    // After rolling or holding, the next block must run in full. That is how the first block after
    // a stop comes to reset `latched`.
    settledRevision = rolling || held.any() ? std::nullopt : std::optional (revision);
}

// The other members only, without the channel itself. Empty when the channel has no group or its
// group is disabled.
FaderAutomation::Channels FaderAutomation::groupOf (int channel, int numTracks) const noexcept
{
    Channels others;

    if (const auto group = groups.activeGroupOf (channel); group != TrackGroups::noGroup)
        for (int other = 0; other < numMixerChannels; ++other)
            if (other != channel && channelExists (other, numTracks) && groups.getChannelGroup (other) == group)
                others.set ((std::size_t) other);

    return others;
}

void FaderAutomation::leadGroup (int channel, Channels followers) noexcept
{
    const auto level = levelOf (channel);
    // Stores the new level and yields the travel since the last one: from 0.50 to 0.55 is a
    // distance of 0.05.
    const auto distance = level - std::exchange (linkedLevels[(std::size_t) channel], level);

    if (std::abs (distance) <= smallestDrag)
        return;

    for (int follower = 0; follower < numMixerChannels; ++follower)
    {
        if (! followers[(std::size_t) follower])
            continue;

        auto& linkedLevel = linkedLevels[(std::size_t) follower];

        if (lanes.isTouched (follower))
        {
            // A follower under the user's hand keeps its own level. Updating its link means that,
            // if its turn to lead is still to come in this block, it finds no distance, and the
            // rest of the group is not moved twice.
            linkedLevel = levelOf (follower);
        }
        else
        {
            // Not clamped: a follower at 0.95 led up by 0.10 is linked at 1.05, and leading back
            // down by 0.10 returns it to 0.95.
            linkedLevel += distance;
            parameters.fader (follower).setNormalised (linkedLevel);
        }
    }
}

void FaderAutomation::noteMovesByOthers (int channel) noexcept
{
    auto& linkedLevel = linkedLevels[(std::size_t) channel];

    // Clamped for the comparison only, so a fader at its end stop with a link of 1.05 does not
    // count as moved and keeps the 1.05.
    if (const auto level = levelOf (channel); std::abs (level - std::clamp (linkedLevel, 0.0f, 1.0f)) > smallestMove)
        linkedLevel = level;
}

void FaderAutomation::runLanes (const Block& block, int numTracks, double tapeSpeed, Channels held) noexcept
{
    // Held until the end of the method, since neither writeAutomationValue() nor playBack() locks
    // the cells.
    const juce::ScopedTryLock lock (lanes.automationLock);

    if (! lock.isLocked())
        return;

    // A cell more than the tape covers in this block, so that blocks overlap and leave no gaps.
    const auto here = AutomationLanes::cellAt (block.counterSeconds);
    const auto reach = 1 + (int) (std::abs (tapeSpeed) * block.seconds() * AutomationLanes::cellsPerSecond);
    // Running in reverse, the range lies before the counter, so `first` never exceeds `last`. At
    // cell 250, normal speed and a block of 0.025 seconds, reach is 3: cells 250 to 253 forwards,
    // 247 to 250 backwards.
    const auto cells = tapeSpeed < 0.0 ? CellRange { std::max (here - reach, 0), here }
                                       : CellRange { here, std::min (here + reach, AutomationLanes::laneLength - 1) };

    for (int channel = 0; channel < numMixerChannels; ++channel)
    {
        if (! channelExists (channel, numTracks))
            continue;

        const auto isHeld = held[(std::size_t) channel];

        // A held channel that does not write is not played either, so in Read the hand wins over
        // the lane.
        if (shouldWrite (channel, isHeld))
            writeAutomationValue (channel, cells);
        else if (! isHeld && lanes.isPlayedBack (channel))
            playBack (channel, block.counterSeconds);
    }
}

bool FaderAutomation::shouldWrite (int channel, bool held) noexcept
{
    auto& lane = lanes.at (channel);
    const auto mode = lane.mode.get();

    // Latch starts with a hold and goes on after the release. Write sets `latched` too, so a
    // channel switched from Write to Latch while the tape still rolls keeps writing.
    if (mode == AutomationMode::write || (mode == AutomationMode::latch && (held || lane.latched)))
    {
        lane.latched = true;
        return true;
    }

    return mode == AutomationMode::touch && held;
}

void FaderAutomation::writeAutomationValue (int channel, CellRange range) noexcept
{
    auto& cells = lanes.at (channel).cells;
    // `last` is itself written, hence the + 1. runLanes() keeps it inside the lane.
    std::fill (cells.begin() + range.first, cells.begin() + range.last + 1, levelOf (channel));
    lanes.changes.markDirty();
}

void FaderAutomation::playBack (int channel, double counterSeconds) noexcept
{
    // One value serves the whole block. Once the fader has moved, noteMovesByOthers() takes up the
    // new level, so a later group drag starts from there.
    if (const auto level = lanes.valueAt (channel, counterSeconds); std::abs (level - levelOf (channel)) > smallestMove)
        parameters.fader (channel).setNormalised (level);
}
} // namespace corvan
