#pragma once

#include "appearance/widgets/TypingKeys.h"
#include "processor/ViewState.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
/** Plays the computer's keys as notes for a window, at the octave and velocity that all windows share. */
class TypingKeyboard
{
public:
    /** Says whether the key that plays the note in that octave is held. */
    using KeyQuery = std::function<bool (int note, int octave)>;

    TypingKeyboard (ViewState&, juce::MidiKeyboardState&, KeyQuery = isTypingKeyDown);
    ~TypingKeyboard() { releaseAll(); }

    /** False for a key that neither plays nor adjusts, and for any with Ctrl or Alt. A key that repeats plays once. */
    bool keyPressed (const juce::KeyPress&);

    /** For the window's `keyStateChanged`. */
    void releaseLiftedKeys();

    /** For a window that loses the focus, and so will not see the keys go up. */
    void releaseAll();

    /** For a window that has gained the focus: plays the keys that were held down already, which it is not told of.
        True when it played any.
    */
    bool pickUpHeldKeys();

private:
    void release (int note);

    ViewState& view;
    juce::MidiKeyboardState& keyboard;
    const KeyQuery isKeyDown;
    std::set<int> heldNotes;

    JUCE_DECLARE_NON_COPYABLE (TypingKeyboard)
};

inline constexpr int typingChannel = 1;

/** Both stop at the ends of their range. */
void stepTypingOctave (ViewState&, int steps);
void stepTypingVelocity (ViewState&, int steps);

/** The action of a key that steps the shared octave or velocity, then lets its window show the new value. */
std::function<void()> stepTypingOnClick (ViewState&, void (*step) (ViewState&, int), int steps,
                                         std::function<void()> show);

/** Z and X step the octave, C and V the velocity. False for any other key. */
bool adjustTyping (ViewState&, const juce::KeyPress&);
} // namespace corvan
