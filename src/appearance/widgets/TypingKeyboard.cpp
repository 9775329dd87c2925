/*
 * Turns typed keys into note-ons and note-offs on a keyboard state. heldNotes holds what is
 * sounding: a note goes in together with its note-on and leaves through release, which sends the
 * note-off. Octave and velocity are read from the shared view at each call, so a step made
 * elsewhere counts from the next key on. A key that plays no note is offered to adjustTyping.
 */
#include "appearance/widgets/TypingKeyboard.h"

namespace corvan
{
TypingKeyboard::TypingKeyboard (ViewState& shared, juce::MidiKeyboardState& toPlay, KeyQuery query)
    : view (shared),
      keyboard (toPlay),
      isKeyDown (std::move (query))
{
}

bool TypingKeyboard::keyPressed (const juce::KeyPress& key)
{
    if (key.getModifiers().isCtrlDown() || key.getModifiers().isAltDown())
        return false;

    const auto note = noteForTypingKey (key, view.typingOctave);

    if (! note)
        return adjustTyping (view, key);

    // insert reports false for a note already in the set, which is how a repeating key is kept
    // from sounding again.
    if (heldNotes.insert (*note).second)
        keyboard.noteOn (typingChannel, *note, view.typingVelocity);

    return true;
}

void TypingKeyboard::releaseLiftedKeys()
{
    // Walks a copy, because release erases from heldNotes. Notes are judged by the current octave:
    // note 72, held with K in octave 4, is looked up as the A key once the octave is 5, and so is
    // released unless A is down.
    for (const auto note : std::set (heldNotes))
        if (! isKeyDown (note, view.typingOctave))
            release (note);
}

void TypingKeyboard::releaseAll()
{
    while (! heldNotes.empty())
        release (*heldNotes.begin());
}

bool TypingKeyboard::pickUpHeldKeys()
{
    auto pickedUp = false;

    for (const auto note : typingNotesOf (view.typingOctave))
    {
        // The key is asked about first, so that a note whose key is up never enters heldNotes.
        if (isKeyDown (note, view.typingOctave) && heldNotes.insert (note).second)
        {
            keyboard.noteOn (typingChannel, note, view.typingVelocity);
            pickedUp = true;
        }
    }

    return pickedUp;
}

void TypingKeyboard::release (int note)
{
    heldNotes.erase (note);
    keyboard.noteOff (typingChannel, note, 0.0f);
}

void stepTypingOctave (ViewState& view, int steps)
{
    constexpr int highestOctave = 8;
    // Octave 8 starts at note 108 and its top key plays 125; octave 9 would run past 127, the last
    // MIDI note.
    view.typingOctave = juce::jlimit (0, highestOctave, view.typingOctave + steps);
}

void stepTypingVelocity (ViewState& view, int steps)
{
    constexpr auto step = 0.1f;
    // The floor is one step and not zero, since MIDI reads a note-on of velocity 0 as a note-off.
    view.typingVelocity = juce::jlimit (step, 1.0f, view.typingVelocity + step * (float) steps);
}

std::function<void()> stepTypingOnClick (ViewState& view, void (*step) (ViewState&, int), int steps,
                                         std::function<void()> show)
{
    // The view is held by reference, so it must outlive the returned function.
    return [&view, step, steps, show]
    {
        step (view, steps);
        show();
    };
}

bool adjustTyping (ViewState& view, const juce::KeyPress& key)
{
    switch (key.getKeyCode())
    {
        case 'z':
        case 'Z': stepTypingOctave (view, -1); return true;
        case 'x':
        case 'X': stepTypingOctave (view, 1); return true;
        case 'c':
        case 'C': stepTypingVelocity (view, -1); return true;
        case 'v':
        case 'V': stepTypingVelocity (view, 1); return true;
        default: return false;
    }
}
} // namespace corvan
