/*
 * Plays tones into the whole machine and checks what its recordings leave on the tape and what is
 * heard meanwhile. A test usually lays an old tone with putOnTape(), arms a track, starts the
 * transport and then calls run(), which moves time on. tapeOf() hands back a copy, so a stretch
 * taken before the recording can be compared sample for sample with the same stretch afterwards.
 * Tape, arming and parameters belong to the fixture and carry over from one round of a loop to the
 * next.
 */
#include "MachineTest.h"

#include "harness/Messages.h"

namespace corvan::test
{
namespace
{
// Neither is a multiple of the other, so the harmonics that a coloured recording adds to one tone
// are not measured as the other.
constexpr double oldHz = 500.0, newHz = 1300.0;

/** What the record electronics leave on the tape of a tone of amplitude 0.25, give or take their colour. */
constexpr double takeLevel = 0.25, colour = 0.03, erased = 0.002;

struct Recording : MachineTest
{
    void setPunchRange (double inSeconds, double outSeconds)
    {
        engine.loopPoints.setLoopEnd (outSeconds);
        engine.loopPoints.setLoopStart (inSeconds);
        parameters.autoPunch.setOn (true);
    }

    /** In samples, from the start of the stretch. */
    int placeOfPeak (int track, double startSeconds, double endSeconds) const
    {
        const auto tape = tapeOf (track, startSeconds, endSeconds);
        // This takes the greatest value with its sign, so the mark to be found has to be positive,
        // as the 0.5 click is. An empty stretch gives 0.
        return (int) (std::ranges::max_element (tape) - tape.begin());
    }
};

TEST_F (Recording, ATakeComesBackAtItsLevelWithTheTrackOnTapeAndSafe)
{
    engine.reel.clearDirtyFlags();
    arm (0);
    engine.transport.recordButtonPressed();
    press (TransportState::play);
    const auto monitored = run (5.0, tone (1000.0, 5.0));
    stop();

    EXPECT_FALSE (engine.reel.anyTrackArmed());
    EXPECT_TRUE (engine.reel.anyTrackDirty());
    EXPECT_EQ (engine.reel.track (1).getBuffer().getWrittenExtent(), 0);

    // A track in the middle reaches either side at the square root of a half, so 0.25 is due in a
    // channel at 0.177. The monitored input has to hit this within 0.001, while the take may be
    // 1.5 dB off.
    const auto centred = 0.25 * std::sqrt (0.5);
    EXPECT_NEAR (levelOf (heard (monitored, 1.0, 2.0), 1000.0), centred, 0.001);
    EXPECT_NEAR (decibels (levelOf (heard (playFrom (3.0, 1.0), 0.1, 1.0), 1000.0) / centred), 0.0, 1.5);
}

TEST_F (Recording, PlaysBackAtThePitchThatVarispeedGives)
{
    record (0, sine (1000.0, 6.0, sampleRate));

    for (auto [speed, expectedHz] : { std::pair { 1.0f, 1000.0 }, { 0.5f, 500.0 }, { 1.5f, 1500.0 } })
    {
        parameters.varispeed.set (speed);
        EXPECT_NEAR (pitchOf (channelOf (playFrom (3.5, 1.0)), sampleRate), expectedHz, 2.0);
    }
}

TEST_F (Recording, ATakeReplacesTheOldOneAtAnySpeedAndEitherWay)
{
    for (const auto speed : { 0.5f, 2.0f, -1.0f })
    {
        SCOPED_TRACE (speed);
        putOnTape (0, tone (oldHz, 30.0));
        parameters.varispeed.set (std::abs (speed));
        parameters.reverse.setOn (speed < 0.0f);
        engine.reel.locateAllTracks (20.0);

        rollFrom (20.0);
        record (0, tone (newHz, 2.0));

        // Two seconds of input cover twice the speed in seconds of tape, so the middle of the take
        // lies at 20 s plus the speed. At 2.0 it runs from 20 to 24 s and is read around 22 s; at
        // -1.0 it runs back to 18 s and is read around 19 s.
        const auto middle = tapeOf (0, 20.0 + speed - 0.25, 20.0 + speed + 0.25);
        // The tape is read here at normal speed, so a tone recorded at half speed shows up as 2600
        // Hz and one at double speed as 650 Hz.
        EXPECT_NEAR (pitchOf (middle, sampleRate), newHz / std::abs (speed), 2.0);
        EXPECT_LT (levelOf (middle, oldHz), erased);
    }
}

TEST_F (Recording, SoundOnSoundKeepsWhatWasThere)
{
    putOnTape (0, tone (oldHz, 8.0));
    parameters.soundOnSound.setOn (true);
    rollFrom (4.0);
    record (0, tone (newHz, 2.0));

    EXPECT_NEAR (levelOf (tapeOf (0, 4.5, 5.5), oldHz), 0.25, 0.001);
    EXPECT_NEAR (levelOf (tapeOf (0, 4.5, 5.5), newHz), takeLevel, colour);
}

TEST_F (Recording, AnOverdubLandsOnTheBeatItWasPlayedToOnceTheLatencyIsMeasured)
{
    constexpr int roundTripSamples = 700;
    plugInLoopback (roundTripSamples);
    parameters.directMonitor.setOn (true);
    // A round trip of 700 samples and a head gap of 200 ms are both far more than the 2 samples
    // allowed at the end, so neither can go uncorrected.
    parameters.headGapMs.set (200.0f);
    arm (0);
    run (0.5);

    engine.offsetProbe.start();
    run (0.5);
    ASSERT_TRUE (runMessagesUntil ([this] { return ! engine.offsetProbe.isMeasuring(); }));
    EXPECT_EQ (parameters.recordOffsetSamples.getInt(), roundTripSamples);

    // The cable plays the part of a musician with perfect timing.
    putOnTape (1, std::array { 0.5f }, 6.0);
    rollFrom (5.0);
    press (TransportState::record);
    run (2.0);

    // The click on track 1 lies at 6.0 s, half a second into this stretch. It comes back through
    // the cable 700 samples late and has to be written that much earlier on track 0.
    EXPECT_NEAR (placeOfPeak (0, 5.5, 6.5), placeOfPeak (1, 5.5, 6.5), 2);
}

TEST_F (Recording, AnAutomaticPunchReplacesItsRangeAloneAndStopsAfterThePostRoll)
{
    putOnTape (0, tone (oldHz, 20.0));
    const auto before = tapeOf (0, 0.0, 9.99), after = tapeOf (0, 12.07, 20.0);

    setPunchRange (10.0, 12.0);
    parameters.preRoll.setOn (true);
    parameters.postRoll.setOn (true);
    arm (0);
    engine.transport.recordButtonPressed();
    press (TransportState::play);
    // Longer than needed: the post-roll leads 2 s on from the out point at 12 s, so the transport
    // has to stop by itself at 14 s with input still coming.
    const auto output = run (9.0, tone (newHz, 9.0));

    EXPECT_TRUE (engine.status.is (TransportState::stop));
    EXPECT_NEAR (getTapeSeconds(), 14.0, 0.25);
    EXPECT_TRUE (tapeOf (0, 0.0, 9.99) == before && tapeOf (0, 12.07, 20.0) == after);
    EXPECT_NEAR (levelOf (tapeOf (0, 10.1, 11.9), newHz), takeLevel, colour);
    EXPECT_LT (levelOf (tapeOf (0, 10.1, 11.9), oldHz), erased);

    // The player hears both in the run-up, and only the new part in the punch.
    EXPECT_GT (levelOf (heard (output, 1.8, 2.2), newHz), 0.3);
    EXPECT_GT (rmsOf (heard (output, 5.0, 6.0)), 0.1);
    EXPECT_LT (levelOf (heard (output, 3.0, 4.0), oldHz), erased);
}

TEST_F (Recording, ALoopedPunchKeepsItsLastPassAndSparesTheRunUp)
{
    putOnTape (0, tone (oldHz, 20.0));
    const auto runUp = tapeOf (0, 0.0, 9.99);

    setPunchRange (10.0, 11.0);
    parameters.punchLoop.setOn (true);
    parameters.preRoll.setOn (true);
    parameters.rollSeconds.set (1.0f);
    rollFrom (9.0);
    arm (0);
    engine.transport.recordButtonPressed();

    // Each pass has its own pitch, which tells on the tape which one was kept. A pass is 1 s of
    // run-up and 1 s of punch, so 2.055 s ends early in the next run-up, before the range is
    // recorded over again.
    for (const auto passHz : { 900.0, 1100.0, newHz })
    {
        run (2.055, tone (passHz, 2.055));
        EXPECT_NEAR (pitchOf (tapeOf (0, 10.1, 10.9), sampleRate), passHz, 2.0);
    }

    EXPECT_TRUE (tapeOf (0, 0.0, 9.99) == runUp);
}

TEST_F (Recording, ATakeInALoopGoesRoundAndStaysInside)
{
    putOnTape (0, tone (oldHz, 10.0));
    const auto before = tapeOf (0, 0.0, 3.999), after = tapeOf (0, 5.001, 10.0);

    engine.loopPoints.setLoopStart (4.0);
    engine.loopPoints.toggleLoop();
    rollFrom (4.5);
    // From 4.5 s the take reaches the end of the loop at 5.0 s and goes on from 4.0 to about 4.7
    // s, so 1.2 s are enough to cover the whole loop.
    record (0, tone (newHz, 1.2));

    EXPECT_LT (levelOf (tapeOf (0, 4.0, 5.0), oldHz), erased);
    EXPECT_TRUE (tapeOf (0, 0.0, 3.999) == before && tapeOf (0, 5.001, 10.0) == after);
}

TEST_F (Recording, NothingIsErasedWhileTheReelsRunDownFromAWind)
{
    parameters.progressiveWind.setOn (false);
    putOnTape (0, tone (oldHz, 100.0));

    for (const auto wind : { TransportState::rewind, TransportState::fastForward })
    {
        // Copied afresh for each wind, as the first round leaves a take on the tape.
        const auto original = tapeOf (0, 0.0, 100.0);
        engine.reel.locateAllTracks (50.0);
        press (wind);
        run (0.5);

        arm (0);
        press (TransportState::play);
        engine.transport.recordButtonPressed();
        // The tape is still slowing down from the wind. For this half second nothing on it may
        // change, though the track is armed and a tone is coming in.
        run (0.5, tone (newHz, 0.5));
        EXPECT_TRUE (tapeOf (0, 0.0, 100.0) == original);

        run (3.5, tone (newHz, 3.5));
        EXPECT_NEAR (pitchOf (tapeOf (0, getTapeSeconds() - 0.3, getTapeSeconds() - 0.1), sampleRate), newHz, 2.0);
        stop();
    }
}

TEST_F (Recording, ATakeIsNotErasedByTheWindThatEndsIt)
{
    // Scrub comes last, since its parameter is not put back and would disturb a round after it.
    const std::function<void()> endings[] { [this] { engine.transport.returnToZero(); },
                                            [this] { press (TransportState::rewind); },
                                            [this] { parameters.scrub.set (0.4f); } };
    parameters.progressiveWind.setOn (false);

    for (const auto& end : endings)
    {
        rollFrom (20.0);
        arm (0);
        press (TransportState::record);
        run (2.0, tone (newHz, 2.0));
        const auto take = tapeOf (0, 0.0, 21.99);

        end();
        run (0.2);
        EXPECT_TRUE (tapeOf (0, 0.0, 21.99) == take);
        stop();
    }
}

TEST_F (Recording, ATrackRecoversFromRunawayFeedback)
{
    parameters.drive.set (10.0f);
    arm (0, { Source::Kind::track, 1 });
    arm (1);
    run (0.1, tone (newHz, 0.1));
    arm (1, { Source::Kind::track, 0 });

    auto howl = std::vector (256, std::numeric_limits<float>::max());
    // A NaN spreads through every sum it enters, so one kept in the state of a filter would spoil
    // all later samples of the track.
    howl[100] = std::numeric_limits<float>::quiet_NaN();
    arm (2);
    run (0.1, howl);

    parameters.drive.set (1.0f);

    for (const auto track : { 0, 1, 2 })
        arm (track);

    rollFrom (4.0);
    record (0, tone (newHz, 2.0));

    for (const auto track : { 0, 1, 2 })
        EXPECT_NEAR (levelOf (tapeOf (track, 4.5, 5.5), newHz), takeLevel, colour) << track;
}

TEST_F (Recording, TracksAreBouncedAtTheirFadersAndInStep)
{
    parameters.headGapMs.set (200.0f);
    putOnTape (0, tone (oldHz, 2.0), 4.0);
    putOnTape (0, std::array { 0.5f }, 7.0);
    parameters.track (0).volume.set (0.5f);

    rollFrom (3.0);
    arm (1, { Source::Kind::track, 0 });
    press (TransportState::record);
    run (5.0);

    // The fader halves 0.25 to 0.125. The pan must have no part in a bounce, as a centred one
    // would take off another 3 dB, twice what is allowed.
    EXPECT_NEAR (decibels (levelOf (tapeOf (1, 4.5, 5.5), oldHz) / 0.125), 0.0, 1.5);
    EXPECT_NEAR (placeOfPeak (1, 6.5, 7.5), placeOfPeak (0, 6.5, 7.5), 2);
}

TEST_F (Recording, ATrackCannotChangePlacesWhileItRecords)
{
    putOnTape (1, tone (oldHz, 10.0));
    const auto other = tapeOf (1, 0.0, 10.0);
    rollFrom (4.0);
    arm (0);
    press (TransportState::record);
    run (0.5, tone (newHz, 0.5));

    EXPECT_FALSE (engine.swapper.swapTracks (0, 1));
    EXPECT_TRUE (engine.swapper.swapTracks (1, 2));
    run (0.5, tone (newHz, 0.5));

    EXPECT_TRUE (tapeOf (2, 0.0, 10.0) == other);
}

TEST_F (Recording, ATakeSurvivesARestartOfTheDevice)
{
    rollFrom (4.0);
    arm (0);
    press (TransportState::record);
    run (2.0, tone (newHz, 2.0));
    const auto take = tapeOf (0, 0.0, 10.0);

    startDevice (sampleRate, 64);
    run (0.5, tone (oldHz, 0.5));

    EXPECT_TRUE (engine.status.is (TransportState::stop));
    EXPECT_TRUE (tapeOf (0, 0.0, 10.0) == take);
    EXPECT_TRUE (engine.hasUnsavedChanges());
}
} // namespace
} // namespace corvan::test
