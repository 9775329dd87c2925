#pragma once

#include "instruments/dsp/Envelope.h"
#include "instruments/dsp/Lfo.h"
#include "instruments/dsp/Oscillator.h"

namespace corvan
{
/** The settings of a synthesizer that glide to a new value, so that no knob steps audibly. Pitches are in semitones. */
struct SynthTone
{
    float gain = 1.0f;
    float velocitySense = 0.0f;

    float pitchA = 0.0f, widthA = 0.5f, levelA = 1.0f;
    float pitchB = 0.0f, widthB = 0.5f, levelB = 0.0f;
    float noise = 0.0f;

    float cutoffHz = 1000.0f, resonance = 0.0f, envelopeHz = 0.0f, keyTracking = 0.0f;

    /** How much of these the filter gives; the rest is its low pass. */
    float highPass = 0.0f, bandPass = 0.0f;

    float envelopeToPitchA = 0.0f;
    float oscBToPitchA = 0.0f, oscBToCutoffOctaves = 0.0f, oscBToWidthA = 0.0f;
    float lfoToPitch = 0.0f, lfoToCutoffOctaves = 0.0f, lfoToWidth = 0.0f, lfoToGain = 0.0f;
};

/** A whole sound. Each synthesizer turns its own panel into one of these, and all play it on the same voices. */
struct SynthPatch
{
    Waveform waveA = Waveform::sawtooth, waveB = Waveform::sawtooth;
    bool syncsBToA = false, oscBFollowsKeys = true;

    SynthTone tone;
    EnvelopeTimes filterEnvelope, ampEnvelope;

    /** A time constant. */
    float glideMs = 0.0f;

    LfoShape lfoShape = LfoShape::sine;
    float lfoHz = 5.0f, lfoDelayMs = 0.0f, lfoFadeMs = 0.0f;
};
} // namespace corvan
