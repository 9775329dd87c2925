#include "harness/Machine.h"

#include <benchmark/benchmark.h>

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
} // namespace

BENCHMARK (saveUnchanged24)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);
BENCHMARK (load24)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
} // namespace corvan::bench
