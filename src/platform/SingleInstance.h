#pragma once

#include "platform/Descriptor.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <mutex>
#include <thread>

namespace corvan
{
/** Keeps the program to one run for each settings folder, and passes the command line of a later launch to that run.
    A crash leaves nothing behind that could lock the next launch out. Message thread.
*/
class SingleInstance final : private juce::AsyncUpdater
{
public:
    enum class Claim
    {
        /** This is the one run, for as long as the object lives. */
        granted,
        handedOver,

        /** Another run holds the claim, but does not answer. */
        unanswered
    };

    /** `onLaterLaunch` gets the other launch's command line, which may be empty, on the message thread. */
    explicit SingleInstance (std::function<void (const juce::String&)> onLaterLaunch);
    ~SingleInstance() override;

    /** The running program has a working folder of its own, so make any path in `commandLine` absolute. */
    [[nodiscard]] Claim claim (const juce::String& commandLine);

private:
    void startListening();
    void listen (const std::stop_token&);
    void handleAsyncUpdate() override;

    const std::function<void (const juce::String&)> deliver;
    Descriptor folder, lock, listener;

    std::mutex mutex;
    juce::StringArray received;
    std::jthread thread;
};
} // namespace corvan
