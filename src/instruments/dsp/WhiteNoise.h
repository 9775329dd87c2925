#pragma once

#include <cmath>
#include <cstdint>

namespace corvan
{
/** Noise that is equally loud in the audible band at every sample rate, and spans -1 to 1 at 48 kHz. */
class WhiteNoise
{
public:
    void prepare (double sampleRate, std::uint32_t seed) noexcept
    {
        scale = (float) (std::sqrt (sampleRate / 48000.0) / 2147483648.0);
        state = seed;
    }

    float next() noexcept
    {
        state = state * 1664525u + 1013904223u;
        return scale * (float) (std::int32_t) state;
    }

private:
    std::uint32_t state = 0;
    float scale = 0.0f;
};
} // namespace corvan
