/*
 * Checks the conversion between seconds and the counter's minutes and seconds, then the window
 * that edits the punch points. Clicks must keep manual and automatic punch from being on together,
 * and the sliders and the engine's loop points must follow each other.
 */
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"
#include "settings/punch/PunchTimes.h"
#include "settings/punch/PunchWindow.h"

#include <gtest/gtest.h>

namespace corvan::test
{
TEST (PunchTimes, CountFromTheZeroOfTheCounter)
{
    EXPECT_EQ (formatPunchTime (65.0, 0.0), "01:05");
    EXPECT_EQ (formatPunchTime (5.0, 10.0), "-00:05");

    // Typed times count from the counter's zero: 1:30 is 90 s, plus 10 gives 100. A bare number is
    // minutes. The sign must survive zero minutes: -0:05 from 10 gives 5.
    for (const auto& [typed, zero, seconds] :
         { std::tuple { "1:30", 10.0, 100.0 }, { "2", 0.0, 120.0 }, { "-0:05", 10.0, 5.0 }, { "0:07", 0.0, 7.0 } })
        EXPECT_DOUBLE_EQ (parsePunchTime (typed, zero), seconds) << typed;
}

TEST (PunchWindow, KeepsThePunchModesApartAndThePointsInOrder)
{
    Machine machine;
    auto& parameters = machine.parameters;
    juce::Component::SafePointer window (openToolWindow<PunchWindow> (machine.processor));

    click (*window, "ENABLE AUTO-PUNCH");
    EXPECT_TRUE (parameters.autoPunch.isOn());
    click (*window, "MANUAL");
    EXPECT_TRUE (parameters.punchIn.isOn());
    EXPECT_FALSE (parameters.autoPunch.isOn());
    // Leaving manual punch does not bring automatic punch back; both stay off.
    click (*window, "MANUAL");
    EXPECT_FALSE (parameters.punchIn.isOn());
    EXPECT_FALSE (parameters.autoPunch.isOn());

    auto sliders = descendantsOf<juce::Slider> (*window);
    machine.engine.status.loopInSeconds = 20.0;
    machine.engine.status.loopOutSeconds = 30.0;
    // Slider 1 sets the out point. Ten seconds would lie before the in point at 20, so it stops
    // 0.05 s after it.
    sliders[1]->setValue (10.0, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (machine.engine.status.loopOutSeconds.get(), 20.05);

    machine.engine.status.loopInSeconds = 42.0;
    EXPECT_TRUE (runMessagesUntil ([&] { return sliders[0]->getValue() == 42.0; })) << "it follows the loop flags";

    ASSERT_NE (window, nullptr);
    window->closeToolWindow();
}
} // namespace corvan::test
