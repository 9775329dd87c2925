/*
 * Times the splice view over a full tape: opening it, and zooming into it with the wheel. Both
 * benchmarks fill the reel first, outside the timed loop, and draw through the same helper. They
 * differ in the component's life: opening makes a new one in each iteration, while zooming keeps
 * one, so that each turn starts from the view the last one left.
 */
#include "harness/Machine.h"
#include "harness/Views.h"
#include "tools/splice/CollageComponent.h"

#include <benchmark/benchmark.h>

namespace corvan::bench
{
namespace
{
constexpr int benchWidth = 1240, benchHeight = 680;

/** 24 tracks of ten minutes, recorded to their ends. */
bool fillReel (benchmark::State& state, test::Machine& machine)
{
    constexpr double reelSeconds = 600.0;

    if (! machine.engine.reel.replaceTape (maxTracks, machine.sampleRate,
                                           Reel::lengthSamplesFor (reelSeconds, machine.sampleRate)))
    {
        state.SkipWithError ("There is not enough memory for the reel.");
        return false;
    }

    // Made once and written to every track, so the sine is computed a single time.
    const auto take = test::sine (440.0, reelSeconds, machine.sampleRate);

    for (int track = 0; track < maxTracks; ++track)
        machine.putOnTape (track, take);

    return true;
}

// Paints the whole component into an image, so no window or display is needed.
void draw (juce::Component& component)
{
    benchmark::DoNotOptimize (component.createComponentSnapshot (component.getLocalBounds()));
}

void openSpliceBench24 (benchmark::State& state)
{
    test::Machine machine;

    if (! fillReel (state, machine))
        return;

    for ([[maybe_unused]] auto iteration : state)
    {
        CollageComponent component (machine.engine);
        component.setSize (benchWidth, benchHeight);
        draw (component);
    }
}

/** One turn of the wheel and its picture, on the way from the whole tape to the closest view. */
void zoomSpliceBench24 (benchmark::State& state)
{
    test::Machine machine;

    if (! fillReel (state, machine))
        return;

    CollageComponent component (machine.engine);
    component.setSize (benchWidth, benchHeight);
    // The layout is worked out from the size the component was given, so the wheel event lands in
    // the middle of the main strip.
    const auto onTape = SpliceLayout::forSize (benchWidth, benchHeight).mainStrip.getCentre().toFloat();

    for ([[maybe_unused]] auto iteration : state)
    {
        component.mouseWheelMove (test::mouseEventOn (component, onTape, {}), { .deltaY = 0.2f });
        draw (component);
    }
}
} // namespace

BENCHMARK (openSpliceBench24)->Unit (benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations (3);
// The count is part of the measurement: the zoom builds up over 44 turns of 0.2, and the time is
// their average. Another count would mix near and far views differently.
BENCHMARK (zoomSpliceBench24)->Unit (benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations (44);
} // namespace corvan::bench
