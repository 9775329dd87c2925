#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace corvan::test
{
/** Delivers messages and timers until the condition holds; false if it never does. The time-out is long because only
    a failing test reaches it, however loaded the machine is.
*/
[[nodiscard]] bool runMessagesUntil (const std::function<bool()>& condition,
                                     std::chrono::milliseconds timeout = std::chrono::seconds (60));

/** Delivers every message that has been posted so far. */
void runPendingMessages();

/** Measures how long the message thread went at most without running a timer, from when it is made. */
class Heartbeat
{
public:
    Heartbeat();
    ~Heartbeat();

    std::chrono::milliseconds longestGap() const;

private:
    class Beat;
    std::unique_ptr<Beat> beat;
};
} // namespace corvan::test
