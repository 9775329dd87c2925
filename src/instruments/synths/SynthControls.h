#pragma once

#include "instruments/PanelSpecs.h"
#include "instruments/synths/SynthPatch.h"

namespace corvan
{
/** The filter's three knobs, which every synthesizer has. */
struct FilterControls
{
    FilterControls (ControlSet&, float initialCutoffHz, float initialResonance, float initialEnvelopeHz);

    void applyTo (SynthTone&) const noexcept;

    Control cutoff, resonance, envMod;
};

/** The four knobs of an envelope. */
struct EnvelopeControls
{
    enum class Use
    {
        filter,
        amp
    };

    EnvelopeControls (ControlSet&, Use, EnvelopeTimes initial, float longestMs, const char* formerDecayAttribute = "");

    EnvelopeTimes get() const noexcept { return { attack.get(), decay.get(), sustain.get(), release.get() }; }

    Control attack, decay, sustain, release;
};

enum class LfoTarget
{
    pitch = 0,
    filter = 1,
    pulseWidth = 2
};

/** Routes the LFO by the TARGET and AMOUNT controls. */
void routeLfo (SynthTone&, const Control& target, const Control& amount) noexcept;

/** The time constant of a glide that has all but arrived after the time on the GLIDE knob. */
inline float glideTimeConstantOf (const Control& glideMs) noexcept
{
    return 0.25f * glideMs.get();
}

/** An octave control and one in cents, together in semitones. */
inline float semitonesOf (const Control& octaves, const Control& cents) noexcept
{
    return 12.0f * (float) octaves.getInt() + 0.01f * cents.get();
}
} // namespace corvan
