#include "appearance/looks/CustomLookAndFeel.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "loopbench/LoopTrim.h"
#include "loopbench/window/LoopBenchWindow.h"

#include "OnScreen.h"

namespace corvan::bench
{
namespace
{
constexpr double rate = 48000.0;

/** The longest stereo loop, a steady tone. */
void loadLongestLoop (LoopBenchHost& bench)
{
    const auto tone = test::sine (440.0, maxLoopSeconds, rate);
    juce::AudioBuffer<float> audio (2, (int) tone.size());

    for (int channel = 0; channel < 2; ++channel)
        audio.copyFrom (channel, 0, tone.data(), audio.getNumSamples());

    bench.loadAudio (audio, audio.getNumSamples(), true);
}

/** One tick of a bench face's tape view while its longest stereo loop is being written: 700 columns of peaks a side
    read again. A tape that does not change is not read at all.
*/
void loopTapeViewTick (benchmark::State& state)
{
    test::Machine machine (rate);
    auto& bench = machine.engine.benches.getPrimaryLoopBenchHost();
    machine.engine.benches.enable (bench);
    loadLongestLoop (bench);

    BenchFaceSettings settings;
    LoopTransportKeys keys (bench, machine.engine.benches, machine.engine.tempo, machine.engine.clock, settings,
                            systemMilliseconds());
    LoopTrim trim (bench, keys, machine.engine.tempo);
    trim.setTapeArea ({ 16, 152, 1168, 116 });

    for ([[maybe_unused]] auto iteration : state)
    {
        keys.tick();
        trim.updateTapeViewPeaks();
        benchmark::DoNotOptimize (trim.getPeaks (1).back());
    }
}

/** What the message thread spends, as a share of one core, on the window of a bench that plays its longest loop: the
    face's ticks and its painting. Argument 0: skinned; 1: the minimal interface. Run it with a display.
*/
void playingLoopBench (benchmark::State& state)
{
    if (! hasDisplay (state))
        return;

    CustomLookAndFeel skinned;
    ModernLookAndFeel minimal;
    const DefaultLook look (state.range (0) == 1 ? static_cast<juce::LookAndFeel&> (minimal) : skinned);
    test::Machine machine (rate);

    auto* window = showPrimaryLoopBench (machine.processor);

    if (window == nullptr)
        return state.SkipWithError ("The bench's window did not open.");

    auto& bench = window->getHost();
    loadLongestLoop (bench);
    bench.state.command (LoopTransport::play);

    {
        const Player player (machine);
        timeMessageThread (state);
    }

    closeAllToolWindows();
}
} // namespace

BENCHMARK (loopTapeViewTick)->Unit (benchmark::kMicrosecond);
BENCHMARK (playingLoopBench)->Arg (0)->Arg (1)->Iterations (5)->Unit (benchmark::kMillisecond)->UseRealTime();
} // namespace corvan::bench
