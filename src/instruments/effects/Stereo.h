#pragma once

#include "instruments/effects/Ramp.h"

namespace corvan
{
/** One sample of each channel. */
using Stereo = std::array<float, 2>;

inline Stereo scaled (Stereo frame, float gain) noexcept
{
    return { frame[0] * gain, frame[1] * gain };
}

inline float monoOf (Stereo frame) noexcept
{
    return 0.5f * (frame[0] + frame[1]);
}

/** Replaces each frame of a two-channel buffer by what `process` makes of it. */
template <typename Process>
void forEachFrame (juce::AudioBuffer<float>& buffer, Process process) noexcept
{
    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (1);

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const Stereo frame = process (Stereo { left[i], right[i] });
        left[i] = frame[0];
        right[i] = frame[1];
    }
}

/** Blends an effect's sound with the dry one at constant power, and balances it left or right. */
class WetDryMixer
{
public:
    void prepare (double sampleRate) noexcept
    {
        for (auto* gain : { &dry, &wetLeft, &wetRight })
            gain->prepare (sampleRate);

        setting.reset();
    }

    void reset() noexcept
    {
        for (auto* gain : { &dry, &wetLeft, &wetRight })
            gain->reset();

        setting.reset();
    }

    /** Once a block. The sines are worked out again only for another setting, or after a reset. */
    void set (float mix, float pan) noexcept
    {
        if (std::exchange (setting, std::pair { mix, pan }) == std::pair { mix, pan })
            return;

        const auto wet = std::sin (mix * juce::MathConstants<float>::halfPi);

        dry.setTarget (std::sin ((1.0f - mix) * juce::MathConstants<float>::halfPi));
        wetLeft.setTarget (wet * std::min (1.0f, 1.0f - pan));
        wetRight.setTarget (wet * std::min (1.0f, 1.0f + pan));
    }

    Stereo blend (Stereo input, Stereo wet) noexcept
    {
        const auto dryGain = dry.next();
        return { input[0] * dryGain + wet[0] * wetLeft.next(), input[1] * dryGain + wet[1] * wetRight.next() };
    }

    void skip (int numSamples) noexcept
    {
        for (auto* gain : { &dry, &wetLeft, &wetRight })
            gain->skip (numSamples);
    }

private:
    Ramp dry, wetLeft, wetRight;
    std::optional<std::pair<float, float>> setting;
};
} // namespace corvan
