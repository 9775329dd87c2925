#pragma once

#include <juce_events/juce_events.h>

namespace corvan
{
/** Work that the audio thread asks of the message thread. Posting a message can allocate and lock, so this polls.
    Requests that arrive between two polls count as one.
*/
class DeferredCall : private juce::Timer
{
public:
    explicit DeferredCall (std::function<void()> workToDo) : work (std::move (workToDo)) { startTimer (pollMs); }
    ~DeferredCall() override { stopTimer(); }

    /** Any thread. */
    void request() noexcept { requested = true; }

    /** Message thread. */
    void runIfRequested()
    {
        if (requested.exchange (false))
            work();
    }

private:
    static constexpr int pollMs = 25;

    void timerCallback() override { runIfRequested(); }

    const std::function<void()> work;
    std::atomic<bool> requested { false };
};
} // namespace corvan
