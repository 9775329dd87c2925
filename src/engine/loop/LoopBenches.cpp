/*
 * Runs a table of loop benches as one stage of the audio callback. Places in the table change
 * under a ScopedSuspension, while transport events and rewinds are gathered in pending fields
 * until render() hands them to the enabled benches. A bench has to pass through enable(), which
 * gives it a tape, before render() takes it up. mixDevicesAndClick() belongs after render() in a
 * block, and adds monitors, clicks and the audition.
 */
#include "engine/loop/LoopBenches.h"

#include "engine/rack/Rack.h"

namespace corvan
{
LoopBenches::LoopBenches (EngineLocks& locksToUse, const Tempo& projectTempo)
    : audition (locksToUse),
      locks (locksToUse),
      tempo (projectTempo)
{
    benches.front() = std::make_unique<LoopBenchHost> (locks, 0);
}

template <typename Action>
void LoopBenches::forEachEnabled (Action action)
{
    for (const auto& bench : benches)
        if (bench != nullptr && bench->enabled)
            action (*bench);
}

void LoopBenches::prepare (double newSampleRate)
{
    const ScopedSuspension suspension (locks);

    // Kept for benches that are enabled later, as enable() prepares them at this rate.
    sampleRate = newSampleRate;
    forEachEnabled ([&] (LoopBenchHost& bench) { bench.state.prepare (newSampleRate, maxLoopSeconds); });
}

LoopBenchHost* LoopBenches::createExtraLoopBench()
{
    // The place found becomes the bench's index, which also picks its output bus and its bit in
    // `pendingRewinds`. Place 0 stays filled by the primary bench, so an extra one gets 1 or
    // higher.
    const auto place = std::find (benches.begin(), benches.end(), nullptr);

    if (place == benches.end())
        return nullptr;

    auto bench = std::make_unique<LoopBenchHost> (locks, (int) (place - benches.begin()));

    const ScopedSuspension suspension (locks);
    *place = std::move (bench);
    return place->get();
}

void LoopBenches::enable (LoopBenchHost& bench)
{
    // A bench that is already enabled may be rendering at this moment, and prepare() must not run
    // then.
    if (bench.enabled)
        return;

    // The callback leaves a disabled bench alone, so it need not be kept out for this.
    bench.state.prepare (sampleRate, maxLoopSeconds);
    // Set last, because render() takes the bench up as soon as it sees this.
    bench.enabled = true;
}

void LoopBenches::disable (LoopBenchHost& bench)
{
    if (bench.enabled)
        bench.silence();

    // Declared outside the inner scope, so that an extra bench is deleted when the function
    // returns: after the suspension has ended, and after the last use of `bench` below.
    std::unique_ptr<LoopBenchHost> removed;

    {
        const ScopedSuspension suspension (locks);
        bench.enabled = false;

        if (&bench != benches.front().get())
            removed = std::move (benches[(size_t) bench.index]);
    }

    bench.state.reset();

    // The primary bench outlives its window, and is heard again when it next opens, as a new bench is.
    bench.tapeMonitor = true;
}

void LoopBenches::broadcastBenchTransport (LoopTransport command)
{
    auto linked = 0u;

    const auto relay = [&] (LoopBenchHost& bench)
    {
        if (bench.link && bench.syncTransport)
        {
            bench.state.command (command);
            linked |= 1u << bench.index;
        }
    };

    // A block may fall between two commands, but not between the rewinds.
    forEachEnabled (relay);
    // Added to the bits already there, so that a rewind no block has taken yet is kept. Benches 0
    // and 2 give binary 101, which is 5.
    pendingRewinds |= linked;
}

void LoopBenches::broadcastBenchSpeed (float speedFactor)
{
    const auto relay = [speedFactor] (LoopBenchHost& bench)
    {
        if (bench.link && bench.syncSpeed)
            bench.state.speedFactor = speedFactor;
    };

    forEachEnabled (relay);
}

void LoopBenches::quieten()
{
    const auto stop = [] (LoopBenchHost& bench)
    {
        // A cue still counting down could otherwise start the bench again after the stop.
        bench.state.cancelCue();
        bench.state.command (LoopTransport::stop);
        bench.silence();
    };

    forEachEnabled (stop);
    audition.stop();
}

void LoopBenches::followInstrumentRemoval (int slot)
{
    // Disabled benches are included, or one enabled again later would listen to the wrong slot.
    for (const auto& bench : benches)
        if (bench != nullptr)
        {
            const auto [left, right] = bench->sources.get();
            bench->sources = { sourceAfterRemoval (left, slot), sourceAfterRemoval (right, slot) };
        }
}

void LoopBenches::followTransport (const SyncEvents& events) noexcept
{
    // Events of several calls may gather before one render, so they are merged and not
    // overwritten.
    pendingEvents.armed |= events.armed;
    pendingEvents.launched |= events.launched;
    pendingEvents.resynced |= events.resynced;
}

void LoopBenches::postLoopBenchMidi (LoopControl control, int value) noexcept
{
    forEachEnabled ([=] (LoopBenchHost& bench) { bench.state.midiInbox.post (control, value); });
}

void LoopBenches::render (Block& block) noexcept
{
    const auto events = std::exchange (pendingEvents, {});
    // Reading and emptying in one step loses no bit that the message thread adds in between.
    const auto rewinds = pendingRewinds.exchange (0);

    for (size_t index = 0; index < benches.size(); ++index)
    {
        auto* bench = benches[index].get();

        if (bench == nullptr || ! bench->enabled)
        {
            block.buses.benchOutputs[index].clear();
            continue;
        }

        if (events.launched || events.resynced)
            bench->click.realign();

        // With rewinds of 5, index 2 gives 5 >> 2 & 1 = 1 and index 1 gives 0. The request is
        // raised before the bench renders, so this same block takes it up.
        if ((rewinds >> index & 1) != 0)
            bench->state.rewindRequest = true;

        bench->state.followTransport (events);
        bench->render (block);
    }
}

bool LoopBenches::isIdle() const noexcept
{
    return std::ranges::none_of (benches, [] (const auto& bench) { return bench != nullptr && bench->isEnabled(); });
}

void LoopBenches::coast() noexcept
{
    // Without this, a bench enabled later would act on events from the time when none was running.
    pendingEvents = {};
    pendingRewinds = 0;
}

void LoopBenches::mixDevicesAndClick (Block& block, float monitorGain, bool lockedToReel) noexcept
{
    const auto mix = [&] (LoopBenchHost& bench)
    {
        bench.monitor (block, monitorGain);
        bench.click.addTo (block, tempo, lockedToReel);
    };

    forEachEnabled (mix);
    audition.addTo (block);
}
} // namespace corvan
