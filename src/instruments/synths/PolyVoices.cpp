/*
 * Turns MIDI into voices: a note-on claims a voice and starts it, the pitch wheel bends through
 * the shared core, and the pool takes the other messages.
 */
#include "instruments/synths/PolyVoices.h"

namespace corvan
{
void PolyVoices::prepare (double sampleRate) noexcept
{
    core.prepare (sampleRate);
    pool.reset();
    lastNote.reset();
}

void PolyVoices::handle (const juce::MidiMessage& message) noexcept
{
    if (message.isNoteOn())
    {
        const auto note = (float) message.getNoteNumber();
        auto& voice = pool.claim (message.getNoteNumber());

        // All voices share one last note, so the notes of a chord each glide from the one struck
        // before.
        voice.start (note, lastNote.value_or (note), message.getFloatVelocity(), core.getSampleRate());
        lastNote = note;
    }
    else if (message.isPitchWheel())
    {
        core.setBend (bendSemitonesOf (message));
    }
    else
    {
        pool.handle (message);
    }
}
} // namespace corvan
