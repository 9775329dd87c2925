/*
 * Distorts one channel in place through two shaping stages at a raised sample rate. The first
 * stage's output loses its slow drift and its top before it drives the second, whose result is
 * levelled and blended with the dry signal. prepare must run first, since it sizes the oversampler
 * and sets the filter steps.
 */
#include "instruments/effects/Overdrive.h"

#include "instruments/effects/Curves.h"

namespace corvan
{
namespace
{
/** A signal that peaks here leaves as loud as it came, at any gain. */
constexpr float referencePeak = 0.2f;

constexpr float secondStageGain = 1.8f;
} // namespace

void Overdrive::prepare (double sampleRate, int maxBlockSize)
{
    const auto innerRate = sampleRate * (1 << doublings);

    oversampling.initProcessing ((std::size_t) maxBlockSize);
    couplingStep = onePoleStep (12.0, innerRate);
    smoothingStep = onePoleStep (9000.0, innerRate);

    for (auto* ramp : { &gain, &makeUp, &wet })
        ramp->prepare (innerRate);

    reset();
}

void Overdrive::reset() noexcept
{
    oversampling.reset();
    offset = smoothed = outputOffset = 0.0f;

    for (auto* ramp : { &gain, &makeUp, &wet })
        ramp->reset();
}

void Overdrive::set (float gainDb, float newBias, float mix) noexcept
{
    // Splits the gain between the stages: 20 dB is a factor of 10, so the first gets 5.56 and the
    // second its 1.8.
    const auto factor = juce::Decibels::decibelsToGain (gainDb) / secondStageGain;

    gain.setTarget (factor);
    makeUp.setTarget (referencePeak / roundOff (secondStageGain * roundOff (factor * referencePeak)));
    wet.setTarget (mix);
    bias = newBias;
}

void Overdrive::process (float* samples, int numSamples) noexcept
{
    juce::dsp::AudioBlock<float> block (&samples, 1, (std::size_t) numSamples);
    const auto inner = oversampling.processSamplesUp (block);
    const auto atRest = roundOff (bias);

    for (auto& sample : std::span (inner.getChannelPointer (0), inner.getNumSamples()))
    {
        // Subtracting the resting level makes silence come out as zero despite the bias.
        const auto first = roundOff (sample * gain.next() + bias) - atRest;
        offset += couplingStep * (first - offset);
        smoothed += smoothingStep * (first - offset - smoothed);

        const auto second = roundOff (secondStageGain * smoothed);
        outputOffset += couplingStep * (second - outputOffset);
        // Mixing at the inner rate sends dry and wet through the same filters, so they stay
        // aligned.
        sample += wet.next() * ((second - outputOffset) * makeUp.next() - sample);
    }

    oversampling.processSamplesDown (block);
}
} // namespace corvan
