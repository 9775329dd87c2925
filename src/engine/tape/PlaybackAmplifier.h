#pragma once

#include "engine/tape/Random48.h"
#include "engine/tape/TapeFormat.h"
#include "support/Biquad.h"

#include <juce_dsp/juce_dsp.h>

#include <span>

namespace corvan
{
/** What follows the play head: de-emphasis, the voicing of the tape format, its bandwidth and its hiss. */
class PlaybackAmplifier
{
public:
    explicit PlaybackAmplifier (Random48::Seed seed = Random48::systemSeed()) : random (seed) {}

    void prepare (double sampleRate) noexcept;

    /** Call before each block. Noise and bandwidth glide; the first noise level after prepare() holds at once. */
    void beginBlock (const TapeCharacter&) noexcept;

    /** The tick of a loop's splice passing the head. */
    void startSpliceBump() noexcept { bump = 1.0f; }

    float getNoiseLevel() const noexcept { return noiseLevel.getCurrentValue(); }

    forcedinline float process (float sample, double speed) noexcept
    {
        return finish (voiced (filters, sample), hissShareAt (speed));
    }

    /** The same for a run of samples, each with its hissShareAt(). */
    void process (std::span<float> samples, const float* hissShares) noexcept;

    /** For a steady amplifier whose input has died away, over still tape: leaves the filters as they are, and draws
        the hiss that process() would.
    */
    void skip (std::size_t numSamples) noexcept { random.skip (numSamples); }

    /** Whether nothing glides or bumps, so that process() may run beside other amplifiers. */
    bool isSteady() const noexcept
    {
        return ! bandwidthHz.isSmoothing() && ! noiseLevel.isSmoothing() && bump <= faintestBump;
    }

    static constexpr std::size_t numLanes = juce::dsp::SIMDRegister<float>::size();

    /** process() for as many steady amplifiers as a register has lanes, each with its own samples and shares, at
        once. Every sample comes out as it would from process().
    */
    static void processSideBySide (std::span<PlaybackAmplifier* const, numLanes>,
                                   std::span<float* const, numLanes> samples,
                                   std::span<const float* const, numLanes> hissShares, std::size_t numSamples) noexcept;

    /** Tape that stands still does not hiss. */
    static float hissShareAt (double speed) noexcept { return std::min (std::abs ((float) speed), 1.0f); }

private:
    using Filters = std::array<Biquad, 5>;

    static forcedinline float voiced (Filters& chain, float sample) noexcept
    {
        auto& [deEmphasis, highPass, low, peak, high] = chain;
        return high.process (peak.process (low.process (highPass.process (deEmphasis.process (sample)))));
    }

    forcedinline float finish (float sample, float hissShare) noexcept
    {
        if (bandwidthHz.isSmoothing())
            lowPassGain = lowPassGainAt (bandwidthHz.getNextValue());

        lowPassState += (sample - lowPassState) * lowPassGain;
        const auto out =
            lowPassState + hissShare * random.nextBipolar() * noiseLevel.getNextValue() * hissPerNoiseLevel;
        return bump > faintestBump ? bumped (out) : out;
    }

    static constexpr float faintestBump = 0.001f;

    void voice (TapeFormat) noexcept;
    float lowPassGainAt (float hz) const noexcept;
    float bumped (float sample) noexcept;

    Filters filters;
    float lowPassGain = 0.0f, lowPassState = 0.0f;
    float bump = 0.0f;
    juce::SmoothedValue<float> noiseLevel, bandwidthHz;
    Random48 random;

    double sampleRate = 0.0;
    std::optional<TapeFormat> format;
    Calibration calibration = Calibration::modern;
};
} // namespace corvan
