/*
 * Puts known sounds on the tape and checks when, how fast and how loud they come out: head gap,
 * loop, winding, automation, click and key sounds. Times are measured from the start of a run with
 * onsetsOf and pitches with pitchHeard, then compared with values worked out from the tape
 * position and speed. The checks use the left output.
 */
#include "MachineTest.h"

namespace corvan::test
{
namespace
{
struct Playback : MachineTest
{
    /** The times, from the start of a run, at which a sound begins after a pause. */
    std::vector<double> onsetsOf (Samples samples) const
    {
        std::vector<double> onsets;
        auto lastSound = -1.0;

        // Quiet samples never reach the exchange, so lastSound holds the time of the latest loud
        // one, and a new onset needs more than 0.1 s since then. Loud samples at 0.30, 0.31 and
        // 0.60 s give onsets at 0.30 and 0.60. Starting at -1 lets a sound at time zero count.
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (const auto now = (double) i / sampleRate;
                std::abs (samples[i]) > 0.05f && now - std::exchange (lastSound, now) > 0.1)
                onsets.push_back (now);

        return onsets;
    }

    double pitchHeard (const juce::AudioBuffer<float>& output, double startSeconds, double endSeconds) const
    {
        return pitchOf (heard (output, startSeconds, endSeconds), sampleRate);
    }
};

TEST_F (Playback, LagsByTheHeadGapInEitherDirection)
{
    parameters.headGapMs.set (200.0f);
    putOnTape (0, std::array { 1.0f }, 20.0);

    for (const auto backwards : { false, true })
    {
        parameters.reverse.setOn (backwards);
        // Either start lies one second of tape from the click at 20 s, and the head gap adds 0.2
        // s, which gives 1.2 s both ways.
        const auto onsets = onsetsOf (channelOf (playFrom (backwards ? 21.0 : 19.0, 2.0)));

        ASSERT_EQ (onsets.size(), 1u);
        EXPECT_NEAR (onsets[0], 1.2, 0.001);
    }
}

TEST_F (Playback, TheLoopRepeatsItsStretchOfTapeWhereverTheCounterIsZeroed)
{
    putOnTape (0, tone (400.0, 10.0));
    putOnTape (0, tone (1000.0, 1.0), 10.0);
    putOnTape (0, tone (400.0, 10.0), 11.0);

    // The counter's zero is moved to 7 s before the loop is set. If that offset slipped into the
    // loop points, the 400 Hz on either side would be heard.
    engine.reel.locateAllTracks (7.0);
    engine.transport.setZeroHere();
    engine.reel.locateAllTracks (10.0);
    engine.loopPoints.setLoopInHere();
    engine.reel.locateAllTracks (11.0);
    engine.loopPoints.setLoopOutHere();
    engine.loopPoints.toggleLoop();

    const auto output = playFrom (10.0, 3.5);

    for (const auto lap : { 0.0, 1.0, 2.0 })
        EXPECT_NEAR (pitchHeard (output, lap + 0.1, lap + 0.9), 1000.0, 1.0);

    EXPECT_LT (levelOf (channelOf (output), 400.0), 0.001);
    // Three and a half laps of one second, begun at 10 s, end half a lap in, at 10.5 s.
    EXPECT_NEAR (getTapeSeconds(), 10.5, 0.001);
}

TEST_F (Playback, WindingIsHeardFastAndQuietAndTheCounterFindsItsZeroAgain)
{
    putOnTape (0, tone (20.0, 200.0));
    engine.reel.locateAllTracks (5.0);
    engine.transport.setZeroHere();

    press (TransportState::fastForward);
    const auto output = run (5.0);

    // The tape holds 20 Hz, so 900 Hz means that it winds at 45 times normal speed.
    EXPECT_NEAR (pitchHeard (output, 4.8, 5.0), 900.0, 5.0);
    EXPECT_NEAR (decibels (peakOf (heard (output, 4.8, 5.0)) / (0.25 * std::sqrt (0.5) * 0.4 * 0.3)), 0.0, 2.0);

    engine.transport.returnToZero();
    run (10.0);

    EXPECT_FALSE (engine.status.locating);
    EXPECT_NEAR (engine.transport.getCounterSeconds(), 0.0, 0.01);
    EXPECT_LT (peakOf (channelOf (run (0.5))), 0.001f);
}

TEST_F (Playback, AFadeWrittenInOnePassIsHeardInTheNext)
{
    auto& fader = parameters.track (0).volume;
    putOnTape (0, tone (1000.0, 20.0));

    rollFrom (10.0);
    engine.automation.setAutomationMode (0, AutomationMode::write);
    run (1.0);
    fader.set (0.25f);
    run (1.0);
    stop();

    // The fader is moved away from the written fade before the second pass. If playback followed
    // the fader and not the automation, both halves would be equally loud and the ratio would be
    // 1, not 0.25.
    fader.set (2.0f);
    const auto output = playFrom (10.0, 2.0);

    EXPECT_NEAR (levelOf (heard (output, 1.1, 1.9), 1000.0) / levelOf (heard (output, 0.1, 0.9), 1000.0), 0.25, 0.005);
}

TEST_F (Playback, TheClickBeatsFromTheCountersZeroWithTheTapeAndPastTheMasterFader)
{
    engine.reel.locateAllTracks (10.25);
    engine.transport.setZeroHere();
    engine.metronome.setProjectTempo (100.0, 3, 4);
    engine.metronome.setClickTrack (true);
    // With the master fader at zero, the click can be heard only if it bypasses that fader.
    parameters.masterVolume.set (0.0f);

    for (const auto speed : { 1.0f, 0.5f })
    {
        parameters.varispeed.set (speed);
        const auto output = playFrom (10.0, 2.2 / speed);
        const auto onsets = onsetsOf (channelOf (output));
        ASSERT_EQ (onsets.size(), 4u);

        for (int beat = 0; const auto onset : onsets)
        {
            // At 100 beats a minute a beat takes 0.6 s. The counter's zero lies 0.25 s after the
            // start, so the clicks fall at 0.25, 0.85, 1.45 and 2.05 s of tape; at half speed each
            // takes twice as long to arrive, which the factor evens out.
            EXPECT_NEAR (onset * speed, 0.25 + 0.6 * beat, 0.001);
            // In three-four time, beats 0 and 3 have the higher click. The beat is counted up
            // here, so this check has to stay after the one that reads it.
            EXPECT_NEAR (pitchHeard (output, onset, onset + 0.02) / speed, beat++ % 3 == 0 ? 1600.0 : 800.0, 60.0);
        }
    }

    press (TransportState::stop);
    // The click goes with the tape, so there is none once it has stopped.
    EXPECT_TRUE (onsetsOf (channelOf (run (1.0))).empty());
}

TEST_F (Playback, TheKeysAreHeardButNotMetered)
{
    parameters.disableSfx.setOn (false);
    run (0.5);
    press (TransportState::play);

    EXPECT_GT (peakOf (channelOf (run (0.1))), 0.01f);
    // The key sound reached the output just now, yet the master meter must not have seen it.
    EXPECT_EQ (engine.masterMeters.heldPeak[0], 0.0f);
}
} // namespace
} // namespace corvan::test
