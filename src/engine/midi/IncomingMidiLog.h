#pragma once

#include "engine/midi/MidiLearnKey.h"
#include "support/Relaxed.h"

#include <array>

namespace corvan
{
struct IncomingMidiEvent
{
    MidiLearnKey key = noMidiLearnKey;
    std::uint8_t value = 0;

    /** A mapping or MIDI learn kept it from the instruments. */
    bool blocked = false;
};

/** The latest controllers, notes and bends that came in, for the MIDI map window to show. */
class IncomingMidiLog
{
public:
    static constexpr unsigned capacity = 32;

    /** Audio thread. */
    void recordIncomingMidiEvent (LearnableMessage message, bool blocked) noexcept
    {
        const auto count = incomingMidiCount.load (std::memory_order_relaxed);
        incomingMidi[count % capacity] = { message.key, (std::uint8_t) message.value, blocked };
        incomingMidiCount.store (count + 1, std::memory_order_release);
    }

    /** Any thread. How many events there have ever been; it wraps round. */
    unsigned getCount() const noexcept { return incomingMidiCount.load (std::memory_order_acquire); }

    /** Any thread. Events count from 0, so the newest is `getCount() - 1`. Only the last `capacity` are kept. */
    IncomingMidiEvent getEvent (unsigned number) const noexcept { return incomingMidi[number % capacity]; }

private:
    std::array<Relaxed<IncomingMidiEvent>, capacity> incomingMidi;
    std::atomic<unsigned> incomingMidiCount { 0 };
};
} // namespace corvan
