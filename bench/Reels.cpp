#include "harness/Machine.h"

#include <benchmark/benchmark.h>
#include <fstream>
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

/** Opens a reel of 24 tracks with three minutes on each. The first call makes it. */
bool openFullReel (benchmark::State& state, test::Machine& machine)
{
    auto& library = machine.processor.library;
    auto& session = machine.processor.session;
    const auto folder = library.folderOf ("Full");

    if (isReelFolder (folder))
        return check (state, session.loadReel (folder));

    if (! check (state, library.createNewReel ("Full", { maxTracks, machine.sampleRate, 600.0 }))
        || ! check (state, session.loadReel (folder)))
        return false;

    const auto take = test::sine (440.0, 180.0, machine.sampleRate);

    for (int track = 0; track < maxTracks; ++track)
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
BENCHMARK (load24)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
} // namespace corvan::bench
