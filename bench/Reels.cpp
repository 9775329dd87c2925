#include "harness/Machine.h"
#include "reels/ReelFolderLock.h"
#include "support/CommitJournal.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <future>
#include <unistd.h>

namespace corvan::bench
{
namespace
{
bool check (benchmark::State& state, const juce::Result& result)
{
    if (result.failed())
        state.SkipWithError (result.getErrorMessage().toRawUTF8());

    return result.wasOk();
}

/** Opens a reel of 24 tracks with three minutes on each, or as many as asked for. The first call makes it. */
bool openFullReel (benchmark::State& state, test::Machine& machine, double takeSeconds = 180.0,
                   int numTracks = maxTracks)
{
    auto& library = machine.processor.library;
    auto& session = machine.processor.session;
    const auto name = "Full " + juce::String (takeSeconds, 0) + " s " + juce::String (numTracks) + " tracks";
    const auto folder = library.folderOf (name);

    if (isReelFolder (folder))
        return check (state, session.loadReel (folder));

    if (! check (state, library.createNewReel (name, { numTracks, machine.sampleRate, 600.0 }))
        || ! check (state, session.loadReel (folder)))
        return false;

    const auto take = test::sine (440.0, takeSeconds, machine.sampleRate);

    for (int track = 0; track < numTracks; ++track)
        machine.putOnTape (track, take);

    return check (state, session.saveReel());
}

void saveUnchanged24 (benchmark::State& state)
{
    test::Machine machine;

    if (openFullReel (state, machine))
        for ([[maybe_unused]] auto iteration : state)
            check (state, machine.processor.session.saveReel());
}

/** As after loading a snapshot: every track of the main copy is rewritten. The files wait for the disk before the
    first of them takes its place, so their moves, from the first to the last, should take a moment.
*/
void saveEveryTrack24 (benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;

    test::Machine machine;

    if (! openFullReel (state, machine, 300.0))
        return;

    std::optional<Clock::time_point> firstMove;
    Clock::time_point lastMove;
    std::chrono::duration<double, std::milli> moving {};

    setCommitProbe (
        [&] (CommitStep step)
        {
            if (step != CommitStep::moved)
                return;

            lastMove = Clock::now();
            firstMove = firstMove.value_or (lastMove);
        });

    for ([[maybe_unused]] auto iteration : state)
    {
        for (auto& track : machine.engine.reel.tracks())
            track.getBuffer().markChanged ({});

        firstMove.reset();
        check (state, machine.processor.session.saveReel());
        moving += lastMove - firstMove.value_or (lastMove);
    }

    setCommitProbe ({});
    state.counters["commitMs"] = moving.count() / (double) state.iterations();
}

/** Whoever reads the reel, such as the tape room's card of it, takes its folders over and over while a recovery save of
    eight tracks goes on on another thread, as the auto-saver makes it. The save holds the folder only while its
    journal is written and its files take their places, so the reader should hardly ever wait.
*/
void readDuringRecoverySave8 (benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;

    test::Machine machine;
    auto& session = machine.processor.session;

    if (! openFullReel (state, machine, 300.0, 8))
        return;

    std::chrono::duration<double, std::milli> longestWait {};

    for ([[maybe_unused]] auto iteration : state)
    {
        for (auto& track : machine.engine.reel.tracks())
            track.getBuffer().markChanged ({});

        std::atomic<bool> isSaving = true;
        auto saver = std::async (std::launch::async,
                                 [&, save = session.prepareSave (ReelSaveSlot::recovery)]
                                 {
                                     const auto saved = save();
                                     isSaving = false;
                                     return saved;
                                 });

        while (isSaving)
        {
            const auto start = Clock::now();
            const ReelFolderLock whole (session.getReelFolder());
            longestWait = std::max<std::chrono::duration<double, std::milli>> (longestWait, Clock::now() - start);
        }

        check (state, saver.get());
    }

    state.counters["longestWaitMs"] = longestWait.count();
}

void load24 (benchmark::State& state)
{
    test::Machine machine;

    if (openFullReel (state, machine))
        for ([[maybe_unused]] auto iteration : state)
            check (state, machine.processor.session.loadSlot (ReelSaveSlot::main));
}
double residentMegabytes()
{
    long pagesInAll = 0, residentPages = 0;
    std::ifstream ("/proc/self/statm") >> pagesInAll >> residentPages;
    return (double) residentPages * getpagesize() / (1 << 20);
}

/** A new reel of 24 tracks and an hour, from blank tape to a running device. Blank tape should cost nothing. */
void prepareFreshReel24 (benchmark::State& state)
{
    test::Machine machine;
    auto& engine = machine.engine;
    const auto hourSamples = Reel::lengthSamplesFor (3600.0, machine.sampleRate);
    const auto residentBefore = residentMegabytes();

    for ([[maybe_unused]] auto iteration : state)
    {
        {
            const ScopedTapeAccess access (engine.locks);

            if (! engine.reel.replaceTape (maxTracks, machine.sampleRate, hourSamples))
                state.SkipWithError ("There was no memory for the reel.");
        }

        machine.startDevice (machine.sampleRate, machine.blockSize);
    }

    state.counters["residentMB"] = residentMegabytes();
    state.counters["addedMB"] = residentMegabytes() - residentBefore;
}
} // namespace

BENCHMARK (prepareFreshReel24)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);
BENCHMARK (saveUnchanged24)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);
BENCHMARK (saveEveryTrack24)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
BENCHMARK (readDuringRecoverySave8)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
BENCHMARK (load24)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
} // namespace corvan::bench
