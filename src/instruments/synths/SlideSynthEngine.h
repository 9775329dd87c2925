#pragma once

#include "instruments/Instrument.h"
#include "instruments/dsp/HeldKeys.h"
#include "instruments/synths/SynthControls.h"
#include "instruments/synths/SynthCore.h"

namespace corvan
{
struct SlideSynthParams : ControlSet
{
    static juce::StringArray waveNames() { return { "Sine", "Sawtooth", "Square" }; }

    /** Loading a sound must not move the player's hand. */
    static ControlSpec notInPresets (ControlSpec spec) { return panel::with (spec, &ControlSpec::presetAttribute, ""); }

    Control masterVol { *this, panel::knob ("masterVol", "VOL", "MASTER", 1) };
    Control slidePitch { *this, notInPresets (panel::knob ("slidePitch", "SLIDE", "SLIDE", 60, { 36, 84 })) };
    Control globalOctave { *this, panel::octaves ("globalOctave", "OCTAVE", "OCTAVE", 1, 3) };

    Control waveShape { *this, panel::choice ("waveShape", "WAVE1", "WAVE 1", 0, waveNames()) };
    Control osc2Wave { *this, panel::choice ("osc2Wave", "WAVE2", "WAVE 2", 0, waveNames()) };
    Control osc1Mix { *this, panel::knob ("osc1Mix", "MIX1", "LEVEL 1", 1) };
    Control osc2Mix { *this, panel::knob ("osc2Mix", "MIX2", "LEVEL 2", 0.3f) };
    Control osc2Tune { *this, panel::knob ("osc2Tune", "TUNE2", "TUNE 2", 12, { -24, 24, 1 }, "st") };
    Control osc2Fine { *this, panel::cents ("osc2Fine", "FINE2", "FINE 2") };

    /** While it is on, MIDI neither opens nor closes the gate. */
    Control gateLatch { *this, notInPresets (panel::toggle ("gateLatch", "LATCH", false)) };

    Control filterType { *this, panel::choice ("filterType", "FILTTYPE", "TYPE", 0,
                                               { "Low Pass", "High Pass", "Band Pass" }) };
    FilterControls filter { *this, 2000, 0.1f, 0 };
    EnvelopeControls filterEnvelope { *this, EnvelopeControls::Use::filter, { 5, 500, 1, 500 }, 2000 };
    EnvelopeControls ampEnvelope { *this, EnvelopeControls::Use::amp, { 407, 500, 1, 1100 }, 2000 };

    Control lfoRate { *this, panel::knob ("lfoRate", "LFORATE", "VIB RATE", 6, { 1, 20 }, "Hz") };
    Control lfoAmt { *this, panel::knob ("lfoAmt", "LFOAMT", "VIB DEPTH", 0, { 0, 2 }) };
    Control lfoDelay { *this, panel::knob ("lfoDelay", "LFODELAY", "VIB DELAY", 0, { 0, 2000 }, "ms") };
    Control lfoAttack { *this, panel::knob ("lfoAttack", "LFOATTACK", "VIB ATTACK", 0, { 0, 2000 }, "ms") };

    /** Kept for the editors, which act on them; reels store neither. */
    Control autoGate { *this,
                       panel::with (panel::toggle ({}, "TOUCH", false), &ControlSpec::presetAttribute, "autoGate") };
    Control lightsOn { *this, panel::toggle ({}, "LIGHTS", true) };
};

/** One voice whose pitch comes from a slide. Keys only open and close its gate. */
class SlideSynthEngine final : public Instrument
{
public:
    ControlSet& getControls() noexcept override { return params; }

    void prepare (double sampleRate, int maxBlockSize) override;
    void render (const InstrumentBlock&) noexcept override;
    void allNotesOff() noexcept override;

    /** Any thread. The next block carries out the last request made. Opening an open gate restarts the attacks. */
    void gateOn() noexcept { gateRequest = GateRequest::open; }
    void gateOff() noexcept { gateRequest = GateRequest::close; }

    SlideSynthParams params;

private:
    enum class GateRequest
    {
        none,
        open,
        close
    };

    void handle (const juce::MidiMessage&) noexcept;
    void followKeys (const juce::MidiMessage&) noexcept;
    void openGate() noexcept;
    float getNote() const noexcept;

    SynthCore core;
    SynthVoice voice;
    HeldKeys keys;
    float bendSemitones = 0.0f, modWheel = 0.0f;
    Relaxed<GateRequest> gateRequest { GateRequest::none };
};
} // namespace corvan
