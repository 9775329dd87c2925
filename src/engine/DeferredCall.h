#pragma once

#include "support/SharedTimer.h"

namespace corvan
{
/** Work that the audio thread asks of the message thread. Posting a message can allocate and lock, so this polls.
    Requests that arrive between two polls count as one. All of them poll on one beat, so that a machine at rest
    wakes once a poll however many of these it holds.
*/
class DeferredCall
{
public:
    /** Message thread, as is the destructor. */
    explicit DeferredCall (std::function<void()> workToDo) : work (std::move (workToDo)) { poll.start (pollMs); }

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

    const std::function<void()> work;
    std::atomic<bool> requested { false };
    SharedTimer poll { [this] { runIfRequested(); } };
};
} // namespace corvan
