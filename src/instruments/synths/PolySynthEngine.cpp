/*
 * Turns the controls of a polyphonic synthesizer into a patch once per block and lets the shared
 * voices play it between MIDI events. The tone, with its cross-modulation amounts, is built first
 * and then placed in the patch. The mode of oscillator B is a four-way view of two stored
 * switches, packed into bits for the panel and for MIDI learn, so learned values for it are caught
 * before they reach the base class.
 */
#include "instruments/synths/PolySynthEngine.h"

#include "instruments/dsp/MidiSplit.h"

namespace corvan
{
namespace
{
constexpr float outputGain = 0.12f;
// These are the depths at a control value of 1. A swing of 0.45 around a width of 0.5 runs from
// 0.05 to 0.95, the same limits as the width knobs.
constexpr float widestCutoffOctaves = 3.0f, widestWidth = 0.45f;

/** Brings middle C down to about 2 Hz. */
constexpr float lowFrequencySemitones = -84.0f;

// The bits of an index into the mode names: 0 is normal, 1 slow, 2 without keyboard, and 1 | 2 = 3
// is both.
constexpr int lowFrequencyBit = 1, keyboardOffBit = 2;

SynthTone toneOf (const PolySynthParams& params) noexcept
{
    const auto isBSlow = params.osc2LfoMode.isOn();
    // The fine tuning is in cents, so 50 of them add 0.5 semitones.
    const auto pitchB = semitonesOf (params.osc2Octave, params.globalTune) + 0.01f * params.osc2Fine.get();

    // A slow oscillator B only modulates: in the mix its edges would be clicks.
    SynthTone tone { .gain = outputGain * params.masterVol.get(),
                     .velocitySense = params.velSens.get(),
                     .pitchA = semitonesOf (params.osc1Octave, params.globalTune),
                     .widthA = params.osc1PW.get(),
                     .levelA = params.osc1Mix.get(),
                     .pitchB = pitchB + (isBSlow ? lowFrequencySemitones : 0.0f),
                     .widthB = params.osc2PW.get(),
                     .levelB = isBSlow ? 0.0f : params.osc2Mix.get(),
                     .noise = params.noiseMix.get(),
                     .keyTracking = params.filterKeyTrack.get(),
                     .envelopeToPitchA = params.polyModFEnvFreqA.get(),
                     .oscBToPitchA = params.polyModOscBFreqA.get(),
                     .oscBToCutoffOctaves = widestCutoffOctaves * params.polyModOscBFilter.get(),
                     .oscBToWidthA = widestWidth * params.polyModOscBPW.get() };

    params.filter.applyTo (tone);
    routeLfo (tone, params.lfoTarget, params.lfoAmt);
    return tone;
}

SynthPatch patchOf (const PolySynthParams& params) noexcept
{
    return { .waveA = (Waveform) params.osc1Wave.getInt(),
             .waveB = (Waveform) params.osc2Wave.getInt(),
             .syncsBToA = params.syncMode.isOn(),
             .oscBFollowsKeys = params.osc2KeyTrack.isOn(),
             .tone = toneOf (params),
             .filterEnvelope = params.filterEnvelope.get(),
             .ampEnvelope = params.ampEnvelope.get(),
             .glideMs = glideTimeConstantOf (params.glide),
             .lfoShape = (LfoShape) params.lfoWave.getInt(),
             .lfoHz = params.lfoRate.get() };
}
} // namespace

// The first argument is empty because the mode has no attribute of its own, only the two flags.
// The order of the names must match the bit values above.
const ControlSpec PolySynthParams::oscBModeSpec =
    panel::choice ({}, "O2MODE", "OSC B MODE", 0, { "Normal", "LO Freq", "KBD Off", "LO Freq + KBD Off" });

// Starting from a choice gives the two states their own texts. Changing the kind then makes a
// toggle of it, which patchOf reads with isOn.
ControlSpec PolySynthParams::syncSpec()
{
    auto spec = panel::choice ("syncMode", "SYNC", "HARD SYNC", 0, { "Off", "Sync Osc A" });
    spec.kind = ControlSpec::Kind::toggle;
    return spec;
}

// The panel's default is a pulse, but the defaults for presets and racks are a sawtooth, so the
// three must not be merged into one.
ControlSpec PolySynthParams::waveBSpec()
{
    auto spec = panel::choice ("osc2Wave", "O2WAVE", "WAVE B", (int) Waveform::pulse, waveNames());
    spec.presetDefault = spec.rackDefault = (float) Waveform::sawtooth;
    return spec;
}

// Keyboard tracking counts inverted: the bit is set while it is off. A slow oscillator without
// tracking gives 1 | 2 = 3.
int PolySynthParams::getOscBMode() const noexcept
{
    return (osc2LfoMode.isOn() ? lowFrequencyBit : 0) | (osc2KeyTrack.isOn() ? 0 : keyboardOffBit);
}

// Undoes getOscBMode. Mode 2 switches the slow range off and tracking off, and bits above the
// lowest two are ignored.
void PolySynthParams::setOscBMode (int mode) noexcept
{
    osc2LfoMode.set ((mode & lowFrequencyBit) != 0 ? 1.0f : 0.0f);
    osc2KeyTrack.set ((mode & keyboardOffBit) != 0 ? 0.0f : 1.0f);
}

void PolySynthEngine::render (const InstrumentBlock& block) noexcept
{
    // The patch is set before the events are handled, so a note that starts in this block already
    // has the current sound.
    voices.setPatch (patchOf (params));

    const auto onEvent = [this] (const juce::MidiMessage& message) { voices.handle (message); };
    const auto play = [&] (int start, int count) { voices.render (block.audio, start, count); };
    renderBetweenEvents (block.midiIn, block.audio.getNumSamples(), onEvent, play);
}

void PolySynthEngine::applyLearnedValue (juce::StringRef learnId, float proportion) noexcept
{
    // No control in the set carries this learn id, so the base class is not asked for it. On a
    // range of 0 to 3, a proportion of 0.4 gives 1.2, and the cast drops the fraction to leave
    // mode 1.
    if (const auto& mode = PolySynthParams::oscBModeSpec; mode.learnId == learnId)
        params.setOscBMode ((int) mode.range.convertFrom0to1 (proportion));
    else
        Instrument::applyLearnedValue (learnId, proportion);
}
} // namespace corvan
