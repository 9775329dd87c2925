#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <vector>

/** The computer keyboard as a piano: the home row from A is the white keys, and the row above it the black ones. */
namespace corvan
{
/** In octave 4 the A key is note 60. Upper and lower case are alike; any other key has no note. */
std::optional<int> noteForTypingKey (const juce::KeyPress&, int octave);

/** The notes that the keys play in this octave, from the A key up. */
std::vector<int> typingNotesOf (int octave);

/** Whether the key that plays this note in this octave is down. Keys are seen only while a window of the program has
    the focus, so release held notes when it is lost.
*/
bool isTypingKeyDown (int note, int octave);
} // namespace corvan
