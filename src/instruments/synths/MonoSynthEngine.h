/*
 * Declares the controls of a synthesizer with one voice and the engine that plays them. Each
 * control is given its set as it is constructed, and the engine hands that set out through
 * getControls. Rendering reads the values into a patch, while MIDI messages steer the voice
 * through the held keys.
 */
#pragma once

#include "instruments/Instrument.h"
#include "instruments/dsp/HeldKeys.h"
#include "instruments/synths/SynthControls.h"
#include "instruments/synths/SynthCore.h"

namespace corvan
{
struct MonoSynthParams : ControlSet
{
    // The choice index is cast straight to Waveform, so these names must keep the order of that
    // enumeration's values.
    static juce::StringArray waveNames() { return { "Sawtooth", "Square", "Triangle" }; }

    Control globalOctave { *this, panel::octaves ("globalOctave", "OCTAVE", "OCTAVE", 0, 3) };
    Control globalTune { *this, panel::cents ("globalTune", "TUNE", "TUNE") };

    Control osc1Wave { *this, panel::with (panel::choice ("osc1Wave", "WAVE1", "WAVE 1", 0, waveNames()),
                                           &ControlSpec::formerAttribute, "synthWave") };
    Control osc2Wave { *this, panel::choice ("osc2Wave", "WAVE2", "WAVE 2", 1, waveNames()) };
    Control osc2Tune { *this, panel::knob ("osc2Tune", "TUNE2", "TUNE 2", -12, { -24, 24 }, "st") };
    Control osc1Mix { *this, panel::knob ("osc1Mix", "MIX1", "LEVEL 1", 1) };
    Control osc2Mix { *this, panel::knob ("osc2Mix", "MIX2", "LEVEL 2", 0.5f) };
    Control noiseMix { *this, panel::knob ("noiseMix", "NOISE", "NOISE", 0) };
    Control synthGlide { *this, panel::knob ("synthGlide", "GLIDE", "GLIDE", 50, { 0, 1000 }, "ms") };

    FilterControls filter { *this, 1000, 0.5f, 4000 };
    EnvelopeControls filterEnvelope { *this, EnvelopeControls::Use::filter, { 5, 500, 0.2f, 500 }, 5000, "synthDecay" };
    EnvelopeControls ampEnvelope { *this, EnvelopeControls::Use::amp, { 5, 500, 1, 500 }, 5000 };

    Control lfoRate { *this, panel::knob ("lfoRate", "LFORATE", "RATE", 5, { 0.1f, 50 }, "Hz") };
    Control lfoAmt { *this, panel::knob ("lfoAmt", "LFOAMT", "AMOUNT", 0) };
    // The poly synthesizer's list starts with the same two entries, and both engines hand this
    // control to routeLfo, so shared entries need equal positions.
    Control lfoTarget { *this, panel::choice ("lfoTarget", "LFOTARGET", "TARGET", 0, { "Pitch", "Filter" }) };
};

/** One voice that plays the newest key, and slurs back to an older one that is still held. */
class MonoSynthEngine final : public Instrument
{
public:
    ControlSet& getControls() noexcept override { return params; }

    void prepare (double sampleRate, int maxBlockSize) override;
    void render (const InstrumentBlock&) noexcept override;
    void allNotesOff() noexcept override;

    MonoSynthParams params;

private:
    void handle (const juce::MidiMessage&) noexcept;
    // Receives what is neither a pitch wheel nor an all-sound-off message, and decides whether the
    // voice starts, glides or is released.
    void followKeys (const juce::MidiMessage&) noexcept;

    // The core takes the patch, the bend and the sample rate, the voice takes the note. A render
    // needs both.
    SynthCore core;
    SynthVoice voice;
    HeldKeys keys;
    // Empty from prepare until the first note, which tells that note that there is nothing to
    // glide from.
    std::optional<float> lastNote;
};
} // namespace corvan
