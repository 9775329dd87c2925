/*
 * Checks the transport keys and their sounds, the loop points, the time told to plug-ins and the
 * automatic punch. The reel does not move by itself: the key tests change the state or place the
 * heads with locateAllTracks(), then read the shared status. For the punch tests, runFor() stands
 * in for running tape. It moves the reel one block at a time, lets the punch act after each move,
 * and joins what happened into one string to compare.
 */
#include "TransportBench.h"
#include "engine/sync/TapePlayHead.h"
#include "engine/transport/AutoPunch.h"
#include "harness/Messages.h"
#include "harness/Signals.h"

namespace corvan
{
namespace
{
using enum TransportState;

struct TransportKeys : test::TransportBench
{
    std::vector<float> listen (double seconds)
    {
        std::vector<float> heard;

        for (auto blocks = juce::roundToInt (seconds / blockSeconds); blocks > 0; --blocks)
        {
            // The sounds are added to what the mix holds, so without clearing it each block would
            // also contain the one before.
            buses.mix.clear();
            auto block = blockAt (0.0);
            sounds.addTo (block);
            std::ranges::copy (test::channelOf (buses.mix), std::back_inserter (heard));
        }

        return heard;
    }
};

TEST_F (TransportKeys, RecordThenPlayRecordsAndStopDisarmsOnlyWhatWasArmed)
{
    reel.track (1).setArmed (true);
    lanes.setAutomationMode (5, AutomationMode::write);

    // Pressing record on a stopped tape only makes the transport ready. It is the change to play
    // that starts the recording.
    transport.recordButtonPressed();
    EXPECT_EQ (state(), stop);
    transport.setTransportState (play);
    EXPECT_EQ (state(), record);
    EXPECT_TRUE (status.undoStale);

    transport.setTransportState (stop);
    EXPECT_FALSE (status.recordReady);
    EXPECT_FALSE (reel.anyTrackArmed());
    // Disarming turns on tape monitoring for the track that was armed and for no other, and
    // automation that was writing drops back to latch.
    EXPECT_TRUE (parameters.track (1).monitorTape.isOn());
    EXPECT_FALSE (parameters.track (0).monitorTape.isOn());
    EXPECT_EQ (lanes.getAutomationMode (5), AutomationMode::latch);
}

TEST_F (TransportKeys, PunchOutDisarmsUnlessAskedNotTo)
{
    // Takes the key that ends the recording as a member pointer, so the same steps serve each way
    // to punch out. The track is armed anew each time because the call before may have disarmed
    // it.
    const auto isArmedAfter = [this] (void (Transport::*punchOut)() noexcept)
    {
        reel.track (0).setArmed (true);
        transport.setTransportState (play);
        transport.recordButtonPressed();
        EXPECT_EQ (state(), record);

        (transport.*punchOut)();
        EXPECT_EQ (state(), play);
        EXPECT_FALSE (status.recordReady);
        return reel.anyTrackArmed();
    };

    EXPECT_TRUE (isArmedAfter (&Transport::punchOutKeepArmed));
    // This has to be looked at before the next call, which disarms the track.
    EXPECT_FALSE (parameters.track (0).monitorTape.isOn());
    EXPECT_FALSE (isArmedAfter (&Transport::recordButtonPressed));

    parameters.disableAutoDisarm.setOn (true);
    EXPECT_TRUE (isArmedAfter (&Transport::recordButtonPressed));
}

TEST_F (TransportKeys, NeverRecordOnAReadOnlyReel)
{
    juce::String shown;
    notices.onNotice = [&] (const juce::String& title, const juce::String&) { shown = title; };

    transport.recordButtonPressed();
    // The reel becomes read-only after record was made ready, so the check has to be made when
    // play is pressed and not only at the record key.
    status.readOnlyMode = true;
    transport.setTransportState (play);
    EXPECT_EQ (state(), play);

    transport.setTransportState (record);
    transport.recordButtonPressed();
    EXPECT_EQ (state(), play);
    // The notice arrives through the message loop, so it has to run before the title can be seen.
    EXPECT_TRUE (test::runMessagesUntil ([&] { return shown == "Read-Only Mode"; }));
}

TEST_F (TransportKeys, WindingEndsTheLoopAndStopEndsAReturnToZero)
{
    loopPoints.toggleLoop();
    transport.setTransportState (play);
    EXPECT_TRUE (status.loopActive);
    transport.setTransportState (TransportState::rewind);
    EXPECT_FALSE (status.loopActive);

    transport.returnToZero();
    // Returning to zero leaves the state at stop, so only the locating flag tells it from a tape
    // at rest. That is why pressing stop again still has something to end.
    EXPECT_EQ (state(), stop);
    EXPECT_TRUE (status.locating);
    transport.setTransportState (stop);
    EXPECT_FALSE (status.locating);
}

TEST_F (TransportKeys, ClickAndClunkUnlessSilenced)
{
    sounds.prepare (sampleRate);

    transport.returnToZero();
    const auto clickPeak = test::peakOf (listen (0.25));
    EXPECT_GT (clickPeak, 0.1f);
    // The click was over within the 0.25 s heard before, so this stretch has to be silent to the
    // last sample.
    EXPECT_EQ (test::peakOf (listen (0.1)), 0.0f);

    transport.setTransportState (play);
    // The click of the play key has 0.4 of the peak of the one before, so it is measured against
    // that peak and not against a fixed level.
    EXPECT_NEAR (test::peakOf (listen (0.05)) / clickPeak, 0.4, 0.04);

    transport.setTransportState (stop);
    // Skips as much time as the whole click needed, so that anything still heard belongs to the
    // longer sound.
    listen (0.25);
    EXPECT_GT (test::peakOf (listen (0.25)), 0.0f) << "the clunk is the longer sound";

    transport.setTransportState (stop);
    transport.setTransportState (heldByHand);
    transport.setTransportState (stop);
    parameters.disableSfx.setOn (true);
    transport.setTransportState (play);
    EXPECT_EQ (test::peakOf (listen (0.1)), 0.0f);
}

TEST_F (TransportKeys, LoopPointsAreTapeTimeAndKeepTheirOrder)
{
    reel.locateAllTracks (4.0);
    transport.setZeroHere();
    reel.locateAllTracks (10.0);
    // The counter reads 10 - 4 = 6 s, but the loop points below are set at 10 s, the place on the
    // tape.
    EXPECT_EQ (transport.getCounterSeconds(), 6.0);

    loopPoints.setLoopInHere();
    // The new in point lies past the old out point, so the out point moves to 5 s after it. Below,
    // an out point of 7 before the in point of 10 pulls the in point to 7 - 5 = 2 in the same way.
    EXPECT_EQ (loop(), std::pair (10.0, 15.0));

    reel.locateAllTracks (7.0);
    loopPoints.setLoopOutHere();
    EXPECT_EQ (loop(), std::pair (2.0, 7.0));

    // The loop keeps a length of at least 0.05 s: a start of 12 with the end at 7 is held at 6.95,
    // and an end of 0 with the start at 0 becomes 0.05.
    EXPECT_DOUBLE_EQ (loopPoints.setLoopStart (12.0), 6.95);
    EXPECT_EQ (loopPoints.setLoopStart (-1.0), 0.0);
    EXPECT_EQ (loopPoints.setLoopEnd (0.0), 0.05);
}

TEST_F (TransportKeys, LoopPointsFromAReelAreChecked)
{
    // Points in the wrong order are swapped, and values out of range are held between 0 and 3600.
    // The last case has no end at all. The case before left the end at 3600, so the 5.0 shows that
    // a missing value gets its default and does not keep the old one.
    for (auto [attributes, in, out] : { std::tuple { R"(LOOP_START="8" LOOP_END="2")", 2.0, 8.0 },
                                        { R"(LOOP_START="-3" LOOP_END="1e30")", 0.0, 3600.0 },
                                        { R"(LOOP_START="nan")", 0.0, 5.0 } })
    {
        loopPoints.readState (juce::ValueTree::fromXml ("<P " + juce::String (attributes) + "/>"));
        EXPECT_EQ (loop(), std::pair (in, out)) << attributes;
    }
}

TEST_F (TransportKeys, PlugInsAreToldTheTapesOwnTime)
{
    reel.locateAllTracks (20.0);
    transport.setZeroHere();
    metronome.setProjectTempo (90.0, 6, 8);
    // The end is set first because setLoopStart() holds the start below the end that is there at
    // the time.
    loopPoints.setLoopEnd (20.0);
    loopPoints.setLoopStart (10.0);
    loopPoints.toggleLoop();
    transport.setTransportState (record);

    const auto position = *TapePlayHead (status, tempo, reel).getPosition();
    // 20 s at 48000 samples a second make 960000, although the counter was set to zero here. At 90
    // quarter notes a minute that is 20 * 1.5 = 30 quarters, and the loop start at 10 s is 15. The
    // eighths of the time signature do not change this count.
    EXPECT_EQ (*position.getTimeInSamples(), 960000);
    EXPECT_DOUBLE_EQ (*position.getPpqPosition(), 30.0);
    EXPECT_EQ (position.getTimeSignature()->denominator, 8);
    EXPECT_DOUBLE_EQ (position.getLoopPoints()->ppqStart, 15.0);
    EXPECT_TRUE (position.getIsPlaying() && position.getIsRecording() && position.getIsLooping());
}

struct AutomaticPunch : test::TransportBench
{
    AutomaticPunch()
    {
        parameters.autoPunch.setOn (true);
        parameters.preRoll.setOn (true);
        loopPoints.setLoopEnd (20.0);
        loopPoints.setLoopStart (10.0);
        reel.track (0).setArmed (true);
    }

    /** Presses record and play, and lists each change of state and each jump with the place where it came. */
    juce::String runFor (double seconds)
    {
        transport.recordButtonPressed();
        transport.setTransportState (play);
        juce::StringArray events { "from " + juce::String (reel.getPositionSeconds(), 2) };

        // The loop also ends as soon as the punch stops the tape, so a run may be given more time
        // than it needs.
        for (auto blocks = juce::roundToInt (seconds / blockSeconds); blocks > 0 && status.isRolling(); --blocks)
        {
            reel.setPositionSamples (reel.getPositionSamples() + blockSize);
            const auto before = state();
            // The place is read before the punch acts, because the punch may move the reel. A jump
            // is therefore listed with the place that it left, and not with the one where it
            // landed.
            const auto place = reel.getPositionSeconds();
            punch.process();

            if (state() != before)
                events.add ((state() == record ? "in " : state() == play ? "out " : "stop ") + juce::String (place, 2));
            else if (reel.getPositionSeconds() != place)
                events.add ("back " + juce::String (place, 2));
        }

        return events.joinIntoString (", ");
    }

    AutoPunch punch { transport, status, reel, parameters };
};

TEST_F (AutomaticPunch, RecordsBetweenTheLoopPointsAndStopsAfterThePostRoll)
{
    parameters.postRoll.setOn (true);
    // The pre-roll starts the tape 2 s before the in point, and the post-roll lets it run 2 s past
    // the out point.
    EXPECT_EQ (runFor (20.0), "from 8.00, in 10.00, out 20.00, stop 22.00");
    EXPECT_FALSE (reel.anyTrackArmed());
}

TEST_F (AutomaticPunch, LoopedRecordsEveryPass)
{
    parameters.punchLoop.setOn (true);
    parameters.punchCrossfadeMs.set (5.0f);
    parameters.postRoll.setOn (true);
    // The first pass takes 14 s, from 8 to 22, and the second needs 12 s to reach its out point. A
    // run of 27 s holds both and ends before the next jump back.
    EXPECT_EQ (runFor (27.0), "from 8.00, in 10.00, out 20.00, back 22.00, in 10.00, out 20.00");
    EXPECT_FALSE (parameters.track (0).monitorTape.isOn());
}

TEST_F (AutomaticPunch, LoopedLetsTheCrossfadeEndBeforeItJumpsBack)
{
    parameters.punchLoop.setOn (true);
    parameters.punchCrossfadeMs.set (95.0f);
    // Without a post-roll only the crossfade holds up the jump. It ends at 20.095 s, and the first
    // block to end beyond that does so at 20.10.
    EXPECT_EQ (runFor (13.0), "from 8.00, in 10.00, out 20.00, back 20.10");
}
} // namespace
} // namespace corvan
