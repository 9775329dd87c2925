/*
 * The mix bus is padded, run through the master inserts, brought to the gain of the current mode
 * and scaled by the master fader, in that order and in place.
 */
#include "engine/mix/MasterSection.h"

namespace corvan
{
namespace
{
/** The master inserts hear the padded level in both modes, so a reel's compressors keep their thresholds. */
constexpr auto padGain = 0.35f;
} // namespace

MasterSection::MasterSection (const Parameters& parametersToFollow, EffectRack& effectRack)
    : parameters (parametersToFollow),
      effects (effectRack)
{
}

void MasterSection::prepare (double sampleRate)
{
    volume.prepare (sampleRate, parameters.masterVolume.get());
}

void MasterSection::process (Block& block) noexcept
{
    auto& mix = block.buses.mix;

    mix.applyGain (0, block.numSamples, padGain);
    effects.runMasterInserts (block);
    // Dividing by the pad undoes it: 1 / 0.35 is about 2.86 in Unity Gain mode, and 0.35 / 0.35 =
    // 1 otherwise.
    mix.applyGain (0, block.numSamples, mixBusGain (parameters) / padGain);
    volume.scale (mix, block.numSamples, { parameters.masterVolume.get() });
}

float MasterSection::getMonitorGain() const noexcept
{
    constexpr auto centrePanGain = 1.0f / juce::MathConstants<float>::sqrt2;
    // With the fader at 1 this is about 0.707 in Unity Gain mode and 0.25 otherwise.
    return volume.getCurrent() * centrePanGain * mixBusGain (parameters);
}

float mixBusGain (const Parameters& parameters) noexcept
{
    return parameters.isUnityGain() ? 1.0f : padGain;
}
} // namespace corvan
