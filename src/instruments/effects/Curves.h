#pragma once

#include "support/Constants.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace corvan
{
/** Maps 0 to 1 onto a range in equal ratios, which is how the ear hears times and frequencies. */
inline float sweep (float proportion, float from, float to) noexcept
{
    return from * std::pow (to / from, proportion);
}

/** A saturator with a slope of 1 at rest and a ceiling of 1, smooth throughout. */
inline float roundOff (float x) noexcept
{
    return x / std::sqrt (1.0f + x * x);
}

/** The share of the distance to its input that a one-pole low-pass covers in a sample. */
inline float onePoleStep (double hz, double sampleRate) noexcept
{
    return (float) -std::expm1 (-2.0 * std::numbers::pi * limitCornerHz (hz, sampleRate) / sampleRate);
}

/** The gain for each trip round a loop that makes it die away by 60 dB in the given time. */
inline float loopGainFor (float loopSeconds, float decaySeconds) noexcept
{
    return std::pow (0.001f, loopSeconds / decaySeconds);
}

/** The length of the note value, of those given in beats, that comes closest to `seconds`. */
inline float nearestNoteSeconds (float seconds, double tempoBpm, std::span<const float> beats) noexcept
{
    const auto beatSeconds = (float) (60.0 / std::clamp (tempoBpm, 20.0, 300.0));
    const auto distance = [=] (float length) { return std::abs (std::log (length * beatSeconds / seconds)); };

    return std::ranges::min (beats, {}, distance) * beatSeconds;
}
} // namespace corvan
