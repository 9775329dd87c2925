#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** By the scale type that files store. */
juce::StringArray scaleNames();

/** `interval` counts semitones from the scale's root, in any octave. A type out of range is the nearest there is. */
bool isNoteInScale (int scaleType, int interval) noexcept;

/** The nearest MIDI note of the scale, the lower of two that are equally near. */
int nearestNoteInScale (int scaleType, int root, int note) noexcept;
} // namespace corvan
