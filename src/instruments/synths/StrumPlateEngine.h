/*
 * Declares the controls of the strum plate and the engine that plays them. The chord comes from
 * held keys, the strings are tuned to it, and the plate's position decides when the pick crosses
 * one. The table of notes records why each note sounds, since a key and a string can hold the same
 * note at once. The output position travels with the calls made inside a render, so messages land
 * on the right sample.
 */
#pragma once

#include "instruments/Instrument.h"
#include "instruments/PanelSpecs.h"
#include "instruments/dsp/HeldKeys.h"
#include "instruments/synths/PolyVoices.h"
#include "instruments/synths/StrumSounds.h"
#include "instruments/synths/StrumStrings.h"

namespace corvan
{
struct StrumPlateParams : ControlSet
{
    // Gives a control a rack default that differs from its panel default. The note length, for
    // example, is 1056 ms on the panel and 200 ms there.
    static ControlSpec inOldReels (float value, ControlSpec spec)
    {
        return panel::with (spec, &ControlSpec::rackDefault, value);
    }

    /** The engine writes this from controller 1, and `spPlate` from the pitch wheel. */
    Control spNoteLen { *this,
                        inOldReels (200, panel::knob ("spNoteLen", {}, "NOTE LENGTH", 1056, { 20, 1500, 1 }, "ms")) };
    Control spOctave { *this, panel::with (panel::knob ("spOctave", {}, "OCTAVE RANGE", 6, { 1, 8, 1 }),
                                           &ControlSpec::kind, ControlSpec::Kind::integer) };
    Control spStrumOnly { *this, inOldReels (0, panel::toggle ("spStrumOnly", "STRUM ONLY MODE", true)) };
    Control spPower { *this, panel::toggle ("spPower", "POWER", true) };
    // The range is that of a 14-bit pitch wheel, so the engine stores wheel values without
    // scaling.
    Control spPlate { *this, panel::knob ("spPlate", {}, "STRUM PLATE", 0, { 0, 16383 }) };
    // The index is cast to StrumSound, so the names must keep that order, with MIDI only at 0.
    Control spPreset { *this, inOldReels (1, panel::choice ("spPreset", {}, "SOUND", 4,
                                                            { "MIDI Only", "Harp", "Guitar", "Strings", "Vibes" })) };
};

/** Strums the held chord as the plate is swept. Every note it plays also goes to its MIDI output. */
class StrumPlateEngine final : public Instrument
{
public:
    ControlSet& getControls() noexcept override { return params; }

    void prepare (double sampleRate, int maxBlockSize) override;
    void render (const InstrumentBlock&) noexcept override;
    void allNotesOff() noexcept override;
    void readState (const juce::XmlElement&) override;

    /** Any thread. Stores the sound, held to 0..4, which the next block takes up. */
    void applySoundPreset (int preset) noexcept;

    StrumPlateParams params;

private:
    /** A note sounds while its key is passed through or its string rings. */
    struct Note
    {
        bool isPassedThrough = false;
        // Counts down as the block is played. At 0 the string no longer rings.
        int ringSamples = 0;

        bool sounds() const noexcept { return isPassedThrough || ringSamples > 0; }
    };

    // Pairs the block with the sample at which messages are written. It refers to the block, so it
    // must not outlive the render call.
    struct Output
    {
        const InstrumentBlock& block;
        int position = 0;
    };

    void followControls() noexcept;
    void handle (const juce::MidiMessage&, const Output&) noexcept;
    void handleKey (const juce::MidiMessage&, const Output&) noexcept;
    void play (int count, Output&) noexcept;
    void pluckIfDue (const Output&) noexcept;
    void change (int note, Note newState, const Output&, juce::uint8 strikeVelocity = 0) noexcept;
    void endAll (const Output&) noexcept;
    void send (const juce::MidiMessage&, const Output&) noexcept;

    void tuneStrings() noexcept;
    // The position as a proportion of the range, so a wheel value of 8192 gives 8192 / 16383, or
    // about 0.5.
    float getPlatePosition() const noexcept { return params.spPlate.get() / params.spPlate.spec.range.end; }
    // At least one sample, because 0 would mean a string that does not ring or a pluck without
    // spacing. At 48000 samples a second, 6 ms make 288.
    int samplesIn (double ms) const noexcept { return std::max (1, juce::roundToInt (0.001 * ms * sampleRate)); }

    double sampleRate = 1.0;
    PolyVoices voices;
    StrumSound sound = StrumSound::midiOnly;

    HeldKeys chord;
    // The velocity of the latest key pressed. Each pluck uses it, so one hard key makes the whole
    // strum louder.
    juce::uint8 chordVelocity = 0;
    StrumStrings strings;
    // The octave control starts at 1, so the 0 here makes the first block tune the strings.
    int octaves = 0, samplesToNextPluck = 0;

    // Indexed by MIDI note number, with one state that the key and the string of that note share.
    std::array<Note, numMidiNotes> notes;
    // Set by allNotesOff and cleared by the next render, which is able to send the note-offs.
    bool mustEndAll = false;
};
} // namespace corvan
