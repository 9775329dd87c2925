#pragma once

#include "instruments/rhythm/DrumSynth.h"
#include "instruments/sampler/CutSmoother.h"
#include "instruments/sampler/SampleSlot.h"

namespace corvan
{
/** One row of the rhythm machine: its sample if it has one, and its synthesized drum otherwise. Audio thread only. */
class RhythmVoice
{
public:
    void prepare (double sampleRate);

    /** A sample that was replaced stops playing. */
    void beginBlock (SampleSlot&, float level) noexcept;

    /** Of a sample, `length` is the share that is played. */
    void strike (const DrumRecipe&, float velocity, float tuneSemitones, float length) noexcept;
    void stop() noexcept;

    void addTo (float* output, int numSamples) noexcept;

private:
    bool isSounding() const noexcept { return synth.isActive() || position < endFrame; }
    float nextFromSample() noexcept;

    double sampleRate = 0.0;
    DrumSynth synth;

    const Sample* sample = nullptr;
    double position = 0.0, framesPerSample = 0.0, endFrame = 0.0, fadeFrames = 0.0;

    float strokeGain = 0.0f;
    juce::SmoothedValue<float> gain;
    CutSmoother smoother;
};
} // namespace corvan
