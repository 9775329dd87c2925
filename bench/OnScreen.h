#pragma once

#include "harness/Machine.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <thread>

namespace corvan::bench
{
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

/** False, after marking the benchmark skipped, where there is no display to paint on. */
inline bool hasDisplay (benchmark::State& state)
{
    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty())
        return true;

    state.SkipWithError ("There is no display to paint on.");
    return false;
}

/** Runs the message loop for two seconds an iteration, and reports the counter coreShare: the share of one core that
    the message thread spent meanwhile, on whatever the windows on screen do.
*/
inline void timeMessageThread (benchmark::State& state)
{
    const auto threadCpuSeconds = []
    {
        timespec now {};
        clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
        return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
    };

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
} // namespace corvan::bench
