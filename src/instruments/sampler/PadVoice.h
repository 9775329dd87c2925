#pragma once

#include "instruments/sampler/CutSmoother.h"
#include "instruments/sampler/SamplerPad.h"

namespace corvan
{
/** Plays one pad. Audio thread only. */
class PadVoice
{
public:
    void prepare (double sampleRate) noexcept;

    /** Takes over the pad's sample and settings. A sample that was replaced stops playing. */
    void beginBlock (SamplerPad&, bool monoOut) noexcept;

    /** Tells the pad what it is doing. */
    void endBlock (SamplerPad&) const noexcept;

    void start (float hitVelocity) noexcept;
    void release() noexcept { held = false; }
    void stop() noexcept;

    void addTo (juce::AudioBuffer<float>&, int startSample, int numSamples) noexcept;

private:
    std::array<float, 2> nextFrame() noexcept;
    void advance() noexcept;

    double sampleRate = 0.0;
    const Sample* sample = nullptr;

    double inFrame = 0.0, outFrame = 0.0, framesPerSample = 1.0;
    bool loops = false, playsToEnd = false, sumsToMono = true;
    std::array<juce::SmoothedValue<float>, 2> gains;
    std::array<CutSmoother, 2> smoothers;

    bool sounding = false, held = false;
    double position = 0.0;
    float velocity = 0.0f, envelope = 0.0f, peak = 0.0f;
};
} // namespace corvan
