/*
 * Turns a held chord and a moving plate into single plucks, which go to the MIDI output and,
 * unless the sound is MIDI only, to the built-in voices. Each block follows the controls, ends all
 * notes if that was asked for, then alternates between events and stretches of sound. A stretch is
 * cut short where a string ends or the next pluck falls due. Key presses, plucks and endings all
 * go through change, which keeps the table of notes in step with the note-ons and note-offs sent.
 */
#include "instruments/synths/StrumPlateEngine.h"

#include "instruments/dsp/MidiSplit.h"
#include "support/Constants.h"

namespace corvan
{
namespace
{
/** A mouse reports its position in leaps. Spacing the strings it has leapt makes a strum of what would be a chord. */
constexpr double pluckSpacingMs = 6.0;

constexpr int noteLengthController = 1;
} // namespace

void StrumPlateEngine::prepare (double newSampleRate, int)
{
    sampleRate = sampleRateOrFallback (newSampleRate);
    voices.prepare (sampleRate);
    samplesToNextPluck = 0;
    allNotesOff();
}

void StrumPlateEngine::allNotesOff() noexcept
{
    voices.silence();
    // Outside a block there is no MIDI output to write to, so the note-offs wait for the next
    // render.
    mustEndAll = true;
}

void StrumPlateEngine::readState (const juce::XmlElement& element)
{
    Instrument::readState (element);
    // Sends the preset just read through the same limits as one chosen on the panel, because it is
    // later cast to StrumSound.
    applySoundPreset (params.spPreset.getInt());
}

void StrumPlateEngine::applySoundPreset (int preset) noexcept
{
    // Snapping also clamps, so 9 becomes 4 and -1 becomes 0.
    params.spPreset.set (params.spPreset.spec.range.snapToLegalValue ((float) preset));
}

void StrumPlateEngine::render (const InstrumentBlock& block) noexcept
{
    Output output { block };
    followControls();

    // The exchange clears the flag as it reads it, so the notes are ended once.
    if (std::exchange (mustEndAll, false))
        endAll (output);

    const auto onEvent = [&] (const juce::MidiMessage& message) { handle (message, output); };
    // The start goes unused, because the output's own position already advances with every
    // stretch.
    const auto onStretch = [&] (int, int count) { play (count, output); };
    renderBetweenEvents (block.midiIn, block.audio.getNumSamples(), onEvent, onStretch);
}

void StrumPlateEngine::followControls() noexcept
{
    const auto chosen = (StrumSound) params.spPreset.getInt();

    // Voices of the old sound are cut before the new patch arrives. The table of notes stays, so
    // the MIDI output still gets its note-offs.
    if (std::exchange (sound, chosen) != chosen)
        voices.silence();

    // MIDI only has no patch, and the voices then keep the last one, unheard.
    if (const auto* patch = patchOf (sound))
        voices.setPatch (*patch);

    // While the power is off the pick follows the plate in silence, or switching on would strum.
    if (octaves != params.spOctave.getInt() || ! params.spPower.isOn())
        tuneStrings();
}

void StrumPlateEngine::tuneStrings() noexcept
{
    octaves = params.spOctave.getInt();
    // The plate's position goes along with the notes, so that a new chord starts with the pick
    // where the plate is now.
    strings.tune (chord.getNotes(), octaves, getPlatePosition());
}

void StrumPlateEngine::handle (const juce::MidiMessage& message, const Output& output) noexcept
{
    if (message.isNoteOnOrOff())
    {
        handleKey (message, output);
    }
    else if (message.isPitchWheel())
    {
        // The wheel's 14-bit value fits the plate's range of 0 to 16383 as it is, and the pluck
        // follows in the next stretch.
        params.spPlate.set ((float) message.getPitchWheelValue());
    }
    else if (message.isControllerOfType (noteLengthController))
    {
        params.spNoteLen.setFromLearned ((float) message.getControllerValue() / 127.0f);
    }
    else if (message.isController())
    {
        // The note-offs go out ahead of the controller message that caused them, which is then
        // passed on like other controllers.
        if (message.isAllNotesOff() || message.isAllSoundOff())
            endAll (output);

        send (message, output);
    }
}

void StrumPlateEngine::handleKey (const juce::MidiMessage& message, const Output& output) noexcept
{
    chord.handle (message);
    tuneStrings();

    if (message.isNoteOn())
        chordVelocity = message.getVelocity();

    const auto key = HeldKeys::keyOf (message);
    // In strum-only mode with the power on, a key only changes the chord. Otherwise it also sounds
    // by itself. A note-off gives false here, which ends the passing through.
    const auto passes = message.isNoteOn() && ! (params.spPower.isOn() && params.spStrumOnly.isOn());
    // The ringing time is carried over, so a string plucked on this note keeps sounding after its
    // key is released.
    change (key, { passes, notes[(std::size_t) key].ringSamples }, output, passes ? chordVelocity : 0);
}

// Each turn renders up to the nearest point of change. With 512 samples left, a pluck due in 288
// and a string ending in 100, the stretches are 100, then 188, and then the next pluck can come.
void StrumPlateEngine::play (int count, Output& output) noexcept
{
    while (count > 0)
    {
        pluckIfDue (output);
        auto stretch = samplesToNextPluck > 0 ? std::min (count, samplesToNextPluck) : count;

        for (const auto& note : notes)
            if (note.ringSamples > 0)
                stretch = std::min (stretch, note.ringSamples);

        // The voices render before the strings are counted down, so a release made below is heard
        // from the following stretch on.
        voices.render (output.block.audio, output.position, stretch);

        // A string ends on the last sample of its length, which is always inside this block.
        const Output last { output.block, output.position + stretch - 1 };

        // No stretch is longer than the shortest ringing time, so the subtraction stops at 0 and
        // never passes it.
        for (int note = 0; note < numMidiNotes; ++note)
            if (const auto state = notes[(std::size_t) note]; state.ringSamples > 0)
                change (note, { state.isPassedThrough, state.ringSamples - stretch }, last);

        samplesToNextPluck = std::max (0, samplesToNextPluck - stretch);
        output.position += stretch;
        count -= stretch;
    }
}

void StrumPlateEngine::pluckIfDue (const Output& output) noexcept
{
    const auto position = getPlatePosition();

    // Plucks at most one string per call. A plate that has leapt over several is caught up with
    // over later stretches, one spacing apart.
    if (samplesToNextPluck > 0 || ! params.spPower.isOn() || strings.hasPickReached (position))
        return;

    const auto note = strings.pluckTowards (position);
    // Plucking a string that still rings starts its length again, and leaves a passed-through key
    // as it was.
    const Note ringing { notes[(std::size_t) note].isPassedThrough, samplesIn (params.spNoteLen.get()) };

    change (note, ringing, output, chordVelocity);
    samplesToNextPluck = samplesIn (pluckSpacingMs);
}

// Compares the state before and after to decide what to send. A strike on a sounding note sends a
// note-off and then a note-on, and a note that falls silent sends only the note-off. A string that
// ends under a passed-through key sends nothing, because the note still sounds. A strike velocity
// of 0 means no strike.
void StrumPlateEngine::change (int note, Note newState, const Output& output, juce::uint8 strikeVelocity) noexcept
{
    const auto before = std::exchange (notes[(std::size_t) note], newState);
    const auto channel = output.block.midiOutChannel;

    if (before.sounds() && (strikeVelocity > 0 || ! newState.sounds()))
        send (juce::MidiMessage::noteOff (channel, note), output);

    if (strikeVelocity > 0)
        send (juce::MidiMessage::noteOn (channel, note, strikeVelocity), output);
}

void StrumPlateEngine::endAll (const Output& output) noexcept
{
    chord.reset();
    // Tuning again after the reset takes the old chord's notes off the plate, which could
    // otherwise still pluck them.
    tuneStrings();

    // With an empty state and no strike, only notes that were sounding get a note-off.
    for (int note = 0; note < numMidiNotes; ++note)
        change (note, {}, output);
}

void StrumPlateEngine::send (const juce::MidiMessage& message, const Output& output) noexcept
{
    output.block.midiOut.addEvent (message, output.position);

    // The MIDI output above gets the message whatever the sound, while the voices stay out of it
    // when they have no patch to play.
    if (sound != StrumSound::midiOnly)
        voices.handle (message);
}
} // namespace corvan
