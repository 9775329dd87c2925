#include "harness/Machine.h"
#include "harness/Messages.h"
#include "monkey/DeviceThread.h"
#include "reels/AutoSaver.h"
#include "reels/ReelFolder.h"
#include "support/AudioFiles.h"

#include <gtest/gtest.h>

#include <future>

namespace corvan::test
{
namespace
{
/** A block of 256 samples holds 2.618 of its periods, so that no small number of lost blocks leaves its phase where
    it was.
*/
constexpr double toneHz = 48000.0 / 256.0 * 2.6180339887;
constexpr float toneLevel = 0.5f;

/** Short enough that the slow wander of the tape moves the phase by little from one window to the next. */
constexpr int windowSamples = 480;

/** A longer take for a hunt: CORVAN_LONG_TAKE_SECONDS=600. */
double takeSeconds()
{
    return juce::SystemStats::getEnvironmentVariable ("CORVAN_LONG_TAKE_SECONDS", "40").getDoubleValue();
}

double wrapped (double radians)
{
    return std::remainder (radians, juce::MathConstants<double>::twoPi);
}

/** Where the tone on tape lost its level or its place, as a sentence; empty when it never did. The tape wanders a
    little, so the phase may drift, but only smoothly: a lost or doubled stretch of input makes it jump.
*/
juce::String findGap (const float* samples, int first, int end)
{
    const auto step = juce::MathConstants<double>::twoPi * toneHz / 48000.0;
    std::optional<double> lastPhase, lastDrift;

    for (int start = first; start + windowSamples <= end; start += windowSamples)
    {
        double inPhase = 0.0, quadrature = 0.0;

        for (int i = start; i < start + windowSamples; ++i)
        {
            inPhase += samples[i] * std::cos (step * i);
            quadrature += samples[i] * std::sin (step * i);
        }

        const auto at = juce::String (start / 48000.0, 3) + " s";

        if (const auto level = 2.0 * std::hypot (inPhase, quadrature) / windowSamples; level < 0.7 * toneLevel)
            return "The tone drops to " + juce::String (level, 3) + " at " + at;

        const auto phase = std::atan2 (quadrature, inPhase);
        const auto drift = lastPhase ? std::optional (wrapped (phase - *lastPhase)) : std::nullopt;

        if (drift && lastDrift && std::abs (wrapped (*drift - *lastDrift)) > 0.3)
            return "The tone's phase jumps by " + juce::String (wrapped (*drift - *lastDrift), 3) + " at " + at;

        lastPhase = phase;
        lastDrift = drift;
    }

    return lastPhase ? "" : "No tone";
}

class LongTake : public testing::Test, public Machine
{
protected:
    LongTake()
    {
        makeTapeIdeal();

        // Elastic writing lets the tape breathe against the clock, which would hide a lost block.
        parameters.disableElastic.setOn (true);
        EXPECT_TRUE (processor.library.createNewReel ("Take", { 2, sampleRate, takeSeconds() + 10.0 }).wasOk());
        EXPECT_TRUE (processor.session.loadReel (reelFolder).wasOk());
    }

    /** Records the tone on the first track as a device thread would, as fast as it can, and calls back on this
        thread, which is the message thread, at every whole number of `everySeconds` of audio.
    */
    void recordTone (double seconds, double everySeconds, const std::function<void()>& atMark)
    {
        arm (0);
        press (TransportState::record);

        const auto total = juce::roundToInt (seconds * sampleRate);
        DeviceThread device (processor, { .sampleRate = sampleRate,
                                          .blockSize = blockSize,
                                          .toneHz = toneHz,
                                          .toneLevel = toneLevel,
                                          .totalSamples = total });

        for (int mark = 1; ! device.isDone();)
        {
            if (device.getSamplesDone() >= mark * everySeconds * sampleRate)
            {
                atMark();
                ++mark;
            }

            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        }

        device.stop();
        press (TransportState::stop);
    }

    const juce::File reelFolder = processor.library.folderOf ("Take");
};

TEST_F (LongTake, HasNoGapOnTapeOrInTheRecoveryCopyAcrossTheSavesAroundIt)
{
    AutoSaver saver (engine, processor.session);
    std::vector<std::future<juce::Result>> saves;
    int marks = 0;

    // Each mark is a minute of the auto-saver, which leaves a take alone, and a recovery save that was already under
    // way when it came, which must not hold up the take.
    recordTone (takeSeconds(), 10.0,
                [&]
                {
                    ++marks;
                    saver.minutePassed();
                    saves.push_back (
                        std::async (std::launch::async, processor.session.prepareSave (ReelSaveSlot::recovery)));
                });

    for (auto& save : saves)
        EXPECT_TRUE (save.get().wasOk());

    EXPECT_FALSE (saver.isSaving());
    EXPECT_GE (marks, (int) (takeSeconds() / 10.0) - 1);

    // The record head starts behind the tone, and the reel takes a while to come up to speed.
    const auto first = juce::roundToInt (3.0 * sampleRate);
    const auto end = juce::roundToInt ((takeSeconds() - 1.0) * sampleRate);
    const auto tape = tapeOf (0, 0.0, takeSeconds());
    EXPECT_EQ (findGap (tape.data(), first, end), "");

    // What a block kept out of the callback would leave.
    for (const int lostBlocks : { 1, 2, 3, 4 })
    {
        auto cut = tape;
        cut.erase (cut.begin() + first * 2, cut.begin() + first * 2 + lostBlocks * blockSize);
        EXPECT_NE (findGap (cut.data(), first, end), "") << lostBlocks;
    }

    // The first minute after the take writes the recovery copy.
    saver.minutePassed();
    ASSERT_TRUE (runMessagesUntil ([&] { return ! saver.isSaving(); }));

    const auto copy = readAudioFile (trackFileIn (slotFolderOf (reelFolder, ReelSaveSlot::recovery), 0), { 3600.0 });
    ASSERT_TRUE (copy.has_value());
    ASSERT_GE (copy->samples.getNumSamples(), end);
    EXPECT_EQ (findGap (copy->samples.getReadPointer (0), first, end), "");
}
} // namespace
} // namespace corvan::test
