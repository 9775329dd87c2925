#pragma once

#include "instruments/effects/Ramp.h"

#include <juce_dsp/juce_dsp.h>

namespace corvan
{
/** Two valve stages for one channel, run at four times the rate so that their harmonics do not fold back. */
class Overdrive
{
public:
    void prepare (double sampleRate, int maxBlockSize);
    void reset() noexcept;

    /** The level is made up, so more gain mostly adds dirt. `bias` makes the clipping lopsided, for even harmonics. */
    void set (float gainDb, float bias, float mix = 1.0f) noexcept;
    void process (float* samples, int numSamples) noexcept;

private:
    static constexpr int doublings = 2;

    juce::dsp::Oversampling<float> oversampling { 1, doublings,
                                                  juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR };
    Ramp gain, makeUp, wet;
    float bias = 0.0f;
    float couplingStep = 0.0f, smoothingStep = 1.0f;
    float offset = 0.0f, smoothed = 0.0f, outputOffset = 0.0f;
};
} // namespace corvan
