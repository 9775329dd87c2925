#pragma once

#include "instruments/dsp/PartialBank.h"

namespace corvan
{
/** The keyboards, by the number that reels and presets store. */
enum class KeyModel
{
    tine = 0,
    reed = 1,
    tackPiano = 2,
    fmPiano = 3,
    tonewheel = 4,
    transistor = 5
};

/** One key going down. */
struct Strike
{
    float hz = 440.0f;

    /** How hard, from 0 to 1. It sets the colour of the note; its loudness is the voice's business. */
    float force = 1.0f;
};

/** A short burst of band-passed noise: a hammer, a damper, a key contact. */
struct Knock
{
    float level = 0.0f, hz = 1000.0f, decayMs = 10.0f;
};

/** How one of the keyboards makes its notes. */
struct KeyVoicing
{
    void (*addPartials) (PartialBank&, Strike);

    float gain;

    /** Organs sound the same however they are played. */
    bool isTouchSensitive;

    float attackMs, releaseMs;
    Knock press, lift;
    float vibratoSemitones = 0.0f;
};

const KeyVoicing& voicingOf (KeyModel) noexcept;
} // namespace corvan
