#pragma once

#include "instruments/Effect.h"
#include "instruments/effects/Ramp.h"

namespace corvan
{
/** What both compressors share: a soft-kneed gain element that the louder channel drives. */
class Compressor : public Effect
{
public:
    void prepare (double sampleRate, int maxBlockSize) override;
    void reset() noexcept override;
    void process (juce::AudioBuffer<float>&, double tempoBpm) noexcept override;

    /** Any thread, for the meter: how far the gain is down, as a positive number. */
    float getGainReductionDb() const noexcept { return meterDb; }

protected:
    struct Response
    {
        float inputDb = 0.0f, outputDb = 0.0f;
        float thresholdDb = 0.0f, kneeDb = 0.0f, ratio = 1.0f;
        float attackMs = 1.0f, releaseMs = 100.0f;

        /** The share of a long-held reduction that lets go only slowly, as a light cell's does. */
        float memory = 0.0f;
    };

    virtual Response getResponse() const noexcept = 0;

private:
    static float reductionFor (float levelDb, const Response&) noexcept;

    Ramp inputGain, outputGain;
    double sampleRate = 0.0;
    float heldDb = 0.0f, rememberedDb = 0.0f, reductionDb = 0.0f;
    Relaxed<float> meterDb;
};

/** Slow and smooth, with one knob for the amount. */
class OptoCompEngine : public Compressor
{
public:
    std::vector<Control*> getControls() override;

private:
    Response getResponse() const noexcept override;
};

/** Fast, with a fixed threshold that the input knob drives the signal into. */
class FetCompEngine : public Compressor
{
public:
    std::vector<Control*> getControls() override;

private:
    Response getResponse() const noexcept override;
};
} // namespace corvan
