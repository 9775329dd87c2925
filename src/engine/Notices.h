#pragma once

#include <juce_events/juce_events.h>

namespace corvan
{
/** The engine's way to the user, and to the message thread. What is still on its way when this dies is dropped. */
class Notices
{
public:
    /** Filled in by whoever can show a message box; called on the message thread. */
    std::function<void (const juce::String& title, const juce::String& text)> onNotice;

    /** Any thread but the audio thread, which uses a DeferredCall. */
    void show (const juce::String& title, const juce::String& text);
    void post (std::function<void()> work);

private:
    const std::shared_ptr<void> lifetime = std::make_shared<char>();
};
} // namespace corvan
