/*
 * Checks the small rules behind the counter, the transport lamps, the clip lamp and the speed
 * texts, without building a face. TapeCounter and ClipHold remember what they were last given, so
 * their steps build on one another and must stay in order. The lamps and the speed texts are given
 * all they need in the call.
 */
#include "app/face/Indicators.h"

#include "app/face/Varispeed.h"

#include <gtest/gtest.h>

namespace corvan::test
{
using Movement = TapeCounter::Movement;

TEST (TapeCounter, ShowsWholeMinutesAndSeconds)
{
    // Fractions are cut off towards zero, but the sign stays: -0.4 gives -00:00. Minutes run on
    // past 99, as there are no hours.
    for (auto [seconds, text] :
         { std::pair { -0.4, "-00:00" }, { 425.9, "07:05" }, { 6000.0, "100:00" }, { -61.0, "-01:01" } })
        EXPECT_EQ (TapeCounter::textFor (seconds), text);
}

TEST (TapeCounter, NoticesWindingButNeitherPlayingNorALeap)
{
    // Each step is judged by its distance from the one before: 0.08 is playing, 9.92 winding and
    // 200 a leap. The leap still becomes the new place; otherwise 259 would be compared with 60
    // and not count as winding back.
    TapeCounter counter;

    for (auto [seconds, movement] : { std::pair { 50.0, Movement::none },
                                      { 50.08, Movement::none },
                                      { 60.0, Movement::forward },
                                      { 260.0, Movement::none },
                                      { 259.0, Movement::back } })
        EXPECT_EQ (counter.advanceTo (seconds), movement) << seconds;
}

TEST (TransportLamps, ShowTheStateAndBlinkWhileARecordingWaits)
{
    using enum TransportState;

    // A lamp that blinks is written in lower case.
    const auto describe = [] (const TransportLamps::Cause& cause)
    {
        // A blinking lamp is lit at 299 ms and dark at 300, so a record lamp lit at both times is
        // steady. The other lamps are read at 299 only.
        const auto on = TransportLamps::at (299, cause), off = TransportLamps::at (300, cause);
        return juce::String (on.rewind ? "<" : "") + (on.stop ? "S" : "") + (on.play ? "P" : "")
               + (off.record  ? "R"
                  : on.record ? "r"
                              : "")
               + (on.fastForward ? ">" : "");
    };

    const std::pair<TransportLamps::Cause, const char*> cases[] {
        { { .state = stop, .anyTrackArmed = true }, "S" },
        { { .state = stop, .recordReady = true }, "Sr" },
        { { .state = stop, .movement = Movement::back, .recordReady = true }, "<" },
        { { .state = play, .recordReady = true }, "P" },
        { { .state = play, .recordReady = true, .autoPunch = true }, "Pr" },
        { { .state = record }, "Pr" },
        { { .state = record, .anyTrackArmed = true }, "PR" },
        { { .state = rewind }, "<" },
        { { .state = fastForward }, ">" },
        { { .state = heldByHand }, "" },
    };

    for (const auto& [cause, lamps] : cases)
        EXPECT_EQ (describe (cause), lamps);
}

TEST (ClipHold, PutsTheLampOutAfterTheLatestClip)
{
    MasterMeters meters;
    ClipHold hold;

    const auto isLitAt = [&] (juce::uint32 nowMs, ClipHoldMode mode, bool clips = false)
    {
        if (clips)
        {
            // At the second clip the lamp is already lit, so the raised count is what tells the
            // hold of a new clip. That clip restarts the three seconds: 12000 + 3000 puts the lamp
            // out at 15000, not at 13000.
            meters.clipEventCount += 1;
            meters.clipLit = true;
        }

        hold.expire (meters, mode, nowMs);
        return meters.clipLit.get();
    };

    EXPECT_TRUE (isLitAt (10000, ClipHoldMode::threeSeconds, true));
    EXPECT_TRUE (isLitAt (12000, ClipHoldMode::threeSeconds, true));
    EXPECT_TRUE (isLitAt (14999, ClipHoldMode::threeSeconds));
    EXPECT_FALSE (isLitAt (15000, ClipHoldMode::threeSeconds));

    EXPECT_TRUE (isLitAt (20000, ClipHoldMode::momentary, true));
    EXPECT_FALSE (isLitAt (20100, ClipHoldMode::momentary));

    EXPECT_TRUE (isLitAt (30000, ClipHoldMode::untilCleared, true));
    EXPECT_TRUE (isLitAt (900000, ClipHoldMode::untilCleared));
}

TEST (VarispeedKnob, SnapsNamesAndReadsSpeeds)
{
    EXPECT_NEAR (nearestMusicalSpeed (0.7), 0.666667, 1e-5);
    // 0.667 is close enough to two thirds to get its name, while 0.7 is not and is shown as a
    // percentage.
    EXPECT_EQ (varispeedValueText (0.667, true), "2/3x (-P5)");
    EXPECT_EQ (varispeedValueText (0.7, true), "70.0%");
    EXPECT_EQ (varispeedValueText (1.0, false), "100.0%");

    // A bare number can be a factor or a percentage: 2 means double speed, but 4 means 4%. A sign
    // settles it, so 2% is 0.02.
    for (auto [text, speed] :
         { std::pair { "75%", 0.75 }, { "2", 2.0 }, { "4", 0.04 }, { "1.5X", 1.5 }, { "2%", 0.02 } })
        EXPECT_DOUBLE_EQ (varispeedFromText (text), speed);
}
} // namespace corvan::test
