#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

namespace corvan::demo
{
inline constexpr double tempoBpm = 108.0;

/** Some bars of one player's music. */
struct Phrase
{
    /** From 0. */
    int firstBar = 0;

    /** A character for each sixteenth: "X", "x" and "o" strike hard, normally and softly, "-" holds and "." rests.
        Blanks only part the bars.
    */
    const char* rhythm = "";

    /** What each stroke plays, round and round: a note such as "F#4", a drum by its caption, "chord" for the chord
        in force, or "1" to "4" for one of its notes from the bottom up.
    */
    const char* notes = "";

    int times = 1;
};

struct Score
{
    std::span<const Phrase> phrases;

    /** For each half bar, the chord's notes parted by blanks. */
    std::span<const char* const> chords;

    int transposeSemitones = 0;

    /** Timed in samples, with a little swing. */
    juce::MidiBuffer toMidi (double sampleRate) const;
};
} // namespace corvan::demo
