/*
 * An overdrive followed by bass and treble gains for a single channel; prepare has to be called
 * before process.
 */
#pragma once

#include <juce_dsp/juce_dsp.h>

namespace corvan
{
/** The stage keyboard's overdrive and its two tone controls, on one channel. */
class Preamp
{
public:
    struct Settings
    {
        float drive = 0.0f, bassGain = 1.0f, trebleGain = 1.0f;
    };

    void prepare (double sampleRate, int maxBlockSize);
    void process (std::span<float>, const Settings&) noexcept;

private:
    void overdrive (std::span<float>, float drive) noexcept;

    // Three doublings make eight times the rate, so 48 kHz is run at 384 kHz.
    static constexpr std::size_t doublings = 3;

    double sampleRate = 1.0;
    juce::dsp::Oversampling<float> oversampling { 1, doublings,
                                                  juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR };
    juce::dsp::FirstOrderTPTFilter<float> bass, treble;
    // Empty from prepare until the next process, which then starts at its target without a glide.
    std::optional<Settings> current;
};
} // namespace corvan
