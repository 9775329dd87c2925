/*
 * Keeps a falling peak, a held peak and a count of clipped samples, one block at a time. prepare()
 * turns the sample rate into the fall and hold that measure() works with, and showOverload() can
 * raise the held peak between blocks.
 */
#include "engine/tape/TrackMeter.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
namespace
{
constexpr double decayPerSecond = 0.1, holdSeconds = 1.5;
constexpr float lowestLevel = 0.00001f, overloadLevel = 1.01f;

float floored (float level) noexcept
{
    // Levels under -100 dB become exactly zero, which lets isAtFloor() come true, and NaN or
    // infinity cannot lodge in a peak.
    return level >= lowestLevel && std::isfinite (level) ? level : 0.0f;
}
} // namespace

void TrackMeter::prepare (double sampleRate) noexcept
{
    decayPerSample = (float) std::pow (decayPerSecond, 1.0 / sampleRate);
    holdSamples = (int) (holdSeconds * sampleRate);
    decaySamples = 0;
}

void TrackMeter::measure (std::span<const float> samples) noexcept
{
    const auto range = juce::FloatVectorOperations::findMinAndMax (samples.data(), samples.size());
    const auto loudest = std::max (-range.getStart(), range.getEnd());

    // The power is worked out again only when the block length changes; prepare() zeroes
    // `decaySamples` so that a new rate counts as a change.
    if (std::exchange (decaySamples, samples.size()) != samples.size())
        decay = std::pow (decayPerSample, (float) samples.size());

    peak = floored (std::max (peak * decay, loudest));

    if (loudest > 1.0f)
        clipCount += (int) std::ranges::count_if (samples, [] (float sample) { return std::abs (sample) > 1.0f; });

    if (loudest > peakHold)
    {
        peakHold = floored (loudest);
        holdSamplesLeft = holdSamples;
    }
    else if (holdSamplesLeft > 0)
    {
        // At 48 kHz the hold is 72000 samples, so blocks of 512 use it up in 141 blocks.
        holdSamplesLeft -= (int) samples.size();
    }
    else
    {
        peakHold = floored (peakHold * decay);
    }
}

void TrackMeter::showOverload() noexcept
{
    peakHold = std::max (peakHold.get(), overloadLevel);
    holdSamplesLeft = holdSamples;
}
} // namespace corvan
