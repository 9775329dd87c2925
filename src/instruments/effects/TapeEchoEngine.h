/*
 * A stereo tape-style echo effect. Each of its two channels owns a delay line and two filters, so
 * left and right keep separate state, while the oscillators, ramps and mixer are held once for the
 * pair.
 */
#pragma once

#include "instruments/Effect.h"
#include "instruments/dsp/Lfo.h"
#include "instruments/effects/DelayLine.h"
#include "instruments/effects/TailWatch.h"
#include "instruments/effects/ToneFilter.h"

namespace corvan
{
/** A loop of tape whose repeats darken, waver and saturate. Changing the time bends their pitch. */
class TapeEchoEngine : public Effect
{
public:
    std::vector<Control*> getControls() override;
    void prepare (double sampleRate, int maxBlockSize) override;
    void reset() noexcept override;
    void process (juce::AudioBuffer<float>&, double tempoBpm) noexcept override;
    bool rest (int numSamples, double tempoBpm) noexcept override;
    void coast (int numSamples) noexcept override { skip (numSamples); }

private:
    struct Channel
    {
        DelayLine tape;
        ToneFilter lowCut, highCut;
    };

    void setParameters (double tempoBpm) noexcept;
    float nextDelaySamples() noexcept;
    void skip (int numSamples) noexcept;

    std::array<Channel, 2> channels;
    Lfo wow, flutter;
    Ramp delaySeconds, wowSeconds, feedback, inputGain;
    WetDryMixer mixer;
    TailWatch tail;
    // Zero until a rate is known. ToneFilter::set divides by the rate it gets, so this must be
    // positive before it is passed on.
    double sampleRate = 0.0;
};
} // namespace corvan
