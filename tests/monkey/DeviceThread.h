#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <thread>

namespace corvan::test
{
/** A fake device that calls the processor from a thread of its own, as fast as it can, with a tone on its first input.
    The processor must have been prepared for the rate and block size; stop the thread before preparing it again.
*/
class DeviceThread
{
public:
    struct Setup
    {
        double sampleRate = 48000.0;
        int blockSize = 256;
        double toneHz = 441.0;
        float toneLevel = 0.5f;

        /** It stops by itself after this many, or runs until stopped. */
        std::optional<juce::int64> totalSamples;

        /** A pause after each block, which leaves the other threads some turns. */
        int restMs = 0;
    };

    DeviceThread (juce::AudioProcessor& processor, const Setup& setup)
        : thread ([&processor, setup, this] (std::stop_token stop) { pump (processor, setup, stop); })
    {
    }

    /** Waits for the block that is under way. */
    ~DeviceThread() { stop(); }

    void stop()
    {
        thread.request_stop();

        if (thread.joinable())
            thread.join();
    }

    /** Any thread. How far the device has got. */
    juce::int64 getSamplesDone() const noexcept { return samplesDone.load (std::memory_order_relaxed); }

    bool isDone() const noexcept { return done.load(); }

private:
    void pump (juce::AudioProcessor& processor, const Setup& setup, const std::stop_token& stop)
    {
        juce::AudioBuffer<float> block (2, setup.blockSize);
        juce::MidiBuffer midi;
        const auto step = juce::MathConstants<double>::twoPi * setup.toneHz / setup.sampleRate;

        for (juce::int64 start = 0; ! stop.stop_requested(); start += setup.blockSize)
        {
            if (setup.totalSamples && start >= *setup.totalSamples)
                break;

            block.clear();

            for (int i = 0; i < setup.blockSize; ++i)
                block.setSample (0, i, setup.toneLevel * (float) std::sin (step * (double) (start + i)));

            processor.processBlock (block, midi);
            midi.clear();
            samplesDone.store (start + setup.blockSize, std::memory_order_relaxed);

            if (setup.restMs > 0)
                std::this_thread::sleep_for (std::chrono::milliseconds (setup.restMs));
        }

        done = true;
    }

    std::atomic<juce::int64> samplesDone { 0 };
    std::atomic<bool> done { false };
    std::jthread thread;
};
} // namespace corvan::test
