#pragma once

#include "instruments/Effect.h"
#include "instruments/dsp/Lfo.h"
#include "instruments/effects/DelayLine.h"
#include "instruments/effects/Overdrive.h"

namespace corvan
{
/** Seven effects behind two knobs: an amount, and a speed or, for the doubler and the distortion, a mix. */
class MultiModulatorEngine : public Effect
{
public:
    enum class Mode
    {
        phaser = 0,
        flanger = 1,
        chorus = 2,
        doubler = 3,
        distortion = 4,
        vibrato = 5,
        tremolo = 6
    };

    std::vector<Control*> getControls() override;
    void prepare (double sampleRate, int maxBlockSize) override;
    void reset() noexcept override;
    void process (juce::AudioBuffer<float>&, double tempoBpm) noexcept override;

private:
    struct Channel
    {
        DelayLine line;
        Overdrive overdrive;
        std::array<float, 6> phaserStages {};
        float phaserOutput = 0.0f;
    };

    /** The knobs at one sample, and the sweep between -1 and 1. */
    struct Motion
    {
        float amount, mix, sweep;
    };

    void setParameters (double tempoBpm) noexcept;
    float modulate (Channel&, float input, Motion) const noexcept;
    float phase (Channel&, float input, Motion) const noexcept;
    Mode getMode() const noexcept { return (Mode) modeSwitch.getMode(); }

    std::array<Channel, 2> channels;
    ModeSwitch modeSwitch;
    Lfo lfo;
    Ramp amount, mix;
    juce::AudioBuffer<float> distorted;
    double sampleRate = 0.0;
};
} // namespace corvan
