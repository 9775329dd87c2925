/*
 * Takes one key from the audio thread and turns it into a binding on the message thread. `capture`
 * stores the key, and the timer that `armMidiLearn` starts picks it up in `pollMidiLearn`. A key
 * that drives other targets waits in `pendingConflict` for an answer.
 */
#include "engine/midi/MidiLearn.h"

namespace corvan
{
namespace
{
constexpr int pollMs = 50;
}

MidiLearn::MidiLearn (MidiMap& midiMap) : map (midiMap) {}

void MidiLearn::armMidiLearn (const juce::String& target)
{
    midiLearnTarget = target;
    // A `capture` under way during an earlier disarm may have stored its key late; it is dropped
    // here.
    capturedKey = noMidiLearnKey;
    midiLearnArmed = true;
    startTimer (pollMs);
}

void MidiLearn::disarmMidiLearn()
{
    midiLearnArmed = false;
    capturedKey = noMidiLearnKey;
    midiLearnTarget.clear();
    stopTimer();
}

bool MidiLearn::capture (MidiLearnKey key) noexcept
{
    if (! midiLearnArmed.exchange (false))
        return false;

    capturedKey = key;
    return true;
}

void MidiLearn::pollMidiLearn()
{
    // A key captured while a question is open stays in `capturedKey` for a later poll.
    if (pendingConflict.has_value())
        return;

    const auto key = capturedKey.exchange (noMidiLearnKey);

    if (key == noMidiLearnKey)
        return;

    stopTimer();
    const auto target = std::exchange (midiLearnTarget, {});
    const auto currentTargets = map.getTargetsOf (key);

    if (target.isEmpty() || currentTargets.contains (target))
        return;

    if (currentTargets.isEmpty() || onMidiLearnConflict == nullptr)
    {
        map.replaceMidiBinding (key, target);
        return;
    }

    // Stored before the call, so that the callback may answer at once.
    pendingConflict = MidiBinding { key, target };
    onMidiLearnConflict (key, target, currentTargets);
}

void MidiLearn::resolveMidiLearnConflict (Answer answer)
{
    const auto binding = std::exchange (pendingConflict, std::nullopt);

    if (! binding.has_value())
        return;

    if (answer == Answer::cancel)
        juce::NullCheckedInvocation::invoke (map.onMidiMapChanged);
    else if (answer == Answer::replace)
        map.replaceMidiBinding (binding->key, binding->target);
    else
        map.addMidiBinding (binding->key, binding->target);
}
} // namespace corvan
