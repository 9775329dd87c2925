#pragma once

#include "engine/tape/Random48.h"
#include "engine/tape/TapeFormat.h"
#include "support/Biquad.h"

#include <span>

namespace corvan
{
/** The treble is raised by this factor on its way to the tape, and lowered again on its way back. */
inline constexpr float emphasisGain = 2.0f;

juce::IIRCoefficients emphasisShelf (double sampleRate, float gain) noexcept;

/** What surrounds either saturation curve: pre-emphasis and bias before it, a DC blocker and grain after it. */
class RecordAmplifier
{
public:
    static constexpr float bias = 0.05f;

    explicit RecordAmplifier (Random48::Seed seed) : random (seed) {}

    void prepare (double sampleRate) noexcept;

    /** Puts the DC blocker where it would be after a long time with the curve at this level. */
    void settleAt (float level) noexcept;

    float driven (float sample, float drive) noexcept { return (preEmphasis.process (sample) + bias) * drive; }
    float centred (float saturated) noexcept { return (float) dcBlocker.process (saturated - restingLevel); }
    float nextGrain() noexcept { return random.nextBipolar() * 0.0001f; }
    float nextHiss (float noiseLevel) noexcept { return random.nextBipolar() * noiseLevel * hissPerNoiseLevel; }

private:
    Biquad preEmphasis;

    /** In single precision, a corner this low would record the rumble of its own rounding. */
    BasicBiquad<double> dcBlocker;

    float restingLevel = 0.0f;
    Random48 random;
};

/** The record stage of the Legacy mix bus and of the loop benches: a rational curve that clips at 3. */
class ClassicSaturator
{
public:
    explicit ClassicSaturator (Random48::Seed seed = Random48::systemSeed()) : amplifier (seed) {}

    void prepare (double sampleRate) noexcept { amplifier.prepare (sampleRate); }

    /** Takes the state that a long silence would leave, so that a recording starts without a thump. */
    void settle (float drive) noexcept { amplifier.settleAt (curve (RecordAmplifier::bias * drive)); }

    float process (float sample, float drive) noexcept
    {
        return amplifier.centred (curve (amplifier.driven (sample, drive)));
    }

    /** The same, with hiss recorded along. `wander` is the play head's. */
    float processWithNoise (float sample, float drive, float noiseLevel, float wander) noexcept
    {
        const auto saturated = process (sample + amplifier.nextHiss (noiseLevel), drive);
        return saturated + amplifier.nextGrain() + wander * 0.00025f;
    }

private:
    static float curve (float driven) noexcept
    {
        const auto x = std::clamp (driven, -3.0f, 3.0f);
        return x * (x * x + 27.0f) / (9.0f * x * x + 27.0f);
    }

    RecordAmplifier amplifier;
};

/** The record stage of the Unity Gain mix bus: tanh, averaged between samples by its integral to keep aliasing down. */
class LogCoshSaturator
{
public:
    explicit LogCoshSaturator (Random48::Seed seed = Random48::systemSeed()) : amplifier (seed) {}

    void prepare (double sampleRate) noexcept;

    /** Takes the state that a long silence would leave, so that a recording starts without a thump. */
    void settle (float drive) noexcept;

    /** `recording` adds the grain of the tape. */
    float process (float sample, float drive, bool recording) noexcept;

    /** The same for a run of samples in place, each with its drive. */
    void process (std::span<float> samples, const float* drives, bool recording) noexcept;

    /** For a track that cannot record: only watches for an overload, and stays settled. */
    void listen (std::span<const float> samples, float drive) noexcept;

    /** Whether the curve was driven too hard since the last call. */
    bool takeOverload() noexcept { return std::exchange (overloaded, false); }

private:
    double meanCurveUpTo (double driven) noexcept;

    RecordAmplifier amplifier;
    double previous = 0.0, previousIntegral = 0.0;
    bool overloaded = false;
};
} // namespace corvan
