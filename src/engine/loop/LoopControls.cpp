/*
 * Finds a bench control by name, and hands MIDI values between threads as a latest value with two
 * counts, which a reader compares with those it saw last.
 */
#include "engine/loop/LoopControls.h"

namespace corvan
{
namespace
{
constexpr int lowestPressedValue = 64;
}

// Names and controls are matched by place, so a control added to one list needs its partner at the
// same place in the other.
static_assert (loopControlNames.size() == (size_t) LoopControl::echoFeedback + 1);

std::optional<LoopControl> findLoopBenchControl (juce::StringRef name) noexcept
{
    for (size_t index = 0; index < loopControlNames.size(); ++index)
        if (name == juce::StringRef (loopControlNames[index]))
            return (LoopControl) index;

    return std::nullopt;
}

void LoopMidiInbox::post (LoopControl control, int value) noexcept
{
    auto& slot = slots[(size_t) control];
    const auto previous = slot.value.exchange (value);

    // A press is a rise through 64: after a 0, the values 70, 90, 20 and 64 count as two.
    if (value >= lowestPressedValue && previous < lowestPressedValue)
        ++slot.pressCount;

    ++slot.changeCount;
}

LoopMidiInbox::Entry LoopMidiInbox::read (LoopControl control) const noexcept
{
    // The counts come first, so that the value is never older than they are.
    const auto& slot = slots[(size_t) control];
    const auto changeCount = slot.changeCount.load();
    const auto pressCount = slot.pressCount.load();
    return { slot.value, changeCount, pressCount };
}
} // namespace corvan
