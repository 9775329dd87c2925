#pragma once

#include "support/Relaxed.h"

#include <span>

namespace corvan
{
/** The level of a track: it rises at once, and falls by 20 dB a second. The getters are for any thread. */
class TrackMeter
{
public:
    void prepare (double sampleRate) noexcept;
    void measure (std::span<const float> samples) noexcept;

    /** Holds the peak just above full scale, for an overload that the output does not show. */
    void showOverload() noexcept;

    float getPeak() const noexcept { return peak; }

    /** Stays for a second and a half before it falls. */
    float getPeakHold() const noexcept { return peakHold; }

    /** How many samples have been above full scale. It wraps, so only look for a change. */
    int getClipCount() const noexcept { return clipCount; }

    /** Whether it has fallen to nothing, where measuring silence shows nothing new. */
    bool isAtFloor() const noexcept { return peak.get() == 0.0f && peakHold.get() == 0.0f; }

private:
    Relaxed<float> peak, peakHold;
    Relaxed<int> clipCount;

    float decayPerSample = 0.0f;

    /** The fall over a run of samples as long as the last one, which is nearly always the same length. */
    float decay = 1.0f;
    std::size_t decaySamples = 0;

    int holdSamples = 0, holdSamplesLeft = 0;
};
} // namespace corvan
