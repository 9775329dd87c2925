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
    const auto reached = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([reached] { *reached = true; });
    EXPECT_TRUE (runMessagesUntil ([&] { return *reached; }));
}
} // namespace corvan::test
