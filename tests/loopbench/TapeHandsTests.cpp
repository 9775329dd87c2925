#include "loopbench/BenchDesk.h"
#include "loopbench/LoopTrim.h"
#include "loopbench/TapeHands.h"

namespace corvan::test
{
namespace
{
/** The inner area of the face's strip. */
const juce::Rectangle<int> inner { 96, 178, 1008, 64 };

juce::Point<int> at (double share, double height)
{
    return { inner.getX() + juce::roundToInt (share * inner.getWidth()),
             inner.getBottom() - juce::roundToInt (height * inner.getHeight()) };
}

struct HandsDesk : BenchDesk
{
    HandsDesk() { loadTone (primary, 4.0); }

    float defectAt (double seconds, int band, int side = 0) const
    {
        return primary.state.getDefects().getMap (side).get (DefectMap::cellAt (seconds), band);
    }

    DefectBrush brush { primary.state };
    ReelHand hand { primary.state };
};

TEST_F (HandsDesk, TheBrushPaintsEachKindOnTheBandUnderIt)
{
    EXPECT_EQ (brush.getKeyText(), "BRUSH: OFF");
    brush.paintAt (at (0.5, 0.05), inner);
    EXPECT_EQ (defectAt (2.0, 0), 0.0f);

    brush.choose ((int) DefectBrush::Kind::dropout);
    EXPECT_EQ (brush.getKeyText(), "BRUSH: DROPOUT");
    brush.paintAt (at (0.5, 0.05), inner);
    EXPECT_NEAR (defectAt (2.0, 0), 0.16f, 0.001f);
    EXPECT_NEAR (defectAt (2.0, 0, 1), 0.16f, 0.001f);
    EXPECT_EQ (defectAt (2.0, 1), 0.0f);

    brush.choose ((int) DefectBrush::Kind::crinkle);
    brush.paintAt (at (0.25, 1.2), inner);
    EXPECT_GE (defectAt (1.0, 7), 20.0f);
    EXPECT_LE (defectAt (1.0, 7), 21.0f);

    brush.choose ((int) DefectBrush::Kind::splice);
    EXPECT_EQ (brush.getKeyText(), "BRUSH: SPLICE");
    brush.paintAt (at (0.75, 0.5), inner);

    for (int band = 0; band < numTapeBands; ++band)
        EXPECT_EQ (defectAt (3.0, band), -1.0f) << band;

    brush.choose ((int) DefectBrush::Kind::erase);
    brush.paintAt (at (0.75, 0.5), inner);
    EXPECT_EQ (defectAt (3.0, 4), 0.0f);
    EXPECT_NE (defectAt (2.0, 0), 0.0f);

    brush.choose (DefectBrush::clearAllItem);
    EXPECT_EQ (defectAt (2.0, 0), 0.0f);
    EXPECT_EQ (defectAt (1.0, 7), 0.0f);

    brush.choose (DefectBrush::offItem);
    EXPECT_FALSE (brush.isChosen());
}

TEST_F (HandsDesk, OnATrimmedClipOnlyTheLoadedPartTakesPaint)
{
    auto& keys = keysOf (primary);
    LoopTrim trim { primary, keys, machine.engine.tempo };
    trim.setTapeArea ({ 16, 152, 1168, 116 });
    trim.beginTrimDrag (LoopTrim::startHandle);
    trim.dragTrim (at (0.25, 0.0).x);
    trim.endTrimDrag();
    ASSERT_EQ (primary.state.loopLength, 3 * 48000);

    brush.choose ((int) DefectBrush::Kind::splice);
    brush.paintAt (at (0.1, 0.5), inner, trim.getClipLength(), trim.getAppliedTrimStart());

    for (double seconds = 0.0; seconds < 3.0; seconds += 0.01)
        ASSERT_EQ (defectAt (seconds, 0), 0.0f) << seconds;

    // Two seconds into the clip is one second into the loop.
    brush.paintAt (at (0.5, 0.5), inner, trim.getClipLength(), trim.getAppliedTrimStart());
    EXPECT_EQ (defectAt (1.0, 0), -1.0f);
}

TEST_F (HandsDesk, AHandOnAReelPushesTheTapeUntilItLetsGo)
{
    const std::array centres { juce::Point<float> { 50.0f, 210.0f }, juce::Point<float> { 1150.0f, 210.0f } };
    EXPECT_FALSE (hand.grab ({ 600, 210 }, centres, 30.0f));
    EXPECT_TRUE (hand.grab ({ 1180, 220 }, centres, 30.0f));
    EXPECT_EQ (hand.getHeldReel(), 1);

    hand.drag ({ 1180, -1000 });
    EXPECT_EQ (primary.state.handSpeed, 1.2f);
    hand.drag ({ 1180, 120 });
    EXPECT_NEAR (primary.state.handSpeed, 0.6f, 1.0e-6f);

    primary.state.command (LoopTransport::play);
    play (0.5);
    const auto pushed = primary.state.getPosition();

    hand.release();
    EXPECT_EQ (primary.state.handSpeed, 0.0f);
    play (0.5);
    EXPECT_GT (pushed, 1.5 * 0.5 * rate);
    EXPECT_NEAR (primary.state.getPosition() - pushed, 0.5 * rate, 0.05 * rate);
}
} // namespace
} // namespace corvan::test
