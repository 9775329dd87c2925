/*
 * Records the live output into a file while the machine runs and compares that file with what was
 * heard. A bounce goes from start through the processed blocks to stop, and the tests look at each
 * way it can end: by stop, by the next start, by destruction, on a full disk or at a change of
 * sample rate. Until it is finished, the audio lies under a name marked as incomplete.
 */
#include "RenderRig.h"
#include "harness/Allocations.h"
#include "harness/FullDisk.h"
#include "harness/Messages.h"

namespace corvan::test
{
namespace
{
struct LiveMix : RenderRig
{
    LiveBounce& bounce = processor.liveBounce;
};

TEST_F (LiveMix, HoldsWhatWasHeardWithoutTheClick)
{
    putOnTape (0, sine (440.0, 4.0, rate));
    parameters.track (0).pan.set (0.4f);
    playFrom (1.0, 0.1);

    ASSERT_TRUE (bounce.start (target));
    EXPECT_TRUE (bounce.isBouncing());
    const auto heard = run (1.0);
    ASSERT_TRUE (bounce.stop());
    EXPECT_FALSE (bounce.isBouncing());
    // Stopping when nothing is running counts as success.
    EXPECT_TRUE (bounce.stop());

    for (const auto side : { 0, 1 })
        EXPECT_LT (largestDifference (channelOf (audioOf (target), side), channelOf (heard, side)), 1.0e-6);

    engine.metronome.setClickTrack (true);
    // Far behind the four seconds of tone, so the click is the only thing to hear: present in the
    // output, absent from the file.
    engine.reel.locateAllTracks (20.0);
    run (0.5);
    ASSERT_TRUE (bounce.start (target));
    EXPECT_GT (peakOf (channelOf (run (1.0))), 0.01f);
    ASSERT_TRUE (bounce.stop());
    EXPECT_LT (peakOf (channelOf (audioOf (target))), 1.0e-4f);
}

TEST_F (LiveMix, DoesNotAllocateInTheCallback)
{
    juce::AudioBuffer<float> audio (2, blockSize);
    juce::MidiBuffer events;
    reserveMidi (events);
    audio.clear();

    // Started outside the counted part, since only the callback has to do without the heap.
    ASSERT_TRUE (bounce.start (target));
    EXPECT_EQ (heapCallsIn ([&] { processor.processBlock (audio, events); }), 0);
}

TEST_F (LiveMix, IsFinishedByTheNextOneAndByTheEndOfTheProgram)
{
    const auto second = folder.getChildFile ("second.wav");

    {
        Machine other;
        ASSERT_TRUE (other.processor.liveBounce.start (target));
        other.run (0.25);
        ASSERT_TRUE (other.processor.liveBounce.start (second));
        other.run (0.5);
    }

    EXPECT_EQ (audioOf (target).getNumSamples(), 0.25 * rate);
    EXPECT_EQ (audioOf (second).getNumSamples(), 0.5 * rate);
}

TEST_F (LiveMix, ReportsFailuresAndKeepsTheOldFileAndAsMuchAsFitted)
{
    withOldContents (target);
    EXPECT_FALSE (bounce.start (folder));
    EXPECT_FALSE (bounce.isBouncing());

    const auto bounceOneSecond = [&]
    {
        // With no room at all the start may already fail. The result that counts is the one from
        // stop.
        std::ignore = bounce.start (target);
        run (1.0);
        return bounce.stop();
    };

    EXPECT_FALSE (onFullDisk (0, bounceOneSecond));
    EXPECT_EQ (namesIn (folder), juce::StringArray ("mix.wav"));

    // Two channels of three bytes make 6 bytes a frame, so there is room for 180000 bytes, less
    // than the second of audio needs.
    constexpr int roomInFrames = 30'000, bytesPerFrame = 6;
    putOnTape (0, sine (440.0, 4.0, rate));

    // The second failure must not overwrite what the first one rescued, so it gets a number.
    for (const auto* name : { "mix (incomplete).wav", "mix (incomplete) 2.wav" })
    {
        rollFrom (1.0);
        EXPECT_TRUE (onFullDisk (roomInFrames * bytesPerFrame, bounceOneSecond).getErrorMessage().endsWith (name));

        const auto kept = audioOf (folder.getChildFile (name));
        EXPECT_GT (kept.getNumSamples(), roomInFrames - 5000);
        EXPECT_NEAR (pitchOf (between (channelOf (kept), 0.1, 0.5, rate), rate), 440.0, 1.0);
    }

    EXPECT_TRUE (hasOldContents (target));
}

TEST_F (LiveMix, IsPlayableWhileItGrowsAndOutlastsASaveIntoTheSameFolder)
{
    ASSERT_TRUE (processor.session.saveReelAs ("Song"));
    const auto song = processor.session.getReelFolder();

    const auto isOnTheDisk = [&]
    {
        const auto draft = openAudioFile (song.getChildFile ("mix (incomplete).wav"));
        return draft != nullptr && draft->lengthInSamples == 0.5 * rate;
    };

    ASSERT_TRUE (bounce.start (song.getChildFile ("mix.wav")));
    run (0.5);
    EXPECT_TRUE (runMessagesUntil (isOnTheDisk));

    // A save sweeps unfinished files out of the reel folder, and the growing draft has to survive
    // that.
    ASSERT_TRUE (processor.session.saveReel());
    run (0.5);
    ASSERT_TRUE (bounce.stop());
    EXPECT_EQ (audioOf (song.getChildFile ("mix.wav")).getNumSamples(), rate);
    EXPECT_FALSE (song.getChildFile ("mix (incomplete).wav").exists());
}

TEST_F (LiveMix, KeepsWhatCameBeforeAChangeOfRateAndSaysSo)
{
    ASSERT_TRUE (bounce.start (target));
    run (0.5);
    startDevice (44100.0, blockSize);
    run (0.5);

    // The file keeps its original rate, so audio at the new one cannot follow. Stop reports this,
    // and the first half second remains.
    EXPECT_FALSE (bounce.stop());
    EXPECT_EQ (audioOf (target).getNumSamples(), 0.5 * rate);
}
} // namespace
} // namespace corvan::test
