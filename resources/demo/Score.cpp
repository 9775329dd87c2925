/*
 * Turns phrases written as text into MIDI events timed in samples. Each pattern is repeated,
 * stripped of blanks and walked one character per sixteenth; a stroke takes the next word of the
 * notes, which becomes note names and then key numbers. All phrases write into one buffer.
 */
#include "Score.h"

#include "instruments/rhythm/Drums.h"

namespace corvan::demo
{
namespace
{
constexpr int stepsPerBar = 16, stepsPerChord = 8;
constexpr double stepSeconds = 60.0 / tempoBpm / 4.0;

/** In steps: how late every second sixteenth falls, and how much sooner than written a key is let go. */
constexpr double swing = 0.14, breath = 0.15;

constexpr int midiChannel = 1;

// Only odd steps are late: step 1 falls at 1.14 steps, about 0.158 s at 108 beats a minute.
double secondsAt (int step) noexcept
{
    return (step + swing * (step % 2)) * stepSeconds;
}

juce::uint8 velocityOf (juce::juce_wchar stroke) noexcept
{
    return stroke == 'X' ? 112 : (stroke == 'x' ? 90 : 52);
}

int noteNamed (const juce::String& name)
{
    for (const auto& drum : drums)
        if (name == drum.caption)
            return drum.midiNote;

    // "F#4" gives 12 * 5 = 60 for the octave, 5 for F's place in the string and 1 for the sharp:
    // 66. The dots fill the black keys' places, so a letter's index is its semitone.
    const auto accidental = name[1] == '#' ? 1 : (name[1] == 'b' ? -1 : 0);
    const auto octave = name.getLastCharacters (1).getIntValue();
    return 12 * (octave + 1) + juce::String ("C.D.EF.G.A.B").indexOfChar (name[0]) + accidental;
}

juce::StringArray wordsOf (const char* text)
{
    auto words = juce::StringArray::fromTokens (text, false);
    words.removeEmptyStrings();
    return words;
}

juce::StringArray namesOf (const juce::String& word, const char* chord)
{
    const auto chordNotes = wordsOf (chord);

    if (word == "chord")
        return chordNotes;

    return word.containsOnly ("1234") ? chordNotes[word.getIntValue() - 1] : word;
}
} // namespace

juce::MidiBuffer Score::toMidi (double sampleRate) const
{
    juce::MidiBuffer midi;

    for (const auto& phrase : phrases)
    {
        const auto rhythm = juce::String::repeatedString (phrase.rhythm, phrase.times).removeCharacters (" ");
        const auto words = wordsOf (phrase.notes);

        for (int i = 0, strokes = 0; i < rhythm.length(); ++i)
        {
            if (rhythm[i] == '.' || rhythm[i] == '-')
                continue;

            const auto step = phrase.firstBar * stepsPerBar + i;
            const auto length = 1 + rhythm.substring (i + 1).initialSectionContainingOnly ("-").length();
            // Past the end of the table the last chord stays in force. The table needs at least
            // one entry, as size() - 1 is unsigned.
            const auto* chord = chords[std::min ((std::size_t) (step / stepsPerChord), chords.size() - 1)];

            // Rests and holds don't advance the count, so words pair with struck characters only.
            for (const auto& name : namesOf (words[strokes++ % words.size()], chord))
            {
                const auto note = noteNamed (name) + transposeSemitones;
                midi.addEvent (juce::MidiMessage::noteOn (midiChannel, note, velocityOf (rhythm[i])),
                               (int) (secondsAt (step) * sampleRate));
                // Letting go early frees the key for a stroke on the very next step: length 3 from
                // step 0 ends at 3.14 - 0.15 = 2.99 steps.
                midi.addEvent (juce::MidiMessage::noteOff (midiChannel, note),
                               (int) ((secondsAt (step + length) - breath * stepSeconds) * sampleRate));
            }
        }
    }

    return midi;
}
} // namespace corvan::demo
