/*
 * Tests the parts of the console that work without a processor: value texts, meter movement, the
 * menu gesture, the mixer's layout arithmetic, the counter and the master scale. Many cases are
 * tables of input and expected result, placed where rounding or clamping sets in. The meter and
 * gesture objects carry state from one call to the next, so the order of calls matters there, and
 * their time is handed in instead of being read from a clock.
 */
#include "console/controls/ConsoleClock.h"
#include "console/controls/MenuGesture.h"
#include "console/controls/ValueTexts.h"
#include "console/mixer/MixerLayout.h"
#include "console/mixer/TransportBar.h"
#include "console/page/MasterMeter.h"
#include "console/strip/MeterState.h"
#include "harness/Views.h"

#include <gtest/gtest.h>

namespace corvan::test
{
TEST (ValueTexts, ShowEachControlInItsUnit)
{
    using namespace valueTexts;

    const std::tuple<ValueText, double, const char*> cases[] = {
        { gain, 0.001, "-inf dB" },    { gain, 1.0, "0.0 dB" },    { gain, 0.9999, "0.0 dB" },
        { gain, 1.5, "+3.5 dB" },      { gain, 0.25, "-12.0 dB" }, { pan, -0.005, "C" },
        { returnGain, 1.5, "3.5 dB" }, { pan, 0.01, "C" },         { pan, -0.5, "L 50" },
        { pan, 0.256, "R 26" },        { percent, 0.125, "12 %" }, { frequency, 999.6, "1000 Hz" },
    };

    for (const auto& [text, value, expected] : cases)
        EXPECT_EQ (text.toText (value), expected);

    EXPECT_EQ (levelText (0.0f), "-inf");
    // 0.00101 is -59.91 dB and already counts as silence, while 0.00102, at -59.83 dB, gets a
    // number.
    EXPECT_EQ (levelText (0.00101f), "-inf");
    EXPECT_EQ (levelText (0.00102f), "-59.8");
    EXPECT_EQ (signedLevelText (2.0f), "+6.0");
}

// Letters may be in either case, and the unit may be left out. A bare pan number means the right
// side, so 25 gives 0.25.
TEST (ValueTexts, ReadWhatIsTyped)
{
    using namespace valueTexts;

    const std::tuple<ValueText, const char*, double> cases[] = {
        { gain, "-INF", 0.0 },    { gain, "-120", 0.0 },
        { gain, "0", 1.0 },       { gain, "+6 dB", 1.995 },
        { pan, " l 30", -0.3 },   { pan, "r20", 0.2 },
        { pan, "C", 0.0 },        { pan, "25", 0.25 },
        { percent, "40 %", 0.4 }, { frequency, "440 Hz", 440.0 },
    };

    for (const auto& [text, typed, expected] : cases)
        EXPECT_NEAR (text.fromText (typed), expected, 0.001) << typed;
}

TEST (MeterState, SinksAtRestEquallyFastInLowCpuMode)
{
    for (const auto lowCpu : { false, true })
    {
        MeterState meter;
        MeterPace pace;
        auto readings = 0;

        // Calls follow() only when a reading is due and passes on the number of ticks due. The
        // test ++readings > 0 holds each time; it is there to count. The level of 0.7 on offer has
        // to be ignored, because the reading is marked as at rest.
        const auto rest = [&] (int ticks)
        {
            while (--ticks >= 0)
                if (const auto due = pace.ticksDue (lowCpu); due > 0 && ++readings > 0)
                    meter.follow ({ 0.7f, 0.7f, 0, true }, due, ClipHoldMode::momentary, 0);
        };

        meter.follow ({ 1.0f, 1.0f }, 1, ClipHoldMode::momentary, 0);
        rest (8);
        // Two readings in low-CPU mode must sink the level as far as eight do otherwise.
        EXPECT_NEAR (meter.getLevel(), 0.466f, 0.001f);
        EXPECT_EQ (readings, lowCpu ? 2 : 8);

        // After 100 ticks in all, the level must be exactly zero, not a small remainder.
        rest (92);
        EXPECT_EQ (meter.getLevel(), 0.0f);
        EXPECT_EQ (meter.getPeak(), 0.0f);
    }
}

// The first clip comes 90 ms before the second. In momentary mode a hold of 100 ms from the first
// would be over at start + 10, so a lamp still lit at start + 99 shows that the second clip
// counts. start lies 64 ms before the wrap, so start + 99 reads as 35. For untilCleared, 600000 ms
// is no hold time, just a long wait.
TEST (MeterState, HoldsTheClipLampFromTheLastClip)
{
    using enum ClipHoldMode;

    // The millisecond counter wraps in between.
    constexpr juce::uint32 start = 0xffffffc0;

    for (const auto& [mode, heldMs] :
         { std::pair { momentary, 100u }, { threeSeconds, 3000u }, { untilCleared, 600000u } })
    {
        MeterState meter;
        meter.follow ({ .clipCount = 1 }, 1, mode, start - 90);
        meter.follow ({ .clipCount = 2 }, 1, mode, start);
        meter.follow ({ .clipCount = 2 }, 1, mode, start + heldMs - 1);
        EXPECT_TRUE (meter.isClipLit());

        meter.follow ({ .clipCount = 2 }, 1, mode, start + heldMs);
        EXPECT_EQ (meter.isClipLit(), mode == untilCleared);
    }
}

TEST (MeterState, IgnoresClipsWhileTheTapeRests)
{
    MeterState meter;
    // The count seen at rest still becomes the known one, so the same 5 afterwards is no new clip.
    meter.follow ({ .clipCount = 5, .atRest = true }, 1, ClipHoldMode::untilCleared, 0);
    meter.follow ({ .clipCount = 5 }, 1, ClipHoldMode::untilCleared, 0);
    EXPECT_FALSE (meter.isClipLit());
}

TEST (MenuGesture, TakesTheRightButtonOrTheSecondOfTwoQuickPresses)
{
    using Keys = juce::ModifierKeys;

    juce::Component target;
    MenuGesture gesture;

    // One gesture sees these presses in turn. A gap of 400 ms is too long, 399 ms is short enough.
    // The press at 1900 follows after only 101 ms but opens nothing, since the one before it has
    // already completed a pair.
    const std::tuple<int, Keys, bool> presses[] = { { 1000, Keys::leftButtonModifier, false },
                                                    { 1400, Keys::leftButtonModifier, false },
                                                    { 1799, Keys::leftButtonModifier, true },
                                                    { 1900, Keys::leftButtonModifier, false },
                                                    { 5000, Keys::rightButtonModifier, true } };

    for (const auto& [ms, button, opens] : presses)
        EXPECT_EQ (gesture.asksForMenu (mouseEventOn (target, {}, button, juce::Time (ms))), opens) << ms;
}

TEST (MixerLayout, FitsAllStripsInTheMiddleOfTheView)
{
    const auto shownAs = [] (const MixerLayout& layout)
    { return layout.designBounds().toFloat().transformedBy (layout.transform()).toNearestInt().toString(); };

    // 24 strips at 122 each make 2928. The width limits the scale, 1200 / 2928 = 0.41, so the
    // height shrinks to 635 and (800 - 635) / 2 = 82 is left above.
    const auto many = MixerLayout::fittingAll (24, { 1200, 800 });
    EXPECT_EQ (many.designBounds().toString(), "0 0 2928 1550");
    EXPECT_EQ (shownAs (many), "0 82 1200 635");

    // Here the height limits the scale, 625 / 1250 = 0.5. The width of 488 becomes 244, which
    // leaves (1200 - 244) / 2 = 478 on either side.
    const auto few = MixerLayout::fittingAll (4, { 1200, 625 });
    EXPECT_EQ (few.designBounds().toString(), "0 0 488 1250");
    EXPECT_EQ (shownAs (few), "478 0 244 625");
}

TEST (MixerLayout, ScrollsOnlyWhatIsWiderThanTheView)
{
    EXPECT_EQ (MixerLayout::scrolling (24, { 1200, 1000 }).sheet.toString(), "0 0 2252 1000");
    // Eight strips need less than the view, so the sheet takes the view's full width.
    EXPECT_EQ (MixerLayout::scrolling (8, { 1200, 1000 }).sheet.toString(), "0 0 1200 1000");

    for (const auto& [numStrips, width] : { std::pair { 1, 700 }, { 8, 751 }, { 24, 1840 } })
        EXPECT_EQ (MixerLayout::firstWindowSize (numStrips, { 1920, 1080 }).getWidth(), width);
}

// A negative time that rounds to zero loses its sign, as -0.001 does.
TEST (MixerCounter, CountsEitherSideOfZero)
{
    EXPECT_EQ (TransportBar::counterText (75.5), "01:15.50");
    EXPECT_EQ (TransportBar::counterText (-2.25), "-00:02.25");
    EXPECT_EQ (TransportBar::counterText (-0.001), "00:00.00");
}

// 140 pixels span 66 dB. A level of 0.1 is -20 dB, 40 dB above the foot: 40 / 66 * 140 = 84.8, cut
// to 84. Unity gives 60 / 66 * 140 = 127.3. Levels beyond either end are clamped, and 0 gives no
// bar although it has no logarithm.
TEST (MasterScale, RunsFromMinus60ToPlus6Decibels)
{
    for (const auto& [level, height] :
         { std::pair { 0.0f, 0 }, { 0.001f, 0 }, { 0.1f, 84 }, { 1.0f, 127 }, { 8.0f, 140 } })
        EXPECT_EQ (MasterMeter::barHeightFor (level), height);
}
} // namespace corvan::test
