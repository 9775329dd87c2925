/*
 * Declares a gain effect whose only audio state is one ramp, shared by both channels so that they
 * stay balanced.
 */
#pragma once

#include "instruments/Effect.h"
#include "instruments/effects/Ramp.h"

namespace corvan
{
/** A clean gain stage. */
class LineAmp : public Effect
{
public:
    std::vector<Control*> getControls() override;
    void prepare (double sampleRate, int maxBlockSize) override;
    void reset() noexcept override;
    void process (juce::AudioBuffer<float>&, double tempoBpm) noexcept override;

private:
    Ramp gain;
};
} // namespace corvan
