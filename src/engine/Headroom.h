#pragma once

#include <cmath>

namespace corvan
{
/** Far above any music, and far below what would overflow in a filter and stay there for good. */
inline constexpr float largestInternalSample = 1000.0f;

/** Silence for what is not a finite number; anything else is held to the ceiling. */
inline float sanitised (float sample, float ceiling = largestInternalSample) noexcept
{
    if (std::abs (sample) <= ceiling)
        return sample;

    return std::isfinite (sample) ? std::copysign (ceiling, sample) : 0.0f;
}
} // namespace corvan
