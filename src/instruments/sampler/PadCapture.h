#pragma once

#include "instruments/sampler/PadSamplerEngine.h"

namespace corvan
{
/** Records one input of the audio device onto a sampler pad. There is one for the whole rack. */
class PadCapture
{
public:
    static constexpr double longestSeconds = 10.0;

    /** Message thread. Refuses while a capture is running, or for an index that names no pad. */
    [[nodiscard]] bool start (int padIndex, double sampleRate);

    /** Audio thread. Does nothing unless a capture is running; a full capture stops by itself. */
    void append (const float* input, int numSamples) noexcept;

    /** Message thread. Trims the take's silent ends, gives it to the pad and saves the kit.

        A take too short to play is dropped, as is any take when the sampler is null because it has left the rack.
    */
    [[nodiscard]] juce::Result finish (PadSamplerEngine*);

    bool isActive() const noexcept { return active; }
    int getCapturedCount() const noexcept { return count; }

    /** The number of the input to record, from 0. Whoever calls `append` finds its channel. */
    Relaxed<int> input;

private:
    std::vector<float> stopAndTake();

    /** Only ever tried by the audio thread, and held by the other only while no capture is running. */
    juce::SpinLock bufferLock;
    std::vector<float> buffer;

    std::atomic<bool> active { false };
    Relaxed<int> count;
    int pad = 0;
    double takeSampleRate = 0.0;
};
} // namespace corvan
