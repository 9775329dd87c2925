#pragma once

#include <juce_events/juce_events.h>

#include <optional>

namespace corvan
{
/** The notice for a reply of the update service that names another version, older ones included; else nothing. */
std::optional<juce::String> releaseNotesIn (const juce::String& reply, const juce::String& ownVersion);

/** Asks the update service once, in the background. A failure is silent. Message thread. */
class UpdateCheck : private juce::Thread, private juce::AsyncUpdater
{
public:
    /** `host` has a scheme. `onUpdateFound` gets the notice on the message thread, unless this has gone by then. */
    UpdateCheck (const juce::String& host, std::function<void (const juce::String&)> onUpdateFound);
    ~UpdateCheck() override;

private:
    void run() override;
    void handleAsyncUpdate() override;
    juce::String fetch();

    const std::function<void (const juce::String&)> onFound;
    juce::WebInputStream stream;
    juce::String notes;
};
} // namespace corvan
