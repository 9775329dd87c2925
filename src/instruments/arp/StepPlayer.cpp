/*
 * Plays a step's chord as evenly spaced strokes, writing each stroke's note-offs before the next
 * one's note-ons. play() sets up the step, runUntil() writes what is due, and a release still to
 * come carries over into later blocks.
 */
#include "instruments/arp/StepPlayer.h"

namespace corvan
{
void StepPlayer::play (const Chord& newChord, const StepClock::Step& step, double gate, int strokes) noexcept
{
    chord = newChord;
    stepStart = blockStart + step.offset;
    strokeSamples = step.lengthSamples / strokes;
    strokeGate = gate;
    numStrokes = strokes;
    nextStroke = 0;

    if (releaseTime)
        releaseTime = std::min (*releaseTime, stepStart);
}

void StepPlayer::cancel() noexcept
{
    numStrokes = 0;

    if (releaseTime)
        releaseTime = blockStart;
}

juce::int64 StepPlayer::timeOfStroke (double stroke) const noexcept
{
    return stepStart + std::llround (stroke * strokeSamples);
}

void StepPlayer::runUntil (int endOffset, juce::MidiBuffer& midi, int channel) noexcept
{
    const auto end = blockStart + endOffset;

    for (;;)
    {
        if (releaseTime && *releaseTime < end)
        {
            // The note-offs need the chord and channel that were struck, as both may have changed
            // since.
            for (auto note = 0; note < numMidiNotes; ++note)
                if (sounding[(size_t) note] > 0)
                    midi.addEvent (juce::MidiMessage::noteOff (soundingChannel, note), offsetOf (*releaseTime));

            releaseTime.reset();
        }

        const auto strokeTime = timeOfStroke (nextStroke);

        if (releaseTime || nextStroke >= numStrokes || strokeTime >= end)
            return;

        for (auto note = 0; note < numMidiNotes; ++note)
            if (const auto velocity = chord[(size_t) note]; velocity > 0)
                midi.addEvent (juce::MidiMessage::noteOn (channel, note, velocity), offsetOf (strokeTime));

        sounding = chord;
        soundingChannel = channel;
        // With strokes of 2000 samples and a gate of 0.5, the first ends 1000 samples into the
        // step; a gate of 0 still leaves one sample.
        releaseTime = std::max (strokeTime + 1, timeOfStroke (nextStroke++ + strokeGate));
    }
}
} // namespace corvan
