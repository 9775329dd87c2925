#pragma once

#include "engine/tape/Random48.h"
#include "engine/tape/TapeFormat.h"
#include "support/Biquad.h"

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

    float process (float sample, double speed) noexcept
    {
        for (auto& filter : filters)
            sample = filter.process (sample);

        if (bandwidthHz.isSmoothing())
            lowPassGain = lowPassGainAt (bandwidthHz.getNextValue());

        lowPassState += (sample - lowPassState) * lowPassGain;

        const auto hiss = random.nextBipolar() * noiseLevel.getNextValue() * hissPerNoiseLevel;
        const auto out = lowPassState + std::min (1.0f, std::abs ((float) speed)) * hiss;
        return bump > 0.001f ? bumped (out) : out;
    }

private:
    void voice (TapeFormat) noexcept;
    float lowPassGainAt (float hz) const noexcept;
    float bumped (float sample) noexcept;

    /** De-emphasis, high-pass, low shelf, peak and high shelf. */
    std::array<Biquad, 5> filters;

    float lowPassGain = 0.0f, lowPassState = 0.0f;
    float bump = 0.0f;
    juce::SmoothedValue<float> noiseLevel, bandwidthHz;
    Random48 random;

    double sampleRate = 0.0;
    std::optional<TapeFormat> format;
    Calibration calibration = Calibration::modern;
};
} // namespace corvan
