/*
 * Checks that a full ring refuses a push and keeps what it holds, that an empty one pops nothing,
 * and that order survives a crossing between two threads. It also checks the heap counter itself.
 */
#include "harness/Allocations.h"
#include "support/Ring.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
#include <thread>

namespace corvan::test
{
TEST (Ring, DropsWhatDoesNotFit)
{
    Ring<int, 2> ring;
    EXPECT_TRUE (ring.push (1) && ring.push (2));
    EXPECT_FALSE (ring.push (3));
    EXPECT_EQ (ring.pop(), 1);
    EXPECT_EQ (ring.pop(), 2);
    EXPECT_EQ (ring.pop(), std::nullopt);
}

TEST (Ring, CarriesItemsBetweenThreadsInOrder)
{
    constexpr int count = 5000;
    Ring<int, 100> ring;

    const auto produce = [&]
    {
        for (int i = 0; i < count; ++i)
            while (! ring.push (i))
                std::this_thread::yield();
    };

    // Declared after the ring and the lambda, so it is joined before either is destroyed.
    const std::jthread producer (produce);

    for (int expected = 0; expected < count;)
        if (const auto item = ring.pop())
            EXPECT_EQ (*item, expected++);
        else
            std::this_thread::yield();
}

// Every proof that the audio thread leaves the heap alone rests on this one.
TEST (AllocationCounter, SeesNewAndMallocInsideLibraries)
{
    // An empty call must count 0; the 2s below are one allocation and its release.
    EXPECT_EQ (heapCallsIn ([] {}), 0);
    EXPECT_EQ (heapCallsIn ([] { juce::MemoryBlock fromMalloc (100); }), 2);
    EXPECT_EQ (heapCallsIn ([] { juce::String fromNew ("text"); }), 2);
}
} // namespace corvan::test
