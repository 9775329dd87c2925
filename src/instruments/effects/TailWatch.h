#pragma once

#include "instruments/effects/Stereo.h"

namespace corvan
{
/** Tells an effect with a tail when it has nothing to do: no sound comes in, and none is left inside it. */
class TailWatch
{
public:
    /** `longestGapSeconds` is the longest that a sound can stay inside the effect without being heard. */
    void prepare (double sampleRate, double longestGapSeconds) noexcept
    {
        gapSamples = (int) (longestGapSeconds * sampleRate);
        samplesUntilIdle = 0;
    }

    bool canSkip (const juce::AudioBuffer<float>& input) const noexcept
    {
        return isIdle() && input.getMagnitude (0, input.getNumSamples()) < silence;
    }

    /** Whether nothing is left inside: silence coming in may then be skipped. */
    bool isIdle() const noexcept { return samplesUntilIdle == 0; }

    /** For every frame that is processed. `wet` is taken before the mix, which may be turned up later. */
    void hear (Stereo input, Stereo wet) noexcept
    {
        const auto sum = std::abs (input[0]) + std::abs (input[1]) + std::abs (wet[0]) + std::abs (wet[1]);
        samplesUntilIdle = sum < silence ? std::max (0, samplesUntilIdle - 1) : gapSamples;
    }

private:
    /** -160 dB, well below the last bit of a 24-bit file. */
    static constexpr float silence = 1.0e-8f;

    int gapSamples = 0, samplesUntilIdle = 0;
};
} // namespace corvan
