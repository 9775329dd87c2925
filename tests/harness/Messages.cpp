/*
 * Drives the JUCE message loop in short slices between looks at a condition, and times how long
 * that loop goes without serving a timer.
 */
#include "harness/Messages.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace corvan::test
{
bool runMessagesUntil (const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    constexpr int sliceMs = 2;
    const auto deadline = std::chrono::steady_clock::now() + timeout;

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (sliceMs);
    }

    return true;
}

void runPendingMessages()
{
    // Shared with the posted lambda, which may outlive this call if the wait times out. Messages
    // run in the order of posting, so once this one has run, those before it have too.
    const auto reached = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([reached] { *reached = true; });
    EXPECT_TRUE (runMessagesUntil ([&] { return *reached; }));
}
class Heartbeat::Beat : public juce::Timer
{
public:
    Beat() { startTimer (10); }
    ~Beat() override { stopTimer(); }

    void timerCallback() override
    {
        const auto now = std::chrono::steady_clock::now();
        // A blocked loop shows as a late tick: ticks at 10 and 250 ms give a gap of 240.
        longest = std::max (longest, std::chrono::duration_cast<std::chrono::milliseconds> (now - last));
        last = now;
    }

    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    std::chrono::milliseconds longest { 0 };
};

Heartbeat::Heartbeat() : beat (std::make_unique<Beat>()) {}

Heartbeat::~Heartbeat() = default;

std::chrono::milliseconds Heartbeat::longestGap() const
{
    // Up to now, even when no timer has come since the last.
    beat->timerCallback();
    return beat->longest;
}
} // namespace corvan::test
