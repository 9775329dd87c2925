/*
 * Builds the filter and envelope knobs that synthesizer panels have in common and copies their
 * values into a SynthTone. The control structs register their knobs in the given ControlSet when
 * constructed; applyTo and routeLfo then write plain numbers into the tone that a patch carries.
 */
#include "instruments/synths/SynthControls.h"

namespace corvan
{
namespace
{
using Use = EnvelopeControls::Use;

// The caption's first letter ends both names, so a filter DECAY gives "fEnvD" and "FD". Captions
// of one envelope must therefore differ in their first letter, or two knobs would share a name.
ControlSpec stage (Use use, const juce::String& caption, float initial)
{
    const auto letter = caption.substring (0, 1);
    const auto isFilter = use == Use::filter;
    return panel::knob ((isFilter ? "fEnv" : "aEnv") + letter, (isFilter ? "F" : "A") + letter, caption, initial);
}

ControlSpec timed (ControlSpec spec, float shortestMs, float longestMs, const char* formerAttribute = "")
{
    spec.range = { shortestMs, longestMs, 0.0f, panel::lowEndSkew };
    spec.unit = "ms";
    spec.formerAttribute = formerAttribute;
    return spec;
}
} // namespace

FilterControls::FilterControls (ControlSet& set, float cutoffHz, float initialResonance, float envelopeHz)
    : cutoff (set,
              panel::knob ("synthCutoff", "CUTOFF", "CUTOFF", cutoffHz, { 20, 20000, 0, panel::lowEndSkew }, "Hz")),
      resonance (set, panel::knob ("synthRes", "RES", "RESONANCE", initialResonance, { 0, 0.95f })),
      envMod (set, panel::knob ("synthEnvMod", "ENVMOD", "ENV MOD", envelopeHz, { 0, 10000 }, "Hz"))
{
}

void FilterControls::applyTo (SynthTone& tone) const noexcept
{
    tone.cutoffHz = cutoff.get();
    tone.resonance = resonance.get();
    tone.envelopeHz = envMod.get();
}

EnvelopeControls::EnvelopeControls (ControlSet& set, Use use, EnvelopeTimes initial, float longestMs,
                                    const char* formerDecayAttribute)
    : attack (set, timed (stage (use, "ATTACK", initial.attackMs), use == Use::filter ? 1.0f : 2.0f, longestMs)),
      decay (set, timed (stage (use, "DECAY", initial.decayMs), 10.0f, longestMs, formerDecayAttribute)),
      sustain (set, stage (use, "SUSTAIN", initial.sustain)),
      release (set, timed (stage (use, "RELEASE", initial.releaseMs), 10.0f, longestMs))
{
}

void routeLfo (SynthTone& tone, const Control& target, const Control& amount) noexcept
{
    constexpr float widestSemitones = 12.0f, widestOctaves = 3.0f, widestWidth = 0.45f;
    const auto depth = amount.get();

    switch ((LfoTarget) target.getInt())
    {
        // Squared, so that the first quarter of the knob is vibrato and only its end a siren.
        case LfoTarget::pitch: tone.lfoToPitch = widestSemitones * depth * depth; break;
        case LfoTarget::filter: tone.lfoToCutoffOctaves = widestOctaves * depth; break;
        case LfoTarget::pulseWidth: tone.lfoToWidth = widestWidth * depth; break;
    }
}
} // namespace corvan
