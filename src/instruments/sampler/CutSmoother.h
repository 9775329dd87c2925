#pragma once

#include <cmath>

namespace corvan
{
/** Hides the click of a voice that is cut off or restarted: its last value dies away instead of vanishing. */
class CutSmoother
{
public:
    void prepare (double sampleRate) noexcept
    {
        decay = (float) std::exp (-1.0 / (decaySeconds * sampleRate));
        last = remainder = 0.0f;
    }

    void cut() noexcept { remainder = last; }
    bool isRinging() const noexcept { return std::abs (remainder) > inaudible; }

    float process (float voice) noexcept
    {
        remainder = isRinging() ? remainder * decay : 0.0f;
        last = voice + remainder;
        return last;
    }

private:
    static constexpr double decaySeconds = 0.001;
    static constexpr float inaudible = 1.0e-6f;

    float decay = 0.0f, last = 0.0f, remainder = 0.0f;
};
} // namespace corvan
