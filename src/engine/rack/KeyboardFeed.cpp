/*
 * Takes notes from the keyboard state's callbacks and hands them on as MIDI. The callbacks push
 * three-byte messages into a ring, and collect empties that ring into a buffer, with everything at
 * sample 0 of the block. A full ring sets a flag instead, which the next collect answers by ending
 * every note.
 */
#include "engine/rack/KeyboardFeed.h"

namespace corvan
{
KeyboardFeed::KeyboardFeed (juce::MidiKeyboardState& state) : keyboard (state)
{
    keyboard.addListener (this);
}

KeyboardFeed::~KeyboardFeed()
{
    keyboard.removeListener (this);
}

void KeyboardFeed::collect (juce::MidiBuffer& midi) noexcept
{
    midi.clear();

    while (const auto event = events.pop())
        midi.addEvent (event->data(), (int) event->size(), 0);

    // The event that found no room may have been the release of a key.
    if (overflowed.exchange (false))
        addAllNotesOff (midi);
}

void KeyboardFeed::handleNoteOn (juce::MidiKeyboardState*, int channel, int note, float velocity)
{
    push (juce::MidiMessage::noteOn (channel, note, velocity));
}

void KeyboardFeed::handleNoteOff (juce::MidiKeyboardState*, int channel, int note, float)
{
    push (juce::MidiMessage::noteOff (channel, note));
}

void KeyboardFeed::push (const juce::MidiMessage& message)
{
    const auto* bytes = message.getRawData();

    if (! events.push ({ bytes[0], bytes[1], bytes[2] }))
        overflowed = true;
}

void addAllNotesOff (juce::MidiBuffer& midi) noexcept
{
    constexpr int sustainPedal = 64;

    for (int channel = 1; channel <= 16; ++channel)
    {
        // The pedal goes up first, as a held pedal would keep notes sounding after their note-off.
        midi.addEvent (juce::MidiMessage::controllerEvent (channel, sustainPedal, 0), 0);
        midi.addEvent (juce::MidiMessage::allNotesOff (channel), 0);
        midi.addEvent (juce::MidiMessage::allSoundOff (channel), 0);
    }
}
} // namespace corvan
