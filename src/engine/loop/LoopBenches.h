#pragma once

#include "engine/loop/LoopAudition.h"
#include "engine/loop/LoopBenchHost.h"

namespace corvan
{
/** The primary loop bench and up to nine extra ones, as a stage of the callback. Message thread, unless stated. */
class LoopBenches
{
public:
    LoopBenches (EngineLocks&, const Tempo&);

    /** The loops are kept unless the rate changes. */
    void prepare (double sampleRate);

    /** Lives as long as the engine does. */
    LoopBenchHost& getPrimaryLoopBenchHost() noexcept { return *benches.front(); }

    /** A bench with the lowest free id, not yet enabled, or nullptr when all are in use. */
    LoopBenchHost* createExtraLoopBench();

    /** Gives the bench its tape, and has it rendered from now on. */
    void enable (LoopBenchHost&);

    /** Frees the bench's tape and switches its click and input monitor off. An extra bench is deleted with it. */
    void disable (LoopBenchHost&);

    /** For the benches that have LINK and that option on. They start from the top in the same block. */
    void broadcastBenchTransport (LoopTransport);
    void broadcastBenchSpeed (float speedFactor);

    /** Stops every bench and the audition, and switches their monitors and clicks off. The loops are kept. */
    void quieten();

    /** Benches that listen to the rack follow the slots that move up, and let go of the one removed. */
    void followInstrumentRemoval (int slot);

    LoopAudition audition;

    /** Audio thread, with or without the engine lock. The benches act on both when they next render. */
    void followTransport (const SyncEvents&) noexcept;
    void realignClicks() noexcept { pendingEvents.resynced = true; }

    /** Audio thread, under the engine lock. Every bench receives the value, 0 to 127. */
    void postLoopBenchMidi (LoopControl, int value) noexcept;

    /** Audio thread, once the tracks have played. Fills Buses::benchOutputs. */
    void render (Block&) noexcept;

    /** Audio thread. Whether no bench is enabled, so that render() would only clear their silent outputs again. */
    bool isIdle() const noexcept;

    /** Audio thread, in place of render() while isIdle(): what the benches were to act on is let go of. */
    void coast() noexcept;

    /** Audio thread, once the main output has been copied. Adds monitors, clicks and the audition to the device.

        `monitorGain` is the master section's, which makes a bench as loud as a track with the same audio.
    */
    void mixDevicesAndClick (Block&, float monitorGain, bool lockedToReel) noexcept;

private:
    template <typename Action>
    void forEachEnabled (Action);

    EngineLocks& locks;
    const Tempo& tempo;
    Relaxed<double> sampleRate;

    /** By index. A place is filled and emptied under the engine lock. */
    std::array<std::unique_ptr<LoopBenchHost>, maxLoopBenches> benches;

    SyncEvents pendingEvents;

    /** A bit for each bench. */
    std::atomic<unsigned> pendingRewinds { 0 };
};
} // namespace corvan
