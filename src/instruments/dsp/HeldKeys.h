#pragma once

#include "instruments/dsp/Waves.h"

#include <array>
#include <span>

namespace corvan
{
/** The keys that are down, in the order they were pressed, and the sustain pedal. */
class HeldKeys
{
public:
    void reset() noexcept { *this = {}; }

    void handle (const juce::MidiMessage& message) noexcept
    {
        if (message.isNoteOnOrOff())
            count = (std::size_t) (std::remove (notes.data(), notes.data() + count, keyOf (message)) - notes.data());

        if (message.isNoteOn())
            notes[count++] = keyOf (message);
        else if (message.isAllNotesOff() || message.isAllSoundOff())
            count = 0;
        else if (message.isSustainPedalOn() || message.isSustainPedalOff())
            pedalDown = message.isSustainPedalOn();
    }

    std::span<const int> getNotes() const noexcept { return { notes.data(), count }; }
    bool isEmpty() const noexcept { return count == 0; }

    /** A key or the pedal is down. */
    bool isSustaining() const noexcept { return count > 0 || pedalDown; }

    /** A note message's number, safe to index by whatever a plug-in has put into it. */
    static int keyOf (const juce::MidiMessage& message) noexcept { return message.getNoteNumber() % numMidiNotes; }

private:
    std::array<int, numMidiNotes> notes {};
    std::size_t count = 0;
    bool pedalDown = false;
};
} // namespace corvan
