#include "appearance/looks/CustomLookAndFeel.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "console/mixer/MixerContent.h"
#include "harness/Machine.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <thread>

namespace corvan::bench
{
namespace
{
using namespace std::chrono_literals;

double threadCpuSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
}

/** A tone whose level swings slowly between silence and full, at a pace of the track's own. */
std::vector<float> swellingTone (int track, double seconds, double rate)
{
    std::vector<float> samples ((std::size_t) (seconds * rate));
    const auto hz = 150.0 + 40.0 * track, swellHz = 0.3 + 0.1 * (track % 7);

    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const auto t = (double) i / rate;
        const auto swell = 0.5 + 0.5 * std::sin (juce::MathConstants<double>::twoPi * swellHz * t);
        samples[i] = (float) (0.9 * swell * std::sin (juce::MathConstants<double>::twoPi * hz * t));
    }

    return samples;
}

/** Plays the tape in real time on a thread of its own, as a sound card would. */
class Player
{
public:
    explicit Player (test::Machine& toRun) : machine (toRun), thread ([this] { run(); }) {}

    ~Player()
    {
        running = false;
        thread.join();
    }

private:
    void run()
    {
        juce::AudioBuffer<float> block (2, machine.blockSize);
        juce::MidiBuffer midi;
        const auto blockTime = std::chrono::duration<double> (machine.blockSize / machine.sampleRate);
        auto next = std::chrono::steady_clock::now();

        while (running)
        {
            block.clear();
            machine.processor.processBlock (block, midi);
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration> (blockTime);
            std::this_thread::sleep_until (next);
        }
    }

    test::Machine& machine;
    std::atomic<bool> running { true };
    std::thread thread;
};

/** The default look for as long as it lives. */
class DefaultLook
{
public:
    explicit DefaultLook (juce::LookAndFeel& look) { juce::LookAndFeel::setDefaultLookAndFeel (&look); }
    ~DefaultLook() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    JUCE_DECLARE_NON_COPYABLE (DefaultLook)
};

/** What the message thread spends, as a share of one core, on a mixer of 24 strips whose meters all move: the
    strips' ticks and their painting in a real window. Argument 0: skinned, scrolling; 1: skinned, all in view;
    2: the minimal interface. Run it with a display, as `scripts/with-desktop build/bin/corvan_bench`.
*/
void fullMixer24 (benchmark::State& state)
{
    constexpr double rate = 48000.0, tapeSeconds = 60.0;
    const auto style = state.range (0);

    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        return state.SkipWithError ("There is no display to paint on.");

    CustomLookAndFeel skinned;
    ModernLookAndFeel minimal;
    const DefaultLook look (style == 2 ? static_cast<juce::LookAndFeel&> (minimal) : skinned);
    test::Machine machine (rate);

    if (! machine.engine.reel.replaceTape (maxTracks, rate, Reel::lengthSamplesFor (tapeSeconds, rate)))
        return state.SkipWithError ("There is no memory for the tape.");

    for (int track = 0; track < maxTracks; ++track)
        machine.putOnTape (track, swellingTone (track, tapeSeconds, rate));

    machine.rollFrom (0.0);

    MixerContent mixer (machine.processor, { .scrollMode = style == 0 });
    mixer.setSize (1800, 1000);
    mixer.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    mixer.setVisible (true);

    const Player player (machine);
    auto* messages = juce::MessageManager::getInstance();
    messages->runDispatchLoopUntil (1000);

    double busySeconds = 0.0, wallSeconds = 0.0;

    for ([[maybe_unused]] auto iteration : state)
    {
        const auto wallStart = std::chrono::steady_clock::now();
        const auto cpuStart = threadCpuSeconds();
        messages->runDispatchLoopUntil (2000);
        busySeconds += threadCpuSeconds() - cpuStart;
        wallSeconds += std::chrono::duration<double> (std::chrono::steady_clock::now() - wallStart).count();
    }

    state.counters["coreShare"] = busySeconds / wallSeconds;
}
} // namespace

BENCHMARK (fullMixer24)->Arg (0)->Arg (1)->Arg (2)->Iterations (5)->Unit (benchmark::kMillisecond)->UseRealTime();
} // namespace corvan::bench
