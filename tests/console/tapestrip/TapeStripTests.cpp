/*
 * Tests the tape strip at three levels: the page that maps time to its width, the gestures that
 * turn presses and drags into engine changes, and the component that draws and takes keys. The
 * gesture tests call StripGestures directly and pass in the clock, so double clicks do not depend
 * on real time. A page lasts 30 seconds, which makes x / 20 the seconds into the page that holds
 * the tape position.
 */
#include "console/tapestrip/TapeStripComponent.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
using Press = StripGestures::Press;
using Point = juce::Point<float>;

/** Twenty pixels to the second while the whole page is in view, and ten to a lane. */
const juce::Rectangle<int> stripBounds (600, 80);

class Gestures : public testing::Test
{
protected:
    Gestures()
    {
        gestures.strip = stripBounds.toFloat();
        engine.loopPoints.clearLoop();
    }

    /** Too long after the last press to make a double click. */
    void press (Point point) { EXPECT_EQ (gestures.press (point, false, nowMs += 1000), Press::taken); }

    void clickAt (Point point)
    {
        // The false given to release marks a press that was not dragged; drags end with true and
        // leave the tape where it is.
        press (point);
        gestures.release (point, false);
    }

    void setLoop (double in, double out)
    {
        engine.status.loopInSeconds = in;
        engine.status.loopOutSeconds = out;
        // Clearing the mark here lets a later isDirty() speak for the gesture alone.
        engine.changes.clear();
    }

    void expectLoop (double in, double out) const
    {
        EXPECT_NEAR (engine.status.loopInSeconds, in, 1.0e-6);
        EXPECT_NEAR (engine.status.loopOutSeconds, out, 1.0e-6);
    }

    float defectAt (double seconds, int lane, int track = 0) const
    {
        return engine.reel.track (track).getDefects().get (DefectMap::cellAt (seconds), lane);
    }

    // The order matters: gestures is built from engine and page, and engine refers into machine.
    Machine machine;
    Engine& engine = machine.engine;
    TapePage page;
    StripGestures gestures { engine, page };
    juce::uint32 nowMs = 0;
};

class TapeStrip : public testing::Test
{
protected:
    TapeStrip()
    {
        machine.parameters.showWave.setOn (true);
        strip.setBounds (stripBounds);
    }

    /** Any call that brings the strip up to date will do in place of its timer. */
    juce::Colour colourAt (int x, int y)
    {
        strip.resized();
        return pixelOf (strip, x, y);
    }

    Machine machine;
    TapeStripComponent strip { machine.processor };
};
} // namespace

TEST (TapePage, ZoomsAboutThePointerWithinItsLimits)
{
    TapePage page;
    page.zoomAbout (0.25, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ (page.getVisibleSpan(), 15.0);
    EXPECT_DOUBLE_EQ (page.pageTimeAt (0.25), 7.5);

    // The span stops at 2 seconds, and 7.5 stays a quarter of the way in: 7.5 - 0.25 * 2 = 7.0.
    page.zoomAbout (0.25, 5.0);
    EXPECT_DOUBLE_EQ (page.getVisibleSpan(), 2.0);
    EXPECT_DOUBLE_EQ (page.getVisibleStart(), 7.0);

    // The view runs from 7 to 9, so 8.5 lies at three quarters of it and the new start is 8.5 -
    // 0.75 * 4 = 5.5.
    page.setVisibleSpan (4.0, 8.5);
    EXPECT_DOUBLE_EQ (page.getVisibleStart(), 5.5) << "an anchor in view keeps its place";

    page.setVisibleSpan (4.0, 20.0);
    EXPECT_DOUBLE_EQ (page.getVisibleStart(), 18.0) << "any other is centred";

    page.zoomAbout (0.9, -50.0);
    EXPECT_DOUBLE_EQ (page.getVisibleSpan(), 30.0);
    EXPECT_DOUBLE_EQ (page.getVisibleStart(), 0.0);
}

TEST (TapePage, FollowsTheHeadExceptForFourSecondsAfterAPan)
{
    TapePage page;
    page.pan (1.0, 0.0);
    page.setVisibleSpan (10.0, 0.0);
    page.follow (12.0, 1.0);
    EXPECT_DOUBLE_EQ (page.getVisibleStart(), 7.0) << "the whole page cannot be panned, so that paused nothing";

    // This pan moves the start from 7 to 5 and holds off following until 1000 + 4000 ms. Centring
    // 29 would then ask for a start of 24, but a 10 second view has to stop at 20.
    page.pan (0.4, 1000.0);
    page.follow (29.0, 4999.0);
    EXPECT_DOUBLE_EQ (page.getVisibleStart(), 5.0);

    page.follow (29.0, 5000.0);
    EXPECT_DOUBLE_EQ (page.getVisibleStart(), 20.0);
}

TEST_F (Gestures, AClickStopsTheTapeAndLocatesItOnThePresentPage)
{
    machine.playFrom (65.0, 0.1);
    // The tape is just past 65, on the page from 60 to 90, so 200 pixels mean 60 + 10 seconds.
    clickAt ({ 200.0f, 40.0f });

    EXPECT_TRUE (engine.status.is (TransportState::stop));
    EXPECT_FALSE (engine.status.tapeHeldByHand);
    EXPECT_NEAR (engine.reel.getPositionSeconds(), 70.0, 1.0e-6);

    ASSERT_TRUE (engine.reel.replaceTape (8, 48000.0, 48000 * 20));
    clickAt ({ 590.0f, 40.0f });
    EXPECT_NEAR (engine.reel.getPositionSeconds(), 20.0, 1.0e-6) << "the end of the tape";
}

TEST_F (Gestures, ADragScrubsAndDoesNotLocate)
{
    engine.reel.locateAllTracks (2.0);
    press ({ 400.0f, 40.0f });
    EXPECT_TRUE (engine.status.is (TransportState::heldByHand));

    gestures.drag ({ 410.0f, 40.0f });

    // One drag keeps sounding after the pointer rests: each call without new movement lowers the
    // velocity instead of cutting it to zero.
    for (const auto expected : { 1.0f, 0.6f })
    {
        gestures.sendScrubVelocity();
        EXPECT_FLOAT_EQ (engine.status.scrubVelocity, expected);
    }

    machine.run (0.5);
    gestures.release ({ 410.0f, 40.0f }, true);

    EXPECT_TRUE (engine.status.is (TransportState::stop));
    EXPECT_EQ (engine.status.scrubVelocity, 0.0f);
    // The press was at 20 seconds on the page, so a position near 2.2 shows that the tape moved
    // from where it was and did not jump to the pointer.
    EXPECT_NEAR (engine.reel.getPositionSeconds(), 2.2, 0.15);
}

TEST_F (Gestures, ARightClickOrAQuickSecondPressAsksForTheMenuAndDoesNothingElse)
{
    gestures.defectBrush = DefectKind::splice;
    EXPECT_EQ (gestures.press ({}, true, 0), Press::asksForTrackMenu);
    gestures.drag ({ 300.0f, 40.0f });
    EXPECT_EQ (defectAt (15.0, 0), 0.0f);

    // The right click 100 ms earlier does not count as a first press. Then 399 ms apart makes a
    // double click and 400 ms does not, while the press at 500 starts afresh because a pair has
    // just been used up.
    EXPECT_EQ (gestures.press ({}, false, 100), Press::taken);
    EXPECT_EQ (gestures.press ({}, false, 499), Press::asksForTrackMenu);
    EXPECT_EQ (gestures.press ({}, false, 500), Press::taken);
    EXPECT_EQ (gestures.press ({}, false, 900), Press::taken);
}

TEST_F (Gestures, AFlagDraggedPastTheOtherTakesItsPartAndMarksTheReelChanged)
{
    engine.reel.locateAllTracks (31.0);
    setLoop (35.0, 40.0);

    // The page starts at 30 seconds, which puts the in flag at x = 100. Grabbed 10 pixels to its
    // right, it still goes to the pointer itself: 60 pixels give 33.0.
    press ({ 110.0f, 8.0f });
    gestures.drag ({ 60.0f, 8.0f });
    expectLoop (33.0, 40.0);
    EXPECT_TRUE (engine.changes.isDirty());

    // Now the dragged flag is the out point at 45, and the one left behind becomes the in point,
    // 0.05 short of 40.
    gestures.drag ({ 300.0f, 8.0f });
    expectLoop (39.95, 45.0);

    gestures.drag ({ 900.0f, 8.0f });
    expectLoop (39.95, 60.0);

    gestures.drag ({ 20.0f, 8.0f });
    expectLoop (31.0, 39.95);

    gestures.release ({}, true);
    EXPECT_NEAR (engine.reel.getPositionSeconds(), 31.0, 1.0e-6);
}

TEST_F (Gestures, OnlyAFlagThatIsShownCanBeGrabbed)
{
    const auto flagAt = [this] (float x, float y) { return gestures.getFlags().flagAt ({ x, y }, 80.0f); };

    setLoop (5.0, 10.0);
    // The in point is drawn at x = 100 and the out point at x = 200. The in flag can be taken near
    // the top and a little to the left of its line, the out flag near the bottom.
    EXPECT_EQ (flagAt (88.5f, 27.0f), LoopFlag::in);
    EXPECT_EQ (flagAt (87.0f, 8.0f), std::nullopt);
    EXPECT_EQ (flagAt (110.0f, 29.0f), std::nullopt);
    EXPECT_EQ (flagAt (180.0f, 70.0f), LoopFlag::out);

    setLoop (5.0, 5.0);
    EXPECT_EQ (flagAt (110.0f, 8.0f), std::nullopt);

    // The out point would be at x = 604, past the right edge, so a press 14 pixels short of it
    // must not find it.
    setLoop (5.0, 30.2);
    EXPECT_EQ (flagAt (590.0f, 70.0f), std::nullopt);

    machine.parameters.lightGui.setOn (true);
    EXPECT_EQ (flagAt (110.0f, 8.0f), std::nullopt);
}

TEST_F (Gestures, EachBrushStampsItsDefectOnEveryTrackAndMarksTheReelChanged)
{
    const std::tuple<DefectKind, float, float> strokes[] { { DefectKind::dropout, 0.16f, 0.0f },
                                                           { DefectKind::splice, -1.0f, -1.0f },
                                                           { DefectKind::flutter, 10.16f, 0.0f },
                                                           { DefectKind::crinkle, 21.0f, 0.0f },
                                                           { DefectKind::drag, 30.03f, 0.0f } };

    for (const auto& [kind, inLane, inOtherLanes] : strokes)
    {
        engine.reel.clearAllDefects();
        engine.changes.clear();
        gestures.defectBrush = kind;
        // The top row is lane 7, and the look at track 7 shows that the stroke reaches other
        // tracks than the first.
        clickAt ({ 300.0f, 0.0f });

        EXPECT_NEAR (defectAt (15.0, 7, 7), inLane, 1.0e-3);
        EXPECT_EQ (defectAt (15.0, 0), inOtherLanes);
        EXPECT_EQ (defectAt (15.3, 7), 0.0f);
        EXPECT_TRUE (engine.changes.isDirty());
    }

    // The brush is still the last of the loop. Dragging to -20 means one second before the start,
    // which wraps round to 29, in lane 0 at the bottom.
    press ({ 300.0f, 75.0f });
    gestures.drag ({ -20.0f, 75.0f });
    EXPECT_GT (defectAt (29.0, 0), 30.0f) << "off the left edge is the end of the map";
    EXPECT_EQ (engine.reel.getPositionSeconds(), 0.0);
}

TEST_F (TapeStrip, ShowsNewAudioAndDefectsAndNoWaveformOfAMissingTrack)
{
    const auto blank = colourAt (210, 45);

    machine.putOnTape (0, sine (440.0, 1.0, 48000.0), 10.0);
    EXPECT_NE (colourAt (210, 45), blank);
    EXPECT_EQ (colourAt (210, 15), blank) << "above half of full scale";

    for (const auto track : { 1, 8, 1000, -1 })
    {
        machine.processor.view.waveformTrackIndex = track;
        EXPECT_EQ (colourAt (210, 45), blank);
    }

    // A position of 0.35 is 10.5 seconds, or x = 210, and lane 3 covers y from 40 to 50. The
    // waveform is still switched to a missing track, so the red comes from the defect.
    machine.engine.reel.stampDefectOnAllTracks (0.35f, 3, DefectKind::crinkle, 0.5f, 1.0f);
    EXPECT_GT (colourAt (210, 45).getRed(), 200);

    machine.engine.reel.clearAllDefects();
    EXPECT_EQ (colourAt (210, 45), blank);
}

TEST_F (TapeStrip, AGameTakesEveryKeyUntilEscapeOrTheWaveformSwitchEndsIt)
{
    using Keys = juce::ModifierKeys;
    const juce::KeyPress space (juce::KeyPress::spaceKey);

    const auto startGameAt = [this] (float x)
    {
        const auto event =
            mouseEventOn (strip, { x, 40.0f }, Keys::leftButtonModifier | Keys::ctrlModifier | Keys::shiftModifier);
        strip.mouseDown (event);
        strip.mouseUp (event);
    };

    machine.parameters.showWave.setOn (false);
    machine.engine.transport.setTransportState (TransportState::play);
    EXPECT_FALSE (strip.keyPressed (space));

    startGameAt (100.0f);
    EXPECT_TRUE (machine.parameters.showWave.isOn());
    // An ordinary click would have stopped the tape.
    EXPECT_TRUE (machine.engine.status.isRolling());
    EXPECT_TRUE (strip.keyPressed (space));
    EXPECT_TRUE (strip.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (strip.keyPressed (space));

    startGameAt (500.0f);
    machine.parameters.showWave.setOn (false);
    // The game ends later, as messages run, so the space key is tried until the strip leaves it
    // alone.
    EXPECT_TRUE (runMessagesUntil ([&] { return ! strip.keyPressed (space); }));
}
} // namespace corvan::test
