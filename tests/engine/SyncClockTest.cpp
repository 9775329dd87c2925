/*
 * Runs a SyncClock block by block against a tape counter that the fixture moves, and checks where
 * it arms, launches and resyncs the devices. run() logs the place of each cue in whole
 * milliseconds of the counter, so a test can compare a complete list of places. A test sets the
 * counter and the transport state, runs for some time, then changes a setting and runs on with the
 * same clock.
 */
#include "engine/sync/SyncClock.h"
#include "ControlBench.h"

namespace corvan
{
namespace
{
struct SyncedDevices : test::ControlBench
{
    SyncedDevices()
    {
        // The sync position lags the counter by the head gap, so with a gap of zero the two can be
        // compared directly.
        parameters.headGapMs.set (0.0f);
        clock.prepare (sampleRate);
    }

    /** Notes the counter at every cue. */
    void run (double seconds, double drivenSpeed = 1.0)
    {
        for (auto blocks = juce::roundToInt (seconds / blockSeconds); blocks > 0; --blocks)
        {
            auto block = blockAt (counter);
            const auto cues = clock.advance (block, drivenSpeed);
            time = block.time;

            // The cues are noted before the counter moves on, so a logged place is the start of
            // the block that raised the cue.
            for (auto [cued, log] : { std::pair { cues.events.armed, &arms },
                                      { cues.events.launched, &launches },
                                      { cues.events.resynced, &resyncs },
                                      { cues.barLineCrossed, &barLines } })
                if (cued)
                    log->push_back (juce::roundToInt (counter * 1000.0));

            // A stopped tape leaves the counter where it is while the clock still gets its blocks.
            if (status.isRolling())
                counter += blockSeconds;
        }
    }

    void playFrom (double seconds)
    {
        counter = seconds;
        status.transportState = TransportState::play;
    }

    using Milliseconds = std::vector<int>;

    Notices notices;
    GlobalSettings settings { parameters, notices };
    SyncClock clock { status, tempo, parameters, settings };
    double counter = 0.0;
    MusicalTime time;
    Milliseconds arms, launches, resyncs, barLines;
};

TEST_F (SyncedDevices, LaunchAtTheFirstBarLineThatTheTapeCrossesAtSpeed)
{
    playFrom (1.505);
    // The bar line at 2 s passes while the tape runs at 0.9, so it is logged but launches nothing.
    // Full speed is reached at 2.505 s, which makes the line at 4 s the first that counts.
    run (1.0, 0.9);
    run (4.0, 1.0);

    EXPECT_EQ (arms, Milliseconds { 1505 });
    EXPECT_EQ (resyncs, Milliseconds { 1505 });
    EXPECT_EQ (barLines, (Milliseconds { 2005, 4005, 6005 }));
    EXPECT_EQ (launches, Milliseconds { 4005 });
    EXPECT_TRUE (time.tapeLocked);
}

TEST_F (SyncedDevices, LaunchAtOnceWhenNotLockedToTheReelAndNeverWhenPlayIsNotToStartThem)
{
    parameters.reelLock.setOn (false);
    playFrom (30.0);
    run (1.0, 0.0);
    EXPECT_EQ (launches, Milliseconds { 30000 });
    EXPECT_NEAR (time.syncSeconds, 1.0, 1e-9);

    // The clock has to see some stopped blocks before the second start, or it would get no stop
    // between the two.
    status.transportState = TransportState::stop;
    run (0.1);
    parameters.reelLock.setOn (true);
    settings.transportStartsDevices = false;
    playFrom (1.0);
    run (4.0);
    EXPECT_EQ (launches.size(), 1u);
    EXPECT_TRUE (arms.empty());
}

TEST_F (SyncedDevices, ResyncOnAJumpANewTempoAndASettledHeadGap)
{
    playFrom (0.5);
    run (0.5);
    counter = 9.0;
    run (0.5);
    tempo.projectTempo = 90.0;
    run (0.1);
    parameters.headGapMs.set (100.0f);
    run (0.5);

    // The first three come at the start, the jump and the new tempo. The gap changes at 9.6 s, yet
    // its single resync comes at 9.84 s, once the value has settled.
    EXPECT_EQ (resyncs, (Milliseconds { 500, 9000, 9500, 9840 }));
    EXPECT_NEAR (time.syncSeconds, counter - blockSeconds - 0.1, 1e-6);
    EXPECT_TRUE (barLines.empty()) << "a jump is no bar line";
}

TEST_F (SyncedDevices, KeepTimeFromWhereTheTapeStopped)
{
    playFrom (10.0);
    run (1.0);
    status.transportState = TransportState::stop;
    run (0.5);
    // The tape stops at 11 s and the clock runs on for 0.5 s. The position is that of the start of
    // the last block, hence 11.49 and not 11.5.
    EXPECT_NEAR (clock.getSyncPosition(), 11.49, 1e-6);
}

TEST_F (SyncedDevices, AreToldHowFarOffTheNextBarLineIs)
{
    // Bars last 2 s here. From 3.0 the line at 4.0 is 1 s away and still meets a minimum of 1.0,
    // but a minimum of 1.5 moves on to the line at 6.0. A position right on a line gives zero.
    for (auto [position, minimum, expected] :
         { std::tuple { 3.0, 0.0, 1.0 }, { 3.0, 1.0, 1.0 }, { 3.0, 1.5, 3.0 }, { 4.0, 0.0, 0.0 }, { -0.5, 0.0, 0.5 } })
    {
        playFrom (position);
        run (blockSeconds);
        EXPECT_NEAR (clock.nextBarTime (minimum), expected, 1e-9) << position << " " << minimum;
    }
}
} // namespace
} // namespace corvan
