#pragma once

#include "support/Relaxed.h"
#include "support/Ring.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
/** Carries the notes of the on-screen and typing keyboards to the audio thread, which must not take their lock. */
class KeyboardFeed : private juce::MidiKeyboardState::Listener
{
public:
    explicit KeyboardFeed (juce::MidiKeyboardState&);
    ~KeyboardFeed() override;

    /** Audio thread. Replaces `midi` with the notes played since the last call. */
    void collect (juce::MidiBuffer& midi) noexcept;

private:
    using Event = std::array<juce::uint8, 3>;

    void handleNoteOn (juce::MidiKeyboardState*, int channel, int note, float velocity) override;
    void handleNoteOff (juce::MidiKeyboardState*, int channel, int note, float velocity) override;
    void push (const juce::MidiMessage&);

    juce::MidiKeyboardState& keyboard;
    Ring<Event, 512> events;
    Relaxed<bool> overflowed;
};

/** Lifts the pedal and ends every note, on all sixteen channels. */
void addAllNotesOff (juce::MidiBuffer&) noexcept;
} // namespace corvan
