#pragma once

#include "instruments/dsp/LadderFilter.h"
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

    /** The sum of the voices' next samples. */
    static float next (std::span<SynthVoice* const>, const Setup&, const Frame&) noexcept;

private:
    void feedFilter (const Setup&, const Frame&) noexcept;
    float runFilter (const Setup&, const SynthTone&) noexcept;
    float nextMix (const Setup&, const Frame&, float contour) noexcept;

    Oscillator oscA, oscB;
    WhiteNoise noise;
    LadderFilter filter;
    Envelope filterEnvelope, ampEnvelope;

    /** The pitch, as a multiple of middle C. */
    double keyRatio = 1.0, targetRatio = 1.0;

    float force = 1.0f, targetForce = 1.0f;
    float outputB = 0.0f, offset = 0.0f;

    /** What `feedFilter` leaves for `runFilter`. The cutoff is a share of the sample rate. */
    float filterInput = 0.0f, cutoff = 0.0f, gain = 0.0f;
};
} // namespace corvan
