#include "DeckRig.h"
#include "harness/Allocations.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using enum TransportState;

int loudestIn (test::Samples samples)
{
    return (int) (std::ranges::max_element (samples, {}, [] (float sample) { return std::abs (sample); })
                  - samples.begin());
}

struct Deck : testing::Test, test::DeckRig
{
    void feedFromTrack (int track, int source)
    {
        routing.tracks[(std::size_t) track].inputSource = Source { Source::Kind::track, source }.toCode();
    }

    void sendImpulseAfter (double seconds)
    {
        const auto due = (double) samplesRun / rate + seconds;
        input = [due] (double now) { return std::abs (now - due) < 0.5 / rate ? 0.5f : 0.0f; };
    }
};

TEST_F (Deck, RecordsArmedTracksOnceUpToSpeedAndPlaysThemAtAnySpeed)
{
    feedSine (1000.0, 0.2f);
    reel.locateAllTracks (10.0);
    reel.track (0).setArmed (true);
    status.transportState = record;

    run (0.8);
    EXPECT_FALSE (reel.anyTrackDirty());
    run (5.0);
    EXPECT_NEAR (reel.track (0).getBuffer().getWrittenExtent(), reel.getPositionSamples(), 10.0);
    EXPECT_FALSE (reel.track (1).getBuffer().isDirty());

    parameters.track (0).monitorTape.setOn (true);

    for (const auto speed : { 0.5f, 1.5f, 1.0f })
    {
        parameters.varispeed.set (speed);
        rollFrom (14.0);
        run (0.5);
        EXPECT_NEAR (test::pitchOf (heard[0], rate), 1000.0 * speed, 1.0);
    }

    EXPECT_NEAR (test::decibels (test::amplitudeAt (heard[0], 1000.0, rate) / 0.2), 0.0, 1.5);
}

TEST_F (Deck, WritesHardwareInputsEarlierByTheLatency)
{
    channels.latencySamples = 300;
    reel.track (0).setArmed (true);

    for (const auto& [source, correction, earlier] : { std::tuple { 0, 50, 350 }, { 0, -2000, 0 }, { 100, 50, 0 } })
    {
        routing.tracks[0].inputSource = source;
        parameters.recordOffsetSamples.set ((float) correction);
        rollFrom (10.0);
        reel.clearTrack (0);
        status.transportState = record;
        sendImpulseAfter (0.5);
        run (1.0);

        EXPECT_NEAR (loudestIn (tapeOf (0)), 10.5 * rate - earlier, 1.0) << source;
    }
}

TEST_F (Deck, OtherTracksAndTheClickPlayFromTheRecordHeadDuringATake)
{
    ASSERT_TRUE (reel.addClickTrack());
    parameters.track (1).monitorTape.setOn (true);
    parameters.clickVolume.set (0.5f);

    for (auto* track : { &reel.track (1), reel.getClickTrack() })
        track->getBuffer().write ((int) (10.5 * rate), std::array { 1.0f });

    for (const auto& [state, heardAt] : { std::pair { play, 0.7 }, { record, 0.5 } })
    {
        rollFrom (10.0);
        status.transportState = state;
        run (1.0);

        EXPECT_NEAR (loudestIn (heard[1]), heardAt * rate, 2.0);
        EXPECT_EQ (loudestIn (click), loudestIn (heard[1]));
        EXPECT_NEAR (test::peakOf (click) / test::peakOf (heard[1]), 0.5 / 0.6637, 0.001);
    }
}

TEST_F (Deck, ARigidTakeMovesByWholeSamplesAndKeepsPaintedDefects)
{
    parameters.age.set (0.5f);
    parameters.wow.set (4.0f);
    parameters.disableElastic.setOn (true);
    reel.track (0).setArmed (true);
    rollFrom (10.0);
    reel.track (0).getDefects().set (5, 5, 33.0f);

    status.transportState = record;
    run (1.0);
    EXPECT_EQ (reel.getPositionSamples(), 11.0 * rate);
    EXPECT_EQ (reel.track (0).getDefects().get (5, 5), 33.0f);
}

TEST_F (Deck, TheEndOfATakeDoesNotFollowAJumpOfTheTape)
{
    feedSine (1000.0, 0.2f);
    reel.track (0).setArmed (true);
    rollFrom (10.0);
    status.transportState = record;
    run (0.2);
    status.transportState = play;
    run (0.01);

    reel.locateAllTracks (5.0);
    run (0.1);
    EXPECT_EQ (test::peakOf (test::between (tapeOf (0), 0.0, 9.0, rate)), 0.0f);
}

TEST_F (Deck, ATrackHearsAnEarlierTrackAtOnceAndALaterOneASampleLate)
{
    inputTrack = 1;
    feedSine (1000.0, 0.2f);
    parameters.track (1).volume.set (0.5f);
    parameters.track (1).phase.setOn (true);
    feedFromTrack (0, 2);
    feedFromTrack (2, 1);
    feedFromTrack (3, 3);
    run (0.1);

    for (std::size_t i = 1; i < heard[0].size(); ++i)
    {
        ASSERT_NEAR (heard[2][i], -0.5f * heard[1][i], 1.0e-6f);
        ASSERT_NEAR (heard[0][i], heard[2][i - 1], 1.0e-6f);
    }

    EXPECT_NEAR (test::peakOf (heard[0]), 0.1f, 0.001f);
    EXPECT_EQ (test::peakOf (heard[3]), 0.0f);

    parameters.track (3).solo.setOn (true);
    run (0.1);
    EXPECT_EQ (test::peakOf (heard[2]), 0.0f);
}

TEST_F (Deck, TracksThatFeedEachOtherRunInTurns)
{
    reel.track (0).getBuffer().write (0, test::sine (1000.0, 20.0, rate));
    parameters.track (0).monitorTape.setOn (true);
    feedFromTrack (0, 1);
    feedFromTrack (1, 0);
    rollFrom (10.0);
    run (0.1);

    EXPECT_GT (test::peakOf (heard[0]), 0.2f);

    for (std::size_t i = 0; i < heard[0].size(); ++i)
        ASSERT_NEAR (heard[1][i], heard[0][i], 1.0e-5f);
}

TEST_F (Deck, MonitorsTheInputByTheSwitches)
{
    const struct
    {
        int source;
        bool muted, tape, punch, punchMuted;
        float gain;
    } cases[] = { { 0, false, false, false, false, 1.0f },  { 0, true, false, false, false, 0.0f },
                  { 100, true, false, false, false, 1.0f }, { 0, false, true, false, false, 0.0f },
                  { 0, false, true, true, false, 1.5f },    { 0, true, true, true, false, 0.0f },
                  { 0, false, true, true, true, 0.0f } };

    input = [] (double) { return 0.2f; };
    reel.track (0).setArmed (true);
    parameters.punchMonitorVolume.set (0.75f);

    for (const auto& each : cases)
    {
        routing.tracks[0].inputSource = each.source;
        parameters.directMonitor.setOn (each.muted);
        parameters.track (0).monitorTape.setOn (each.tape);
        parameters.punchIn.setOn (each.punch);
        parameters.punchMuteMonitor.setOn (each.punchMuted);
        run (0.05);
        EXPECT_NEAR (heard[0].back(), 0.2f * each.gain, 1.0e-5f) << &each - cases;
    }
}

TEST_F (Deck, AnOverdrivenInputLightsTheLampOfATrackThatPlaysTape)
{
    parameters.track (0).monitorTape.setOn (true);
    parameters.drive.set (5.0f);
    feedSine (1000.0, 0.2f);
    run (0.05);
    EXPECT_EQ (reel.getPeakHold (0), 0.0f);

    feedSine (1000.0, 0.5f);
    run (0.05);
    EXPECT_EQ (reel.getPeakHold (0), 1.01f);
}

TEST_F (Deck, WoundTapeIsHeardAtTheCueLevel)
{
    reel.track (0).getBuffer().write (0, test::sine (20.0, 120.0, rate));
    parameters.track (0).monitorTape.setOn (true);
    parameters.progressiveWind.setOn (false);
    status.transportState = fastForward;
    run (2.0);
    run (0.1);

    EXPECT_NEAR (test::peakOf (heard[0]) / reel.getPeak (0), 0.12f, 0.005f);
}

TEST_F (Deck, RecordsWithoutAllocatingWhileAnotherThreadReadsTheTape)
{
    feedSine (1000.0, 0.2f);
    feedFromTrack (1, 2);
    feedFromTrack (2, 1);
    ASSERT_TRUE (reel.addClickTrack());
    rollFrom (10.0);
    parameters.age.set (1.0f);
    parameters.autoWear.setOn (true);
    reel.track (0).setArmed (true);
    status.transportState = record;

    const auto& tape = reel.track (0).getBuffer();
    std::vector<float> copy ((std::size_t) (12.0 * rate));

    const auto follow = [&] (std::stop_token stopping)
    {
        TapeBuffer::Revision seen = 0;

        for (auto last = false; ! last;)
        {
            last = stopping.stop_requested();
            const auto range = tape.changedSince (std::exchange (seen, tape.getRevision()))
                                   .getIntersectionWith ({ 0, (int) copy.size() });
            tape.read (range.getStart(),
                       std::span (copy).subspan ((std::size_t) range.getStart(), (std::size_t) range.getLength()));
        }
    };

    {
        const std::jthread reader (follow);
        const test::AllocationCounter counter;

        for (int block = 0; block < 200; ++block)
            runBlock();

        EXPECT_EQ (counter.getAllocations(), 0);
    }

    EXPECT_GT (test::peakOf (copy), 0.1f);
    EXPECT_TRUE (std::ranges::equal (copy, tapeOf (0).first (copy.size())));
}
} // namespace
} // namespace corvan
