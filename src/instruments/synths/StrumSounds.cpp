/*
 * Holds the fixed patches of the strum plate and finds the one for a sound. They are compile-time
 * constants, so the pointer handed out stays valid and no patch is built while audio runs. Fields
 * that a patch does not name keep the defaults of their types, so changing those defaults changes
 * these sounds too.
 */
#include "instruments/synths/StrumSounds.h"

namespace corvan
{
namespace
{
// The sustain level, third in each envelope, is 0, so the note dies away even while it is held.
// The plucked and struck sounds share this.
constexpr SynthPatch harp {
    .waveA = Waveform::triangle,
    .waveB = Waveform::sawtooth,
    .tone = { .gain = 0.3f,
              .velocitySense = 0.6f,
              .levelB = 0.35f,
              .cutoffHz = 800,
              .envelopeHz = 5000,
              .keyTracking = 1 },
    .filterEnvelope = { 1, 300, 0, 300 },
    .ampEnvelope = { 2, 2600, 0, 1200 },
};

// The second oscillator sits 3 cents higher, which at 440 Hz makes a slow beat of about 0.8 Hz.
constexpr SynthPatch guitar {
    .waveA = Waveform::pulse,
    .waveB = Waveform::sawtooth,
    .tone = { .gain = 0.19f,
              .velocitySense = 0.6f,
              .widthA = 0.18f,
              .pitchB = 0.03f,
              .levelB = 0.4f,
              .cutoffHz = 1100,
              .resonance = 0.15f,
              .envelopeHz = 5500,
              .keyTracking = 0.7f },
    .filterEnvelope = { 1, 550, 0, 200 },
    .ampEnvelope = { 2, 2200, 0, 350 },
};

// Names no waves, so both oscillators use the default one. They lie 12 cents apart, which beats
// about three times a second at 440 Hz, and sustain levels above 0 keep a held note sounding.
constexpr SynthPatch strings {
    .tone = { .gain = 0.2f,
              .velocitySense = 0.4f,
              .pitchA = -0.06f,
              .pitchB = 0.06f,
              .levelB = 0.8f,
              .cutoffHz = 3200,
              .envelopeHz = 1800,
              .keyTracking = 0.4f,
              .lfoToPitch = 0.07f },
    .filterEnvelope = { 150, 900, 0.5f, 900 },
    .ampEnvelope = { 90, 800, 0.8f, 900 },
    .lfoHz = 5.4f,
};

/** A tuned bar's first overtone lies two octaves up and dies first, which the closing filter brings about. */
constexpr SynthPatch vibes {
    .waveA = Waveform::sine,
    .waveB = Waveform::sine,
    .tone = { .gain = 0.27f,
              .velocitySense = 0.6f,
              .pitchB = 24,
              .levelB = 0.45f,
              .cutoffHz = 900,
              .envelopeHz = 7000,
              .keyTracking = 1,
              .lfoToGain = 0.3f },
    .filterEnvelope = { 1, 450, 0, 450 },
    .ampEnvelope = { 2, 3400, 0, 1000 },
    .lfoHz = 4.6f,
};
} // namespace

// A null result means that the sound has no patch, which callers must test before using it.
const SynthPatch* patchOf (StrumSound sound) noexcept
{
    switch (sound)
    {
        case StrumSound::harp: return &harp;
        case StrumSound::guitar: return &guitar;
        case StrumSound::strings: return &strings;
        case StrumSound::vibes: return &vibes;
        // Leaves the switch for the null return, as does a value outside the enumeration. Without
        // a default case, a compiler can warn when a new sound is not handled here.
        case StrumSound::midiOnly: break;
    }

    return nullptr;
}
} // namespace corvan
