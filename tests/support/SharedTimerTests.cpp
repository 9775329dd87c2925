/*
 * Checks timers that share their beats: those of one interval fire together, a callback may stop
 * or delete timers during a beat, and calls to SharedTimer::frame take over the pacing while they
 * keep coming. Beats arrive only while the message loop runs, so each test pumps it.
 */
#include "harness/Messages.h"
#include "support/SharedTimer.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using test::runMessagesUntil;

constexpr int intervalMs = 30;

/** When each beat came, and whether it came from a frame. */
struct Beats
{
    void note() { times.push_back ({ juce::Time::getMillisecondCounterHiRes(), inFrame }); }

    struct Beat
    {
        double ms;
        bool fromFrame;
    };

    std::vector<Beat> times;
    // Shared by all recorders and set only around SharedTimer::frame, so a beat counts as a
    // frame's when its callback runs inside that call.
    static inline bool inFrame = false;
};

void frame()
{
    Beats::inFrame = true;
    SharedTimer::frame();
    Beats::inFrame = false;
}

TEST (SharedTimer, TimersOfOneIntervalBeatTogetherWhenStartedApart)
{
    Beats first, second;
    SharedTimer a ([&] { first.note(); }), b ([&] { second.note(); });
    a.start (intervalMs);
    // Timers with clocks of their own would stay about 15 ms apart, far outside the 1 ms allowed
    // below.
    juce::Thread::sleep (intervalMs / 2);
    b.start (intervalMs);

    ASSERT_TRUE (runMessagesUntil ([&] { return second.times.size() >= 5; }));

    for (const auto& beat : second.times)
        EXPECT_TRUE (
            std::ranges::any_of (first.times, [&] (auto& other) { return std::abs (other.ms - beat.ms) < 1.0; }));
}

TEST (SharedTimer, AFollowerMayStopItselfAndDeleteAnotherOnItsBeat)
{
    int beatsOfA = 0, beatsOfB = 0;
    auto b = std::make_unique<SharedTimer> ([&] { ++beatsOfB; });
    SharedTimer a (
        [&]
        {
            ++beatsOfA;
            b.reset();
            a.stop();
        });
    // The order of starting matters: a is expected to be served first and to delete b while b's
    // beat is due, which leaves beatsOfB at 0.
    a.start (intervalMs);
    b->start (intervalMs);

    ASSERT_TRUE (runMessagesUntil ([&] { return beatsOfA > 0; }));
    // Four more intervals give a wrongly surviving timer time to show itself.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (4 * intervalMs);

    EXPECT_EQ (beatsOfA, 1);
    EXPECT_EQ (beatsOfB, 0);
    EXPECT_FALSE (a.isRunning());
}

TEST (SharedTimer, FramesPaceTheBeatsUntilTheyStop)
{
    Beats beats;
    SharedTimer timer ([&] { beats.note(); });
    timer.start (intervalMs);

    // 600 ms with a frame roughly every 10 ms leaves room for 20 beats of 30 ms; the bounds below
    // allow one more, or half as many on a slow machine.
    const auto framesUntilMs = juce::Time::getMillisecondCounterHiRes() + 20 * intervalMs;

    while (juce::Time::getMillisecondCounterHiRes() < framesUntilMs)
    {
        frame();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (intervalMs / 3);
    }

    // Kept before the loop runs without frames, so that the wait below counts five new beats.
    const auto framed = beats.times.size();
    EXPECT_TRUE (std::ranges::all_of (beats.times, [] (auto& beat) { return beat.fromFrame; }));
    EXPECT_GE (framed, 10u) << "a beat comes on the first frame that it is due at";
    EXPECT_LE (framed, 21u) << "and a late one is not made up for";

    ASSERT_TRUE (runMessagesUntil ([&] { return beats.times.size() >= framed + 5; }, std::chrono::seconds (10)))
        << "the timer takes over once the frames stop";
    EXPECT_FALSE (beats.times.back().fromFrame);
}
} // namespace
} // namespace corvan
