#include "harness/Machine.h"
#include "loopbench/LoopTrim.h"

#include <benchmark/benchmark.h>

namespace corvan::bench
{
namespace
{
/** One tick of a bench face's tape view, with the longest stereo loop on it: 700 columns of peaks a side. */
void loopTapeViewTick (benchmark::State& state)
{
    constexpr double rate = 48000.0;
    test::Machine machine (rate);
    auto& bench = machine.engine.benches.getPrimaryLoopBenchHost();
    machine.engine.benches.enable (bench);

    const auto tone = test::sine (440.0, maxLoopSeconds, rate);
    juce::AudioBuffer<float> audio (2, (int) tone.size());

    for (int channel = 0; channel < 2; ++channel)
        audio.copyFrom (channel, 0, tone.data(), audio.getNumSamples());

    bench.loadAudio (audio, audio.getNumSamples(), true);

    BenchFaceSettings settings;
    LoopTransportKeys keys (bench, machine.engine.benches, machine.engine.tempo, machine.engine.clock, settings,
                            systemMilliseconds());
    LoopTrim trim (bench, keys, machine.engine.tempo);
    trim.setTapeArea ({ 16, 152, 1168, 116 });

    for ([[maybe_unused]] auto iteration : state)
    {
        keys.tick();
        trim.tick();
        benchmark::DoNotOptimize (trim.getPeaks (1).back());
    }
}
} // namespace

BENCHMARK (loopTapeViewTick)->Unit (benchmark::kMicrosecond);
} // namespace corvan::bench
