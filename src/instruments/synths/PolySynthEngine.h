/*
 * Declares the controls of the polyphonic synthesizer and an engine that owns them together with
 * its voices. The engine passes preparing and silencing straight on to the voices, while rendering
 * first converts the controls into a patch. Most controls map to one value of that patch, but the
 * two switches of oscillator B are also offered as a single mode, with its own spec and
 * conversions.
 */
#pragma once

#include "instruments/Instrument.h"
#include "instruments/synths/PolyVoices.h"
#include "instruments/synths/SynthControls.h"

namespace corvan
{
struct PolySynthParams : ControlSet
{
    // Both wave controls are cast from their index to Waveform, so the order here must follow that
    // enumeration.
    static juce::StringArray waveNames() { return { "Sawtooth", "Pulse", "Triangle", "Sine" }; }
    // The specs that need more than one step are built in static functions, because the member
    // initialisers below call them before the object is complete.
    static ControlSpec syncSpec();
    static ControlSpec waveBSpec();

    /** OSC B MODE is one choice on the panel and for MIDI learn, but two flags in files. */
    static const ControlSpec oscBModeSpec;
    int getOscBMode() const noexcept;
    void setOscBMode (int) noexcept;

    // Shifts both oscillators alike, as it goes into the pitch of each.
    Control globalTune { *this, panel::cents ("globalTune", "TUNE", "TUNE") };
    // Multiplies the fixed output gain of 0.12, so the top of the range gives 0.24.
    Control masterVol { *this, panel::knob ("masterVol", "VOL", "MASTER", 1, { 0, 2 }) };
    Control glide { *this, panel::knob ("glide", "GLIDE", "GLIDE", 0, { 0, 1000 }, "ms") };
    Control velSens { *this, panel::knob ("velSens", "VEL", "VELOCITY", 0.5f) };

    // This amount and the next are semitones and go into the tone unchanged. The two after them
    // are proportions that toneOf scales, so 0.5 on the filter amount means 1.5 octaves.
    Control polyModFEnvFreqA { *this, panel::knob ("polyModFEnvFreqA", "PMOD_FA", "ENV > FRQ", 0, { 0, 24 }, "st") };
    Control polyModOscBFreqA { *this, panel::knob ("polyModOscBFreqA", "PMOD_OA", "OSC > FRQ", 0, { 0, 24 }, "st") };
    Control polyModOscBFilter { *this, panel::knob ("polyModOscBFilter", "PMOD_F", "OSC > FLT", 0) };
    Control polyModOscBPW { *this, panel::knob ("polyModOscBPW", "PMOD_PW", "OSC > PW", 0) };

    Control osc1Octave { *this, panel::octaves ("osc1Octave", "O1OCT", "OCTAVE A", 0, 2) };
    Control osc1Wave { *this, panel::choice ("osc1Wave", "O1WAVE", "WAVE A", 0, waveNames()) };
    // The ends stop short of 0 and 1, where a pulse would never change level and so make no sound.
    Control osc1PW { *this, panel::knob ("osc1PW", "O1PW", "WIDTH A", 0.5f, { 0.05f, 0.95f }) };
    Control osc1Mix { *this, panel::knob ("osc1Mix", "O1MIX", "LEVEL A", 1) };
    Control syncMode { *this, syncSpec() };

    // This switch and the next together store the mode of oscillator B. Their defaults, off and
    // on, make mode 0.
    Control osc2LfoMode { *this, panel::toggle ("osc2LfoMode", "LO Freq", false) };
    Control osc2KeyTrack { *this, panel::toggle ("osc2KeyTrack", "KBD", true) };
    Control osc2Octave { *this, panel::octaves ("osc2Octave", "O2OCT", "OCTAVE B", 0, 2) };
    Control osc2Wave { *this, waveBSpec() };
    Control osc2Fine { *this, panel::cents ("osc2Fine", "O2FINE", "FINE") };
    Control osc2PW { *this, panel::knob ("osc2PW", "O2PW", "WIDTH B", 0.5f, { 0.05f, 0.95f }) };
    // Has no effect while oscillator B is slow, because toneOf then sets its level to 0. Its
    // modulation amounts still apply.
    Control osc2Mix { *this, panel::knob ("osc2Mix", "O2MIX", "LEVEL B", 1) };
    Control noiseMix { *this, panel::knob ("noiseMix", "NOISE", "NOISE", 0) };

    FilterControls filter { *this, 1000, 0.5f, 4000 };
    Control filterKeyTrack { *this, panel::knob ("filterKeyTrack", "TRACK", "KEY TRACK", 0.5f) };
    EnvelopeControls filterEnvelope { *this, EnvelopeControls::Use::filter, { 5, 500, 0.2f, 500 }, 5000 };
    EnvelopeControls ampEnvelope { *this, EnvelopeControls::Use::amp, { 5, 500, 1, 500 }, 5000 };

    // The index is cast to LfoShape, whose order these names must follow. It differs from the
    // order of the oscillator waves.
    Control lfoWave { *this, panel::choice ("lfoWave", "LFOWAVE", "LFO WAVE", 0,
                                            { "Triangle", "Sawtooth", "Square", "Sine" }) };
    // The range gives start, end, an interval of 0 for a continuous value, and a skew that spreads
    // the rates unevenly over the knob.
    Control lfoRate { *this, panel::knob ("lfoRate", "LFORATE", "RATE", 5, { 0.01f, 50, 0, panel::lowEndSkew }, "Hz") };
    Control lfoAmt { *this, panel::knob ("lfoAmt", "LFOAMT", "AMOUNT", 0) };
    Control lfoTarget { *this, panel::choice ("lfoTarget", "LFOTARGET", "LFO TARGET", 0,
                                              { "Pitch", "Filter", "Pulse Width" }) };
};

/** 24 voices, in which the filter envelope and oscillator B can modulate oscillator A and the filter. */
class PolySynthEngine final : public Instrument
{
public:
    ControlSet& getControls() noexcept override { return params; }

    // The block size goes unused, since the voices are told the number of samples with each
    // render.
    void prepare (double sampleRate, int) override { voices.prepare (sampleRate); }
    void render (const InstrumentBlock&) noexcept override;
    void allNotesOff() noexcept override { voices.silence(); }
    void applyLearnedValue (juce::StringRef learnId, float proportion) noexcept override;

    PolySynthParams params;

private:
    // Holds everything that lasts from one block to the next apart from the controls: sounding
    // notes, bend and the last note.
    PolyVoices voices;
};
} // namespace corvan
