#pragma once

#include "instruments/StepClock.h"
#include "instruments/dsp/Waves.h"

namespace corvan
{
/** Turns one step at a time into note-ons and note-offs, and leaves no note hanging. Audio thread only. */
class StepPlayer
{
public:
    /** A velocity for each MIDI note, 0 for those that do not play. */
    using Chord = std::array<juce::uint8, numMidiNotes>;

    /** Takes over from the step before, which must have been run up to this one's offset.
        The chord is struck `strokes` times within the step, each for the share `gate` of its time.
    */
    void play (const Chord&, const StepClock::Step&, double gate, int strokes) noexcept;

    /** Whatever sounds ends at the start of the next run. */
    void cancel() noexcept;

    /** Writes the events that are due before that sample of the block. */
    void runUntil (int endOffset, juce::MidiBuffer&, int channel) noexcept;
    void endBlock (int numSamples) noexcept { blockStart += numSamples; }

private:
    juce::int64 timeOfStroke (double stroke) const noexcept;
    int offsetOf (juce::int64 time) const noexcept { return (int) std::max<juce::int64> (0, time - blockStart); }

    /** Times are in samples since the first block. */
    juce::int64 blockStart = 0, stepStart = 0;

    Chord chord {};
    double strokeSamples = 0.0, strokeGate = 0.0;
    int numStrokes = 0, nextStroke = 0;

    Chord sounding {};
    int soundingChannel = 1;
    std::optional<juce::int64> releaseTime;
};
} // namespace corvan
