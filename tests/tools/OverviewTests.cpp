/*
 * Checks the waveform overview by painting it off screen and reading single pixels, and by sending
 * it mouse events and reading the reel's position. With ten seconds across 1000 pixels, x divided
 * by 100 is the time in seconds, which ties each test's coordinates to the tape. The scale's text
 * and step functions are tested without a machine.
 */
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"
#include "tools/overview/WaveformOverviewWindow.h"
#include "tools/overview/WaveformStackComponent.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
class Overview : public testing::Test
{
protected:
    /** Ten seconds wide, with lanes of 100 pixels under 50 of header and ruler. */
    Overview()
    {
        machine.putOnTape (0, sine (440.0, 1.0, 48000.0, 0.9f), 9.0);
        view.setSize (1000, 850);
    }

    // Looks 30 pixels down a lane of 100, which is 20 above its middle, so only a loud signal
    // lights the pixel.
    bool showsPeaks (int track, int x) { return pixelOf (view, x, 50 + 100 * track + 30).getBrightness() > 0.7f; }

    Machine machine;
    WaveformStackComponent view { machine.engine };
};

TEST (OverviewScale, HasRoundMarksAndTruncatesItsClock)
{
    // Half a second in four gives 8 marks, 112 pixels apart; a minute in ten gives 10 marks, 90
    // apart.
    EXPECT_EQ (rulerStepSeconds (4.0, 900), 0.5);
    EXPECT_EQ (rulerStepSeconds (600.0, 900), 60.0);
    EXPECT_EQ (rulerStepSeconds (7200.0, 50), 3600.0);

    for (const auto& [seconds, text] : { std::pair { 0.0, "0s" }, { 0.5, "0.5s" }, { 15.0, "15s" }, { 90.0, "1:30" } })
        EXPECT_EQ (formatRulerTime (seconds), text);

    // Rounding would give 1:05.44.
    EXPECT_EQ (formatHeaderTime (65.437), "1:05.43");
    EXPECT_EQ (formatHeaderTime (-2.0), "0:00.00");
}

TEST_F (Overview, DrawsATakeInItsLaneOnceTheTapeHasSettled)
{
    EXPECT_TRUE (showsPeaks (0, 950));
    EXPECT_FALSE (showsPeaks (0, 850));

    // This take lies from 4 to 5 seconds, so x = 450 is its middle. It appears only after messages
    // have run, not in the first picture after the change.
    machine.putOnTape (2, sine (440.0, 1.0, 48000.0, 0.9f), 4.0);
    EXPECT_FALSE (showsPeaks (2, 450));
    ASSERT_TRUE (runMessagesUntil ([&] { return showsPeaks (2, 450); }));
    EXPECT_FALSE (showsPeaks (1, 450));
}

TEST_F (Overview, APressBelowTheHeaderLocatesTheTape)
{
    const auto at = [&] (float x, float y) {
        return mouseEventOn (view, { x, y }, juce::ModifierKeys::leftButtonModifier);
    };

    view.mouseDown (at (300.0f, 20.0f));
    EXPECT_EQ (machine.engine.reel.getPositionSeconds(), 0.0);

    view.mouseDown (at (500.0f, 40.0f));
    EXPECT_NEAR (machine.engine.reel.getPositionSeconds(), 5.0, 0.001);
    EXPECT_EQ (pixelOf (view, 500, 400), juce::Colour (0xffff5a4d));

    // The drag goes on although y is now inside the header, and its x is held to the end of the
    // tape.
    view.mouseDrag (at (5000.0f, 0.0f));
    EXPECT_NEAR (machine.engine.reel.getPositionSeconds(), 10.0, 0.001);
}

TEST_F (Overview, ItsWindowOpensAtTheSizeItWasClosedAt)
{
    ToolWindowSlot<WaveformOverviewWindow> slot;
    slot.raise (machine.processor).setSize (700, 400);
    slot.close();

    EXPECT_EQ (slot.raise (machine.processor).getWidth(), 700);
}
} // namespace
} // namespace corvan::test
