#pragma once

#include "instruments/dsp/Interpolation.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace corvan
{
/** One channel of delay. Read before pushing: a delay of 1 is the sample pushed last. */
class DelayLine
{
public:
    void prepare (double longestDelaySamples)
    {
        samples.assign (std::bit_ceil ((std::size_t) longestDelaySamples + 4), 0.0f);
        mask = samples.size() - 1;
    }

    void reset() noexcept { std::ranges::fill (samples, 0.0f); }
    void push (float sample) noexcept { samples[next++ & mask] = sample; }
    float at (int delay) const noexcept { return samples[(next - (std::size_t) delay) & mask]; }

    /** Cubic, so that a moving tap keeps its treble. The delay is at least 2. */
    float read (float delay) const noexcept
    {
        const auto whole = (int) delay;
        return interpolateCubic (at (whole - 1), at (whole), at (whole + 1), at (whole + 2), delay - (float) whole);
    }

    /** Uses the line as an all-pass filter, which smears a sound in time and leaves its spectrum alone. */
    float diffuse (float input, int delay, float gain) noexcept
    {
        const auto delayed = at (delay);
        const auto stored = input - gain * delayed;

        push (stored);
        return delayed + gain * stored;
    }

private:
    std::vector<float> samples;
    std::size_t mask = 0, next = 0;
};
} // namespace corvan
