/*
 * Renders a loop to an audio file and compares the result with what the live bench plays.
 * renderLoopToFile works on an offline copy of the bench and returns when it is done;
 * startLoopRender returns at once and reports through a callback from the message loop. playLive
 * drives the real state block by block to give the reference. The tests also check that a render
 * cut short leaves no file and that the live transport is not disturbed.
 */
#include "Benches.h"
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "loopbench/LoopRender.h"
#include "support/AudioFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
/** Two tones, played back without hiss, wow or flutter. */
struct Renders : testing::Test
{
    Renders()
    {
        auto& state = rack.primary.state;
        state.noise = state.wow = state.flutter = 0.0f;
        state.seam = false;
        rack.loadTones (rack.primary, 1.0, 400.0, 600.0);
    }

    /** What the live bench plays from the top, as it would for the tape monitor. */
    juce::AudioBuffer<float> playLive (int numFrames)
    {
        auto& state = rack.primary.state;
        juce::AudioBuffer<float> output (2, numFrames);
        state.command (LoopTransport::play);

        for (int start = 0; start < numFrames; start += 1024)
        {
            // The block refers to the memory of the output at this offset, so render writes
            // straight into it and nothing is copied back. 120000 frames make 117 full blocks and
            // a last one of 192.
            juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), 2, start,
                                            std::min (1024, numFrames - start));
            state.render ({}, block);
        }

        return output;
    }

    BenchRack rack;
    const juce::File target = scratchFile ("loop.wav");
};

// The one-second loop is written for 2.5 s, so it has to repeat. The short mono file has 2049
// samples, an odd length that fits no round block size.
TEST_F (Renders, WriteTheFullBenchSoundForTheWholeLength)
{
    rack.primary.state.drive = 4.0f;
    rack.primary.state.outputGain = 0.7f;
    // Rendering from a copy leaves the live bench unplayed, so playLive further down still starts
    // from the top with the same settings.
    ASSERT_TRUE (renderLoopToFile (*rack.primary.state.makeOfflineBenchCopy(), target, 120000, true).wasOk());
    ASSERT_TRUE (
        renderLoopToFile (*rack.primary.state.makeOfflineBenchCopy(), scratchFile ("mono.wav"), 2049, false).wasOk());

    const auto stereo = readAudioFile (target), mono = readAudioFile (scratchFile ("mono.wav"));
    ASSERT_TRUE (stereo.has_value() && mono.has_value());
    EXPECT_EQ (stereo->samples.getNumSamples(), 120000);
    EXPECT_EQ (stereo->samples.getNumChannels(), 2);
    EXPECT_EQ (stereo->sampleRate, 48000.0);
    EXPECT_EQ (mono->samples.getNumSamples(), 2049);
    EXPECT_EQ (mono->samples.getNumChannels(), 1);
    EXPECT_EQ (openAudioFile (target)->bitsPerSample, 24u);

    // Its second lap sounds as the live bench does.
    const auto live = playLive (120000);
    // From 1.2 to 1.8 s lies inside the second lap, clear of both joins. The check on the live
    // level comes first, since a ratio of two near-silent signals would prove nothing.
    for (const auto& [channel, hz] : { std::pair { 0, 400.0 }, { 1, 600.0 } })
    {
        const auto heard = amplitudeAt (between (channelOf (live, channel), 1.2, 1.8, 48000.0), hz, 48000.0);
        const auto written =
            amplitudeAt (between (channelOf (stereo->samples, channel), 1.2, 1.8, 48000.0), hz, 48000.0);
        EXPECT_GT (heard, 0.2);
        EXPECT_NEAR (decibels (written / heard), 0.0, 0.05) << hz;
    }

    const auto left = amplitudeAt (between (channelOf (stereo->samples, 0), 0.01, 0.04, 48000.0), 400.0, 48000.0);
    // Mono is the mean of both channels. The 400 Hz tone is only on the left, so it comes out at
    // half its level there.
    EXPECT_NEAR (amplitudeAt (channelOf (mono->samples), 400.0, 48000.0), left / 2.0, 0.01);
}

TEST_F (Renders, FailAndLeaveNoFileWhenCutShort)
{
    const auto blocker = scratchFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("not a folder"));

    auto cancelled = 0;
    // Returning false stops the render. The counter makes the first call return true and the
    // second false, so the render is stopped after it has begun.
    const auto cancelSecond = [&] (double) { return ++cancelled < 2; };

    EXPECT_TRUE (
        renderLoopToFile (*rack.primary.state.makeOfflineBenchCopy(), target, 48000, true, cancelSecond).failed());
    // The parent of this path is a plain file, so the output cannot be created at all.
    EXPECT_TRUE (
        renderLoopToFile (*rack.primary.state.makeOfflineBenchCopy(), blocker.getChildFile ("x.wav"), 48000, true)
            .failed());
    EXPECT_FALSE (target.exists());
    // The blocker is the one file left in the folder, so neither render left a partial or
    // temporary file behind.
    EXPECT_TRUE (scratchFile ("").findChildFiles (juce::File::findFiles, false).size() == 1);
}

// Half a second gives 24000 samples at 48000, and the live bench must still be playing when the
// render is done.
TEST_F (Renders, RunBehindAProgressWindowWhileTheBenchPlaysOn)
{
    std::optional<juce::Result> finished;
    rack.primary.state.command (LoopTransport::play);

    ASSERT_TRUE (startLoopRender (rack.primary.state, target, 0.5, false, juce::Result::ok(),
                                  [&] (auto result) { finished = result; })
                     .wasOk());
    ASSERT_TRUE (runMessagesUntil ([&] { return finished.has_value(); }));

    EXPECT_TRUE (finished->wasOk());
    EXPECT_EQ (readAudioFile (target)->samples.getNumSamples(), 24000);
    EXPECT_EQ (rack.primary.state.getTransport(), LoopTransport::play);

    // Without a loop the refusal comes back as the returned result. The callback fails the test if
    // it is called, as a caller would otherwise be told twice.
    BenchRack empty;
    const auto refused =
        startLoopRender (empty.primary.state, target, 1.0, true, juce::Result::ok(), [] (auto) { FAIL(); });
    EXPECT_EQ (refused.getErrorMessage(), "There is no loop recorded yet.");
}
} // namespace
} // namespace corvan::test
