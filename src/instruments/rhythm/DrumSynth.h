#pragma once

#include "instruments/dsp/Oscillator.h"
#include "instruments/dsp/PartialBank.h"
#include "instruments/rhythm/Drums.h"

namespace corvan
{
/** A drum sound: a ringing body, and a rattle of filtered noise and clashing square waves.
    Decays are time constants in seconds, with the length control in the middle.
*/
struct DrumRecipe
{
    struct Partial
    {
        float hz = 0.0f, level = 0.0f, decay = 0.0f;
    };

    std::array<Partial, 3> body {};

    /** A struck skin starts sharp by this share of its pitch, and sinks back. */
    float bend = 0.0f, bendDecay = 0.01f;

    float noise = 0.0f, metal = 0.0f;
    std::array<float, 6> metalHz {};
    float highPassHz = 1000.0f, lowPassHz = 16000.0f;
    float rattleDecay = 0.01f;

    /** A short burst on top of the rattle, and how often it comes again, as in a hand clap. */
    float snap = 0.0f, snapDecay = 0.005f;
    int snapRepeats = 0;

    /** How hard the sum is pushed into saturation, and the level that it cannot pass. */
    float drive = 1.0f, level = 1.0f;
};

/** The rhythm machine's own sounds, by voice. */
extern const std::array<DrumRecipe, numDrums> drumRecipes;

/** Synthesizes one drum stroke at a time. */
class DrumSynth
{
public:
    void prepare (double sampleRate);

    /** `length` runs from 0 to 1. */
    void start (const DrumRecipe&, float tuneSemitones, float length) noexcept;
    void stop() noexcept { samplesLeft = 0; }
    bool isActive() const noexcept { return samplesLeft > 0; }

    float next() noexcept;

private:
    struct Decay
    {
        float level = 0.0f, loss = 0.0f;

        float next() noexcept { return std::exchange (level, level - level * loss); }
    };

    Decay decayFrom (float level, float seconds) const noexcept;
    float nextRattle() noexcept;

    double sampleRate = 0.0;
    DrumRecipe recipe;
    int samplesLeft = 0, samplesToNextSnap = 0;

    PartialBank body;
    Decay bend, rattle, snap, onset;

    juce::Random random;
    std::array<Oscillator, 6> squares;
    juce::dsp::StateVariableTPTFilter<float> metalHighPass, highPass, lowPass;
};
} // namespace corvan
