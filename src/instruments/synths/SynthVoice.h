#pragma once

#include "instruments/dsp/LadderLanes.h"
#include "instruments/dsp/WhiteNoise.h"
#include "instruments/synths/SynthPatch.h"

#include <span>

namespace corvan
{
/** Two oscillators and noise through a ladder filter and an amplifier, each of those with its envelope. */
class SynthVoice
{
public:
    /** What all voices share for a block, in terms of the sample rate. */
    struct Setup
    {
        Setup() = default;
        Setup (const SynthPatch&, double sampleRate) noexcept;

        SynthPatch patch;
        Envelope::Rates filterRates, ampRates;
        float glideRate = 1.0f, followRate = 1.0f, dcRate = 1.0f;
        float secondsPerSample = 0.0f, highestCutoffHz = 0.0f;
    };

    /** What all voices share for a sample. The increments are those of middle C. */
    struct Frame
    {
        SynthTone tone;
        float incrementA = 0.0f, incrementB = 0.0f, widthShift = 0.0f, cutoffRatio = 1.0f;
    };

    void reset() noexcept;

    /** A silent voice glides in from `fromNote`; one that still sounds carries on from where it is. */
    void start (float note, float fromNote, float velocity, double sampleRate) noexcept;
    void glideTo (float note) noexcept { targetRatio = ratioOfSemitones (note - middleC); }

    void release() noexcept;
    void fadeOut() noexcept { ampEnvelope.fadeOut(); }
    bool isActive() const noexcept { return ampEnvelope.isActive(); }

    /** The most samples that `render` takes at once. */
    static constexpr int chunkSize = 32;

    /** Adds the sum of the voices' next samples, one for each frame, to `sums`. */
    static void render (std::span<SynthVoice* const>, const Setup&, std::span<const Frame> frames,
                        float* sums) noexcept;

private:
    /** What four voices hand their filters for one sample. */
    struct FilterFeed
    {
        LadderLanes::Lanes input, cutoff, gain;
    };

    void feed (const Setup&, std::span<const Frame>, std::span<FilterFeed>, std::size_t lane) noexcept;
    [[gnu::always_inline]] inline float nextMix (const Setup&, const Frame&, float contour) noexcept;

    Oscillator oscA, oscB;
    WhiteNoise noise;
    LadderFilter filter;
    Envelope filterEnvelope, ampEnvelope;

    /** The pitch, as a multiple of middle C. */
    double keyRatio = 1.0, targetRatio = 1.0;

    float force = 1.0f, targetForce = 1.0f;
    float outputB = 0.0f, offset = 0.0f;
};
} // namespace corvan
