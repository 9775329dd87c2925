/*
 * Times the building and first drawing of the waveform overview; filling the tape is left out of
 * the time.
 */
#include "harness/Machine.h"
#include "tools/overview/WaveformStackComponent.h"

#include <benchmark/benchmark.h>

namespace corvan::bench
{
namespace
{
/** From nothing known of the tape to the first picture of 24 full tracks of ten minutes. */
void openOverview24 (benchmark::State& state)
{
    constexpr double rate = 48000.0, reelSeconds = 600.0, pieceSeconds = 10.0;
    test::Machine machine (rate);

    if (! machine.engine.reel.replaceTape (maxTracks, rate, Reel::lengthSamplesFor (reelSeconds, rate)))
        return state.SkipWithError ("There is no memory for the tape.");

    const auto piece = test::sine (440.0, pieceSeconds, rate);

    // Sixty pieces of ten seconds fill each track, so only one short piece is held beside the
    // tape. 440 Hz makes 4400 whole cycles in a piece, so the joins are smooth.
    for (int track = 0; track < maxTracks; ++track)
        for (auto at = 0.0; at < reelSeconds; at += pieceSeconds)
            machine.putOnTape (track, piece, at);

    for ([[maybe_unused]] auto iteration : state)
    {
        // Made anew in each iteration, so no picture or size carries over from the one before.
        WaveformStackComponent view (machine.engine);
        view.setSize (1100, 640);
        benchmark::DoNotOptimize (view.createComponentSnapshot (view.getLocalBounds()));
    }
}
} // namespace

BENCHMARK (openOverview24)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
} // namespace corvan::bench
