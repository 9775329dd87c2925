/*
 * Renders stretches of tape to files and reads them back, checking length, onset, pitch and level
 * against live playback or values worked out by hand. The usual path is putOnTape, parameter
 * changes, mixOf, then measurements on the samples that audioOf returns. The tests cover what a
 * mix must reproduce, what it must leave alone on the machine, and what remains on disk after a
 * failure or a cancel. Each test gets a fixture of its own, but the loops inside a test carry
 * parameters on from one pass to the next.
 */
#include "reels/render/Mixdown.h"

#include "RenderRig.h"
#include "harness/FullDisk.h"
#include "platform/ChildProcesses.h"

#include <future>

namespace corvan::test
{
namespace
{
struct Mixdown : RenderRig
{
    juce::AudioBuffer<float> mixOf (double startSeconds, double endSeconds)
    {
        // A failed render is recorded here without stopping the test, so the read on the next line
        // still runs.
        EXPECT_TRUE (renderMixdown (engine, { target, { startSeconds, endSeconds } }));
        return audioOf (target);
    }

    void automate (int channel, float normalisedBefore, double counterSeconds, float normalisedAfter)
    {
        std::vector lane (1000, normalisedAfter);
        // Cells before counterSeconds hold the first value and the rest of the 1000 hold the
        // second. The cell index must not exceed 1000, or the fill would run past the lane.
        std::fill_n (lane.begin(), AutomationLanes::cellAt (counterSeconds), normalisedBefore);
        engine.automation.fillLane (channel, lane);
        engine.automation.setAutomationMode (channel, AutomationMode::read);
    }
};

TEST_F (Mixdown, IsWhatTheMachinePlays)
{
    for (int track = 0; track < 5; ++track)
        putOnTape (track, sine (220.0 * (track + 1), 1.0, rate, 0.1f), 10.0);

    parameters.track (0).pan.set (-0.6f);
    parameters.track (0).eqLow.set (2.0f);
    parameters.track (1).volume.set (0.4f);
    parameters.track (1).aux1Send.set (0.5f);
    parameters.track (2).phase.setOn (true);
    parameters.track (3).mute.setOn (true);
    engine.routing.tracks[4].outMap = 0b01;
    parameters.aux1Pan.set (0.5f);
    parameters.reverbType.set (0.0f);
    parameters.masterVolume.set (0.8f);
    engine.rack.addBuiltInInsert (EffectType::lineAmp, { SlotKind::trackInsert, 2 })
        ->effect->settings.gainLevel.set (-4);
    engine.rack.addBuiltInInsert (EffectType::lineAmp, { SlotKind::masterInsert })->effect->settings.gainLevel.set (3);

    for (const auto legacy : { false, true })
    {
        parameters.mixBusMode.setOn (legacy);
        engine.transport.setTransportState (TransportState::stop);
        const auto rendered = mixOf (10.0, 11.5);

        // A sample is played after the step that brings it under the head.
        const auto live = playFrom (10.0 - 1.0 / rate, 1.5);

        for (const auto side : { 0, 1 })
        {
            // Two silent signals would also agree with each other, so the live one must first
            // prove to be audible.
            EXPECT_GT (peakOf (channelOf (live, side)), 0.05f);
            EXPECT_LT (largestDifference (channelOf (rendered, side), channelOf (live, side)), 0.002) << legacy;
        }
    }
}

TEST_F (Mixdown, FollowsVarispeedAndReverse)
{
    putOnTape (0, sine (400.0, 0.5, rate), 2.0);
    putOnTape (0, sine (1000.0, 0.5, rate), 2.5);

    // One second of tape lasts 1 / speed seconds: at 0.5 that is 96000 samples with 400 Hz heard
    // as 200, and at 2.0 it is 24000 samples with 400 Hz heard as 800. In reverse the second tone
    // comes first, hence 1000 Hz.
    for (const auto& [speed, firstHz] : { std::pair { 0.5, 200.0 }, { 2.0, 800.0 }, { -1.0, 1000.0 } })
    {
        parameters.varispeed.set ((float) std::abs (speed));
        parameters.reverse.setOn (speed < 0.0);
        const auto mix = mixOf (2.0, 3.0);

        EXPECT_EQ (mix.getNumSamples(), rate / std::abs (speed));
        EXPECT_NEAR (pitchOf (between (channelOf (mix), 0.0, 0.2, rate), rate), firstHz, 1.0);
    }

    // An empty range still yields a file, 480 samples or 10 ms long.
    EXPECT_EQ (mixOf (2.0, 2.0).getNumSamples(), 480);
}

TEST_F (Mixdown, MakesUpForTheHeadGapWhenAsked)
{
    putOnTape (0, sine (1000.0, 0.1, rate), 1.25);
    parameters.headGapMs.set (200.0f);

    // The tone lies at 1.25 s, so a mix from 1.0 has it after 0.25 s and a mix from 0.0 after 1.25
    // s, with no trace of the 0.2 s gap.
    EXPECT_NEAR (onsetOf (channelOf (mixOf (1.0, 2.0))), 0.25 * rate, 4.0);
    EXPECT_NEAR (onsetOf (channelOf (mixOf (0.0, 2.0))), 1.25 * rate, 4.0);

    parameters.reverse.setOn (true);
    // Backwards from 2.0 the tone is met at its far end, 1.25 + 0.1 = 1.35 s, which is 0.65 s into
    // the mix.
    EXPECT_NEAR (onsetOf (channelOf (mixOf (1.0, 2.0))), 0.65 * rate, 4.0);

    parameters.reverse.setOn (false);
    engine.settings.exportAlignToInPoint = false;
    // Without the alignment the gap shows: 0.25 + 0.2 = 0.45 s.
    EXPECT_NEAR (onsetOf (channelOf (mixOf (1.0, 2.0))), 0.45 * rate, 4.0);
}

TEST_F (Mixdown, EndsWhenTheHeadGapLeadsOffTheTape)
{
    parameters.headGapMs.set (200.0f);

    // Both ranges lie against an end of the tape in the direction of travel, so reading 0.2 s
    // ahead would leave it: below 0 in reverse, beyond 3600 s forwards.
    for (const auto& [reverse, start] : { std::pair { true, 0.0 }, { false, 3599.875 } })
    {
        parameters.reverse.setOn (reverse);
        // The twentieth report cancels the render, so one that waits for tape that never arrives
        // fails instead of hanging the test.
        const auto giveUpAtLast = [reports = 0] (double) mutable { return ++reports < 20; };

        ASSERT_TRUE (renderMixdown (engine, { target, { start, start + 0.125 } }, giveUpAtLast));
        EXPECT_EQ (audioOf (target).getNumSamples(), 0.125 * rate);
    }
}

TEST_F (Mixdown, IsTheSameWhateverTheTransportIsDoing)
{
    putOnTape (0, sine (300.0, 2.0, rate));
    parameters.track (0).aux2Send.set (0.5f);
    parameters.echoAge.set (0.0f);
    const auto atRest = mixOf (0.0, 2.0);

    // The loop would turn back at 0.5 s, inside the two seconds being rendered, so a mix that
    // obeyed it would differ from the one made at rest.
    engine.status.loopOutSeconds = 0.5;
    engine.status.loopActive = true;

    for (const auto state : { TransportState::play, TransportState::fastForward })
    {
        engine.transport.setTransportState (state);
        // Gets the transport and the effects going, so that a render which picked up their state
        // would show it.
        run (0.4);
        EXPECT_LT (largestDifference (channelOf (mixOf (0.0, 2.0)), channelOf (atRest)), 0.001);
    }
}

TEST_F (Mixdown, LeavesTheMachineAsItFoundIt)
{
    putOnTape (0, sine (300.0, 2.0, rate));
    parameters.track (0).aux1Send.set (1.0f);
    engine.reel.locateAllTracks (7.0);
    engine.reel.track (1).setArmed (true);
    // Cleared last, so that a dirty flag found afterwards can only come from the render.
    engine.reel.clearDirtyFlags();
    mixOf (0.0, 1.0);

    // Listens for half a second after the render: a reverb tail left in the machine would sound
    // here, and a transport left rolling would move the position checked next.
    EXPECT_LT (peakOf (channelOf (run (0.5))), 1.0e-4f);
    EXPECT_NEAR (engine.reel.getPositionSeconds(), 7.0, 1.0e-6);
    EXPECT_TRUE (engine.reel.track (1).isArmed());
    EXPECT_FALSE (engine.reel.anyTrackDirty());
    EXPECT_FALSE (engine.locks.isSuspended());
}

TEST_F (Mixdown, LeavesOutTracksThatAreExcludedOrMonitorTheirInput)
{
    for (int track = 0; track < 3; ++track)
        putOnTape (track, sine (500.0 * (track + 1), 2.0, rate, 0.2f));

    parameters.track (1).monitorTape.setOn (false);
    parameters.track (2).aux1Send.set (1.0f);
    // Bit 2 of the set leaves out the track with the 1500 Hz tone. Its full aux send is there to
    // show that the track does not slip back in through the return.
    ASSERT_TRUE (renderMixdown (engine, { target, { 1.0, 2.0 }, TrackSet (0b100) }));

    const auto mix = audioOf (target);
    EXPECT_GT (levelAt (channelOf (mix), 500.0), 0.05);
    EXPECT_LT (levelAt (channelOf (mix), 1000.0), 1.0e-4);
    EXPECT_LT (levelAt (channelOf (mix), 1500.0), 1.0e-4);
}

TEST_F (Mixdown, PlaysAutomationByTheCounter)
{
    putOnTape (0, sine (1000.0, 4.0, rate, 0.2f));
    const auto unity = levelAt (channelOf (mixOf (1.0, 3.0)), 1000.0);
    const auto levelBetween = [] (const auto& mix, double from, double to)
    { return levelAt (between (channelOf (mix), from, to, rate), 1000.0); };

    // The fader's travel is the gain's share of 2, to the power 0.4.
    engine.status.zeroOffsetSeconds = 0.5;
    // Counter 1.5 with the zero at 0.5 is tape second 2.0, one second into the mix. Travel 1.0
    // means gain 2, and 0.25 to the power 0.4 means gain 0.5. The windows leave out the moment of
    // change.
    automate (0, 1.0f, 1.5, std::pow (0.25f, 0.4f));
    const auto faded = mixOf (1.0, 3.0);
    EXPECT_NEAR (levelBetween (faded, 0.0, 0.99), 2.0 * unity, 0.002);
    EXPECT_NEAR (levelBetween (faded, 1.03, 2.0), 0.5 * unity, 0.002);

    // With no direct output the track is heard only through the aux return, whose lane follows
    // those of the tracks. The lane holds it shut up to counter 1.5 and opens it after that.
    engine.routing.tracks[0].outMap = 0;
    parameters.track (0).aux1Send.set (1.0f);
    automate (maxTracks, 0.0f, 1.5, 1.0f);
    const auto returned = mixOf (1.0, 3.0);
    EXPECT_EQ (peakOf (between (channelOf (returned), 0.0, 0.99, rate)), 0.0f);
    EXPECT_GT (levelBetween (returned, 1.03, 2.0), 0.005);
}

TEST_F (Mixdown, KeepsAnExistingFileUnlessItsReplacementIsComplete)
{
    const MixdownRequest request { withOldContents (target), { 0.0, 2.0 } };

    EXPECT_FALSE (renderMixdown (engine, request, cancel));
    EXPECT_FALSE (onFullDisk (100'000, [&] { return renderMixdown (engine, request); }));
    EXPECT_TRUE (hasOldContents (target));
    EXPECT_EQ (namesIn (folder), juce::StringArray ("mix.wav"));

    // Neither can be a file: one is the folder itself, the other lies below a path that is a
    // regular file.
    for (const auto& unwritable : { folder, target.getChildFile ("below a file.wav") })
        EXPECT_FALSE (renderMixdown (engine, { unwritable, { 0.0, 2.0 } }));

    EXPECT_TRUE (renderMixdown (engine, request));
    EXPECT_EQ (audioOf (target).getNumSamples(), 2 * rate);
}

TEST_F (Mixdown, LeavesAShortFileWhenCancelled)
{
    auto reached = 0.0;
    // Stops at the first report of half or more. The length must match the last fraction reported:
    // at 0.55 it would be 0.55 * 2 * 48000 = 52800 samples.
    EXPECT_FALSE (
        renderMixdown (engine, { target, { 0.0, 2.0 } }, [&] (double done) { return (reached = done) < 0.5; }));

    EXPECT_LT (reached, 0.7);
    EXPECT_NEAR (audioOf (target).getNumSamples(), reached * 2 * rate, 0.5);
}

TEST_F (Mixdown, RunsOnAWorkerWhileTheCallbackIsSilent)
{
    putOnTape (0, sine (300.0, 10.0, rate));
    playFrom (1.0, 0.1);
    std::promise<void> underWay, heard;

    // Holds the worker inside its first progress report until the main thread has listened. The
    // flag matters because a promise can be fulfilled only once; a second set_value would throw.
    const auto pause = [&, paused = false] (double) mutable
    {
        if (! std::exchange (paused, true))
        {
            underWay.set_value();
            heard.get_future().wait();
        }

        return true;
    };

    auto render = std::async (std::launch::async,
                              [&] {
                                  return renderMixdown (engine, { target, { 0.0, 2.0 } }, pause);
                              });
    underWay.get_future().wait();
    // Must not become an ASSERT: returning here would leave the second promise unfulfilled, and
    // the destructor of the async future would wait for a worker that is itself waiting.
    EXPECT_EQ (peakOf (channelOf (run (0.1))), 0.0f);
    heard.set_value();

    EXPECT_TRUE (render.get());
    EXPECT_GT (peakOf (channelOf (run (1.0))), 0.1f);
}

TEST_F (Mixdown, WritesFilesThatSoxReads)
{
    putOnTape (0, sine (1000.0, 3.0, rate));
    parameters.track (0).volume.set (2.0f);
    parameters.masterVolume.set (4.0f);

    // Covers a capital extension and an unknown one, which is written as WAV.
    for (const auto& [name, type] : { std::pair { "a.wav", "wav" }, { "a.OGG", "vorbis" }, { "a.mix", "wav" } })
    {
        const auto file = folder.getChildFile (name), raw = folder.getChildFile ("decoded.f32");
        ASSERT_TRUE (renderMixdown (engine, { file, { 1.0, 2.0 } }));

        // Decodes only the second channel to raw 32-bit floats, so the number of values equals the
        // number of frames.
        const juce::StringArray arguments { "sox",   "-t", type, file.getFullPathName(), raw.getFullPathName(),
                                            "remix", "2" };
        ASSERT_EQ (runProcess (juce::File ("/usr/bin/env"), arguments).exitCode, 0) << name;

        juce::MemoryBlock bytes;
        raw.loadFileAsData (bytes);
        const Samples decoded (static_cast<const float*> (bytes.getData()), bytes.getSize() / sizeof (float));

        // An overload that wrapped round would not leave the tone this strong.
        EXPECT_EQ (decoded.size(), rate) << name;
        // More than 1 is possible without a sample beyond full scale: a heavily clipped sine nears
        // a square wave, whose fundamental is 4 / pi, about 1.27.
        EXPECT_GT (levelAt (decoded, 1000.0), 1.1) << name;
    }

    EXPECT_EQ (openAudioFile (folder.getChildFile ("a.wav"))->bitsPerSample, 24u);
}
} // namespace
} // namespace corvan::test
