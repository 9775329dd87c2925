#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <span>

namespace corvan
{
/** Hands out the voices of a polyphonic instrument and follows its keys and sustain pedal.

    Every note starts on a silent voice. There are twice as many as may play, so that one whose place is taken can fade
    out. A `Voice` has `isActive`, `release`, `fadeOut` and `reset`.
*/
template <typename Voice>
class VoicePool
{
public:
    static constexpr std::size_t polyphony = 24, capacity = 2 * polyphony;

    void reset() noexcept
    {
        for (auto& voice : voices)
            voice.reset();

        keys = {};
        pedalDown = false;
    }

    /** The voice to start for a key that has gone down. */
    Voice& claim (int note) noexcept
    {
        forgetFinished();
        releaseWhere ([note] (const Key& key) { return key.note == note; });

        const auto plays = [] (const Key& key) { return key.state > State::fading; };

        if (std::ranges::count_if (keys, plays) >= (int) polyphony)
            fadeOut (leastMissed (State::released));

        const auto index = leastMissed (State::idle);
        keys[index] = { State::down, note, ++notesStarted };
        return voices[index];
    }

    /** Follows note-offs, the pedal and the messages that end all notes. */
    void handle (const juce::MidiMessage& message) noexcept
    {
        if (message.isNoteOff())
            lift ([note = message.getNoteNumber()] (const Key& key) { return key.note == note; });
        else if (message.isAllNotesOff())
            lift ([] (const Key&) { return true; });
        else if (message.isAllSoundOff())
            silence();
        else if (message.isSustainPedalOn() || message.isSustainPedalOff())
            setSustain (message.isSustainPedalOn(), latched);
    }

    /** A second sustain pedal, worked from the panel. */
    void setLatched (bool shouldLatch) noexcept { setSustain (pedalDown, shouldLatch); }

    /** Fades every voice out and lets the pedal up. */
    void silence() noexcept
    {
        pedalDown = false;

        for (std::size_t i = 0; i < capacity; ++i)
            fadeOut (i);
    }

    /** Good until the next call. */
    std::span<Voice* const> getActive() noexcept
    {
        auto end = active.begin();

        for (auto& voice : voices)
            if (voice.isActive())
                *end++ = &voice;

        return { active.begin(), end };
    }

private:
    /** From the least to the most missed if its voice were taken. */
    enum class State
    {
        idle,
        fading,
        released,
        sustained,
        down
    };

    struct Key
    {
        State state = State::idle;
        int note = -1;
        juce::uint64 order = 0;
    };

    std::size_t leastMissed (State lowest) const noexcept
    {
        const auto rank = [lowest] (const Key& key) { return std::tuple (key.state < lowest, key.state, key.order); };
        return (std::size_t) (std::ranges::min_element (keys, {}, rank) - keys.begin());
    }

    void forgetFinished() noexcept
    {
        for (std::size_t i = 0; i < capacity; ++i)
            if (! voices[i].isActive())
                keys[i] = {};
    }

    void fadeOut (std::size_t index) noexcept
    {
        voices[index].fadeOut();
        keys[index].state = State::fading;
    }

    void setSustain (bool pedal, bool latch) noexcept
    {
        pedalDown = pedal;
        latched = latch;

        if (! pedalDown && ! latched)
            releaseWhere ([] (const Key& key) { return key.state == State::sustained; });
    }

    void lift (auto matches) noexcept
    {
        for (auto& key : keys)
            if (key.state == State::down && matches (key))
                key.state = State::sustained;

        setSustain (pedalDown, latched);
    }

    void releaseWhere (auto matches) noexcept
    {
        for (std::size_t i = 0; i < capacity; ++i)
        {
            if (keys[i].state > State::released && matches (keys[i]))
            {
                voices[i].release();
                keys[i].state = State::released;
            }
        }
    }

    std::array<Voice, capacity> voices;
    std::array<Key, capacity> keys;
    std::array<Voice*, capacity> active {};
    juce::uint64 notesStarted = 0;
    bool pedalDown = false, latched = false;
};
} // namespace corvan
