#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
/** Whether pans and sends glide to a new setting, as they do live, or step once a block, as in an offline render.
    Faders always glide.
*/
enum class Glide
{
    everything,
    fadersOnly
};

/** A fader's setting for one block. */
struct FaderSetting
{
    float gain = 1.0f;

    /** A gain for each sample, which takes the place of `gain`: how an offline render plays automation. */
    const float* curve = nullptr;
};

/** A gain or a pan that takes 20 ms to reach a new value, and costs one vector operation while it rests. */
class LevelRamp
{
public:
    void prepare (double sampleRate, float value, bool glides = true) noexcept;

    void setTarget (float value) noexcept { ramp.setTargetValue (value); }
    bool isMoving() const noexcept { return ramp.isSmoothing(); }
    float getCurrent() const noexcept { return ramp.getCurrentValue(); }
    float next() noexcept { return ramp.getNextValue(); }
    void skip (int numSamples) noexcept { ramp.skip (numSamples); }

    /** Follows the setting, scaling the block's part of every channel alike. */
    void scale (juce::AudioBuffer<float>&, int numSamples, const FaderSetting&) noexcept;

    /** Follows the gain, adding the scaled source. */
    void add (float* destination, const float* source, int numSamples, float gain) noexcept;

private:
    juce::LinearSmoothedValue<float> ramp;
};
} // namespace corvan
