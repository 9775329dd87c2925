#pragma once

namespace corvan
{
/** What stands in for the device's figures until there is a device. */
inline constexpr double fallbackSampleRate = 44100.0;
inline constexpr int fallbackBlockSize = 512;

constexpr double sampleRateOrFallback (double sampleRate) noexcept
{
    return sampleRate > 0.0 ? sampleRate : fallbackSampleRate;
}

/** Drivers report one rate with small differences. */
constexpr bool isSameSampleRate (double first, double second) noexcept
{
    return first - second <= 1.0 && second - first <= 1.0;
}

/** A filter whose corner nears Nyquist blows up, so every corner is held below this share of the rate. */
constexpr double limitCornerHz (double hz, double sampleRate) noexcept
{
    return hz < 0.45 * sampleRate ? hz : 0.45 * sampleRate;
}
} // namespace corvan
