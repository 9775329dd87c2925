/*
 * Sets up the reel that the splice tests edit, with a different number in every recorded sample. A
 * test can therefore read one sample after an edit and tell which track and position it came from.
 * The first track counts up from 1, the second from -6 * second to -1 and Reel B from 600000, so
 * the ranges never meet and 0 is left for blank tape.
 */
#pragma once

#include "harness/Machine.h"
#include "platform/UserFolders.h"
#include "support/AudioFiles.h"
#include "tools/splice/SpliceBench.h"

#include <gmock/gmock.h>

namespace corvan::test
{
/** A reel with 10 seconds on its first track and 6 on its second, in which every sample tells where it came from. */
struct SpliceFixture : testing::Test
{
    using Tape = std::vector<float>;

    // The used length is the recorded one plus the half second that the bench shows after it.
    static constexpr int second = 44100, recorded = 10 * second, used = recorded + second / 2;

    SpliceFixture()
    {
        auto& processor = machine.processor;
        // Four tracks at the machine's own rate with 30 seconds of tape.
        EXPECT_TRUE (processor.library.createNewReel ("Collage", { 4, second, 30.0 }).wasOk());
        EXPECT_TRUE (processor.session.loadReel (processor.library.folderOf ("Collage")).wasOk());

        machine.putOnTape (0, ramp (1, recorded));
        machine.putOnTape (1, ramp (-6 * second, 6 * second));
    }

    // Dividing by a power of two keeps these numbers exact in a float and below 1, so tests may
    // compare them with ==.
    static float mark (int number) { return (float) number / (float) (1 << 20); }

    static Tape ramp (int first, int length)
    {
        Tape samples;

        for (int i = 0; i < length; ++i)
            samples.push_back (mark (first + i));

        return samples;
    }

    /** Two seconds, which count from `firstOfReelB`. */
    static juce::File writeReelB()
    {
        const auto file = temporaryFolder().getChildFile ("Voice.wav");
        auto samples = ramp (firstOfReelB, 2 * second);
        auto* channel = samples.data();
        // Written with 32 bits because the marks are closer together than the steps of 16.
        EXPECT_TRUE (writeWavFile (file, { &channel, 1, 2 * second }, second, 32).wasOk());
        return file;
    }

    // A failed assertion in here ends only this helper, and the test that called it goes on.
    static void grabClip (SpliceBench& bench, juce::Range<int> range)
    {
        ASSERT_TRUE (bench.loadReelB (writeReelB()).wasOk());
        bench.selectOnReelB (range);
        bench.grabClip();
    }

    // Copies the first three tracks over the whole 30 seconds; the fourth is not included.
    std::vector<Tape> tapes() const
    {
        return { machine.tapeOf (0, 0.0, 30.0), machine.tapeOf (1, 0.0, 30.0), machine.tapeOf (2, 0.0, 30.0) };
    }

    float sampleAt (int index, int track = 0) const
    {
        return engine.reel.track (track).getBuffer().getSamples()[(std::size_t) index];
    }

    std::vector<int> lengths() const
    {
        std::vector<int> all;
        std::ranges::transform (pieces, std::back_inserter (all), &Segment::lengthSamples);
        return all;
    }

    static constexpr int firstOfReelB = 600000;

    // Must come before the references below, which are bound to parts of it.
    Machine machine { second };
    Engine& engine = machine.engine;
    std::vector<Segment>& pieces = engine.edits.segments.pieces;
};
} // namespace corvan::test
