#include "engine/tape/PlaybackAmplifier.h"

#include "engine/tape/Saturators.h"
#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr double glideSeconds = 0.1;
constexpr float narrowestHz = 2000.0f;
constexpr double shelfQ = 0.707, peakQ = 0.8, highPassQ = 1.5;
} // namespace

void PlaybackAmplifier::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    format.reset();

    for (auto& filter : filters)
        filter.reset();

    lowPassState = 0.0f;
    noiseLevel.reset (sampleRate, glideSeconds);
    bandwidthHz.reset (sampleRate, glideSeconds);
    bandwidthHz.setCurrentAndTargetValue (TapeCharacter().bandwidthHz);
    lowPassGain = lowPassGainAt (bandwidthHz.getCurrentValue());
}

void PlaybackAmplifier::beginBlock (const TapeCharacter& character) noexcept
{
    if (! format.has_value())
        noiseLevel.setCurrentAndTargetValue (character.noiseLevel);

    if (std::exchange (format, character.format) != character.format)
        voice (character.format);

    if (std::exchange (calibration, character.calibration) != character.calibration)
        lowPassGain = lowPassGainAt (bandwidthHz.getCurrentValue());

    noiseLevel.setTargetValue (character.noiseLevel);
    bandwidthHz.setTargetValue (character.bandwidthHz);

    for (auto& filter : filters)
        filter.flush();

    JUCE_SNAP_TO_ZERO (lowPassState);
}

void PlaybackAmplifier::process (std::span<float> samples, const float* hissShares) noexcept
{
    if (bandwidthHz.isSmoothing() || noiseLevel.isSmoothing() || bump > faintestBump)
    {
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = finish (voiced (filters, samples[i]), hissShares[i]);

        return;
    }

    // With nothing on the move, the loop makes no calls and its state can stay in registers.
    auto chain = filters;
    auto hiss = random;
    auto smoothed = lowPassState;
    const auto gain = lowPassGain, hissLevel = noiseLevel.getTargetValue() * hissPerNoiseLevel;

    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        smoothed += (voiced (chain, samples[i]) - smoothed) * gain;
        samples[i] = smoothed + hissShares[i] * hiss.nextBipolar() * hissLevel;
    }

    filters = chain;
    random = hiss;
    lowPassState = smoothed;
}

void PlaybackAmplifier::voice (TapeFormat newFormat) noexcept
{
    using Design = juce::IIRCoefficients;
    const auto corner = [this] (double hz) { return limitCornerHz (hz, sampleRate); };
    const auto [highPassHz, low, peak, high] = voicingOf (newFormat);

    filters[0].setCoefficients (emphasisShelf (sampleRate, 1.0f / emphasisGain));
    filters[1].setCoefficients (Design::makeHighPass (sampleRate, corner (highPassHz), highPassQ));
    filters[2].setCoefficients (Design::makeLowShelf (sampleRate, corner (low.hz), shelfQ, low.gain));
    filters[3].setCoefficients (Design::makePeakFilter (sampleRate, corner (peak.hz), peakQ, peak.gain));
    filters[4].setCoefficients (Design::makeHighShelf (sampleRate, corner (high.hz), shelfQ, high.gain));
}

float PlaybackAmplifier::lowPassGainAt (float hz) const noexcept
{
    const auto radians = juce::MathConstants<float>::twoPi * std::max (hz, narrowestHz) / (float) sampleRate;
    return calibration == Calibration::vintage ? std::min (0.8f, radians) : 1.0f - std::exp (-radians);
}

float PlaybackAmplifier::bumped (float sample) noexcept
{
    const auto size = std::exchange (bump, bump * 0.992f);
    return (1.0f - size * size * size) * sample + 0.05f * std::sin (juce::MathConstants<float>::pi * size);
}
} // namespace corvan
