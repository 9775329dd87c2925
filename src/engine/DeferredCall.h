#pragma once

#include <juce_events/juce_events.h>

namespace corvan
{
/** Work that the audio thread asks of the message thread. Posting a message can allocate and lock, so this polls.
    Requests that arrive between two polls count as one. One timer polls them all, so that a machine at rest wakes
    once a poll however many of these it holds.
*/
class DeferredCall
{
public:
    /** Message thread, as is the destructor. */
    explicit DeferredCall (std::function<void()> workToDo);
    ~DeferredCall();

    /** Any thread. */
    void request() noexcept { requested = true; }

    /** Message thread. */
    void runIfRequested()
    {
        if (requested.exchange (false))
            work();
    }

private:
    class Poller;

    const std::function<void()> work;
    std::atomic<bool> requested { false };
    const std::shared_ptr<Poller> poller;
};
} // namespace corvan
