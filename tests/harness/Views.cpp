/*
 * Drives buttons, alerts and windows through JUCE's message loop, delivering messages after each
 * step so that a test sees its effects. The calls build on one another: answerAlert finds the open
 * alert and clicks by name, which finds the button and clicks that. What can't be found, or a
 * window that is never framed, ends in an exception.
 */
#include "harness/Views.h"

#include "harness/Messages.h"

namespace corvan::test
{
void click (const juce::Component& parent, const juce::String& buttonName)
{
    click (controlNamed<juce::Button> (parent, buttonName));
}

void click (juce::Button& button)
{
    button.triggerClick();

    // The click is a message, which posts the modal manager's, which posts a broadcast.
    for (int turn = 0; turn < 3; ++turn)
        runPendingMessages();
}

juce::AlertWindow* openAlert()
{
    return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
}

void answerAlert (const juce::String& buttonName)
{
    if (openAlert() == nullptr)
        throw std::runtime_error ("No alert is open");

    click (*openAlert(), buttonName);
}

juce::MouseEvent mouseEventOn (juce::Component& target, juce::Point<float> position, juce::ModifierKeys keys,
                               juce::Time time)
{
    const auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    // The press has the event's own place and time, so this is a single click without a drag.
    return { mouse, position, keys, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target, time, position, time, 1, false };
}

juce::Rectangle<int> settledBounds (const juce::Component& window)
{
    constexpr auto stillFor = std::chrono::milliseconds (300);
    constexpr int mostMoves = 10;

    // A peer may not know its frame yet, and one of no height doesn't count as a frame either.
    const auto framed = [&]
    {
        const auto* peer = window.getPeer();
        const auto frame = peer != nullptr ? peer->getFrameSizeIfPresent() : juce::ComponentPeer::OptionalBorderSize();
        return frame && (*frame).getTopAndBottom() > 0;
    };

    if (! runMessagesUntil (framed))
        throw std::runtime_error ("The window was never framed");

    auto bounds = window.getBounds();

    // Each round waits up to 300 ms for a change, and a round without one ends the loop. The limit
    // of ten keeps a window that never rests from holding up the test.
    for (int moves = 0; moves < mostMoves && runMessagesUntil ([&] { return window.getBounds() != bounds; }, stillFor);
         ++moves)
        bounds = window.getBounds();

    return bounds;
}

juce::Colour pixelOf (juce::Component& component, int x, int y)
{
    return component.createComponentSnapshot (component.getLocalBounds()).getPixelAt (x, y);
}
} // namespace corvan::test
