/*
 * Turns the level of the louder channel into a gain reduction in decibels and applies it equally
 * to both, so the stereo image stays put. Each subclass only translates its knobs into a Response,
 * which process() reads once per block. The signal passes the input gain, the level measurement,
 * the reduction and the output gain, in that order. The smoothing state lives on from block to
 * block until reset().
 */
#include "instruments/effects/Compressors.h"

#include "instruments/dsp/Waves.h"
#include "instruments/effects/Stereo.h"
#include "support/Constants.h"

namespace corvan
{
namespace
{
using juce::Decibels;

constexpr float memoryMs = 1200.0f;
} // namespace

void Compressor::prepare (double newSampleRate, int)
{
    sampleRate = sampleRateOrFallback (newSampleRate);
    inputGain.prepare (sampleRate);
    outputGain.prepare (sampleRate);
    reset();
}

void Compressor::reset() noexcept
{
    inputGain.reset();
    outputGain.reset();
    heldDb = rememberedDb = reductionDb = 0.0f;
    meterDb = 0.0f;
}

// The quadratic knee meets the straight line at half a knee above the threshold, without a step.
// With a threshold of -15, a knee of 4 and a ratio of 4, a level of -15 is reduced by 0.375 dB and
// one of -5 by 7.5 dB. The knee must be wider than zero.
float Compressor::reductionFor (float levelDb, const Response& response) noexcept
{
    const auto overDb = levelDb - response.thresholdDb;
    const auto intoKneeDb = std::max (0.0f, overDb + 0.5f * response.kneeDb);
    const auto excessDb = intoKneeDb < response.kneeDb ? intoKneeDb * intoKneeDb / (2.0f * response.kneeDb) : overDb;

    return excessDb * (1.0f - 1.0f / response.ratio);
}

void Compressor::process (juce::AudioBuffer<float>& buffer, double) noexcept
{
    const auto response = getResponse();
    const auto attack = approachRate (response.attackMs, sampleRate);
    const auto release = approachRate (response.releaseMs, sampleRate);
    const auto recall = approachRate (memoryMs, sampleRate);

    inputGain.setTarget (Decibels::decibelsToGain (response.inputDb));
    outputGain.setTarget (Decibels::decibelsToGain (response.outputDb));

    const auto compress = [&] (Stereo input)
    {
        const auto driven = scaled (input, inputGain.next());
        const auto levelDb = Decibels::gainToDecibels (std::max (std::abs (driven[0]), std::abs (driven[1])));
        const auto wantedDb = reductionFor (levelDb, response);

        // Rises at once and falls at the release rate. The attack is applied last, to reductionDb.
        heldDb = std::max (wantedDb, approach (heldDb, wantedDb, release));
        approach (rememberedDb, heldDb, recall);
        // The memory sets a floor under the release: with 0.5, a long-held 12 dB soon lets go to
        // about 6 dB, then fades with the slow recall. With 0 there is no floor.
        approach (reductionDb, std::max (heldDb, response.memory * rememberedDb), attack);

        return scaled (driven, Decibels::decibelsToGain (-reductionDb) * outputGain.next());
    };

    forEachFrame (buffer, compress);
    meterDb = reductionDb;
}

std::vector<Control*> OptoCompEngine::getControls()
{
    return { &settings.laMode, &settings.laGain, &settings.laReduction };
}

Compressor::Response OptoCompEngine::getResponse() const noexcept
{
    // With the reduction knob at 0 the threshold is 5 dB, so the 10 dB knee starts only at 0 dB.
    // The gain knob is neutral at 50.
    return { .outputDb = juce::jmap (settings.laGain.get() / 100.0f, -24.0f, 24.0f),
             .thresholdDb = juce::jmap (settings.laReduction.get() / 100.0f, 5.0f, -45.0f),
             .kneeDb = 10.0f,
             .ratio = settings.laMode.isOn() ? 10.0f : 3.0f,
             .attackMs = 10.0f,
             .releaseMs = 90.0f,
             .memory = 0.5f };
}

std::vector<Control*> FetCompEngine::getControls()
{
    return { &settings.fetRatio, &settings.fetInput, &settings.fetOutput, &settings.fetAttack, &settings.fetRelease };
}

Compressor::Response FetCompEngine::getResponse() const noexcept
{
    // In the order of the choices in fetRatio.
    constexpr float ratios[] = { 4.0f, 8.0f, 12.0f, 20.0f };

    return { .inputDb = settings.fetInput.get(),
             .outputDb = settings.fetOutput.get(),
             .thresholdDb = -15.0f,
             .kneeDb = 4.0f,
             .ratio = ratios[settings.fetRatio.getInt()],
             .attackMs = settings.fetAttack.get(),
             .releaseMs = settings.fetRelease.get() };
}
} // namespace corvan
