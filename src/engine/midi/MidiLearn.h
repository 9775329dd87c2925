#pragma once

#include "engine/midi/MidiMap.h"
#include "support/Relaxed.h"

#include <juce_events/juce_events.h>

namespace corvan
{
/** Binds a control to whichever controller the user moves next. Message thread, unless stated. */
class MidiLearn : private juce::Timer
{
public:
    enum class Answer
    {
        cancel = 0,
        replace = 1,
        keepBoth = 2
    };

    explicit MidiLearn (MidiMap&);
    ~MidiLearn() override { stopTimer(); }

    /** Asks the user about a key that drives other targets already, and answers through `resolveMidiLearnConflict`.
        Without it, the new target replaces them.
    */
    std::function<void (MidiLearnKey, const juce::String& target, const juce::StringArray& currentTargets)>
        onMidiLearnConflict;

    void armMidiLearn (const juce::String& target);
    void disarmMidiLearn();

    /** Any thread. */
    bool isArmed() const noexcept { return midiLearnArmed; }

    /** The control that waits for a controller; empty when none does. */
    const juce::String& getTarget() const noexcept { return midiLearnTarget; }

    /** Audio thread. Takes the key and returns true if learn was armed. */
    bool capture (MidiLearnKey) noexcept;

    /** Turns a captured key into a binding or a question. A timer calls it. */
    void pollMidiLearn();

    void resolveMidiLearnConflict (Answer);

private:
    void timerCallback() override { pollMidiLearn(); }

    MidiMap& map;
    juce::String midiLearnTarget;
    std::optional<MidiBinding> pendingConflict;
    Relaxed<bool> midiLearnArmed;
    Relaxed<MidiLearnKey> capturedKey { noMidiLearnKey };
};
} // namespace corvan
