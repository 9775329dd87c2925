/*
 * A smoothed value is applied to audio here, either in place or while adding to another buffer.
 * Both ways set the target first, then go sample by sample if the ramp moves and use a single
 * vector operation if it doesn't.
 */
#include "engine/mix/LevelRamp.h"

namespace corvan
{
void LevelRamp::prepare (double sampleRate, float value, bool glides) noexcept
{
    constexpr auto glideSeconds = 0.02;

    // At 48 kHz the glide takes 960 steps. A length of 0 gives no steps, so a new target is taken
    // at once.
    ramp.reset (sampleRate, glides ? glideSeconds : 0.0);
    ramp.setCurrentAndTargetValue (value);
}

void LevelRamp::scale (juce::AudioBuffer<float>& audio, int numSamples, const FaderSetting& setting) noexcept
{
    if (setting.curve == nullptr)
    {
        setTarget (setting.gain);

        if (! isMoving())
            return audio.applyGain (0, numSamples, getCurrent());
    }

    const auto* const channels = audio.getArrayOfWritePointers();

    for (int i = 0; i < numSamples; ++i)
    {
        // Each new curve value restarts the glide from the current gain, so the fader follows a
        // jump in the curve smoothly.
        if (setting.curve != nullptr)
            setTarget (setting.curve[i]);

        const auto gain = next();

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            channels[channel][i] *= gain;
    }
}

void LevelRamp::add (float* destination, const float* source, int numSamples, float gain) noexcept
{
    setTarget (gain);

    if (isMoving())
    {
        for (int i = 0; i < numSamples; ++i)
            destination[i] += source[i] * next();
    }
    else if (gain != 0.0f)
    {
        juce::FloatVectorOperations::addWithMultiply (destination, source, gain, numSamples);
    }
}
} // namespace corvan
