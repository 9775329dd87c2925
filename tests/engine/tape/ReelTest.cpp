/*
 * Checks the reel and the tape buffers on it: which audio survives a new rate or number of tracks,
 * where reads and writes are cut off, and how a buffer tells what changed. A short take of three
 * samples is written and read back to show whether sound was kept, moved or lost. Readers keep a
 * revision number and ask later for the range that changed since.
 */
#include "engine/tape/Reel.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
constexpr std::array take { 0.1f, 0.2f, 0.3f };

std::array<float, 3> readThree (const TapeBuffer& tape, int start)
{
    // Filled with a value found in no take, so a slot that read() leaves alone cannot pass for
    // silence.
    std::array<float, 3> samples { 9.0f, 9.0f, 9.0f };
    tape.read (start, samples);
    return samples;
}

TEST (Reel, KeepsItsAudioAtTheSameRateAndItsSecondsAtAnother)
{
    Reel reel;
    const auto& tape = reel.track (2).getBuffer();
    ASSERT_TRUE (reel.prepare (48000.0, reelSecondsForChoice (1)));
    EXPECT_EQ (reel.getLengthSamples(), 28'800'000);

    // A length that does not survive being turned into seconds and back.
    constexpr int oddLength = 480'007;
    ASSERT_TRUE (reel.replaceTape (4, 48000.0, oddLength));
    ASSERT_TRUE (reel.addClickTrack());
    reel.track (2).getBuffer().write (100, take);
    reel.track (2).setArmed (true);
    reel.locateAllTracks (5.0);

    // Less than a sample per second of difference counts as the same rate, so the tape stays, and
    // the 300 seconds asked for are ignored.
    for (const auto rate : { 48000.0, 48000.4 })
    {
        ASSERT_TRUE (reel.prepare (rate, 300.0));
        EXPECT_EQ (reel.getLengthSamples(), oddLength);
        EXPECT_EQ (readThree (tape, 100), take);
        EXPECT_TRUE (reel.anyTrackDirty());
        EXPECT_FALSE (reel.anyTrackArmed());
    }

    EXPECT_FALSE (reel.isLaidOutFor (44100.0));
    // Another rate keeps the length and position in seconds, but the audio goes.
    ASSERT_TRUE (reel.prepare (44100.0, 300.0));
    EXPECT_NEAR (reel.getLengthSeconds(), 10.0, 0.001);
    EXPECT_NEAR (reel.getPositionSeconds(), 5.0, 0.001);
    EXPECT_EQ (reel.getClickTrack()->getBuffer().getLength(), reel.getLengthSamples());
    EXPECT_EQ (tape.getWrittenExtent(), 0);
    EXPECT_FALSE (reel.anyTrackDirty());
}

TEST (Reel, KeepsTheTracksThatRemainWhenTheirNumberChanges)
{
    Reel reel;
    ASSERT_TRUE (reel.prepare (48000.0, 10.0));

    for (auto& track : reel.tracks())
        track.getBuffer().write (0, take);

    // Track 1 survives both changes, while track 2 was dropped and comes back blank. 99 is cut to
    // 24.
    ASSERT_TRUE (reel.setNumTracks (2));
    ASSERT_TRUE (reel.setNumTracks (99));

    EXPECT_EQ (reel.getNumTracks(), 24);
    EXPECT_EQ (readThree (reel.track (1).getBuffer(), 0), take);
    EXPECT_EQ (reel.track (2).getBuffer().getWrittenExtent(), 0);
    EXPECT_EQ (reel.track (23).getBuffer().getLength(), 480'000);
}

TEST (Reel, ALocateWinsOverTheBlockThatWasRunning)
{
    Reel reel;
    ASSERT_TRUE (reel.prepare (48000.0, 10.0));
    reel.locateAllTracks (3.0);
    // The block began at position 0, but the reel has since gone to 3 seconds, so its 256 samples
    // must not count.
    reel.advance (0.0, 256.0);
    EXPECT_EQ (reel.getPositionSeconds(), 3.0);
}

TEST (TapeBuffer, ReadsAndWritesAreCutToTheTape)
{
    TapeBuffer tape;
    ASSERT_TRUE (tape.allocate (2000));
    // The first sample falls off the front, leaving 0.2 and 0.3 at positions 0 and 1.
    tape.write (-1, take);
    EXPECT_EQ (tape.getWrittenExtent(), 2);
    tape.write (1998, take);
    EXPECT_EQ (tape.getWrittenExtent(), 2000);

    EXPECT_EQ (readThree (tape, -1), (std::array { 0.0f, 0.2f, 0.3f }));
    EXPECT_EQ (readThree (tape, 1998), (std::array { 0.1f, 0.2f, 0.0f }));

    // Shortening wipes what lies beyond, so lengthening again finds silence and not the old take.
    tape.setWrittenExtent (1);
    tape.setWrittenExtent (2000);
    EXPECT_EQ (readThree (tape, 0), (std::array { 0.2f, 0.0f, 0.0f }));
}

TEST (TapeBuffer, TellsEachReaderWhatChangedSinceItLooked)
{
    TapeBuffer tape, other;
    ASSERT_TRUE (tape.allocate (1'000'000) && other.allocate (1'000'000));
    const auto blank = tape.getRevision();

    tape.write (100, take);
    const auto saving = tape.getRevision();
    EXPECT_TRUE (tape.changedSince (saving).isEmpty());

    tape.write (900'000, take);
    // The save covers the state before the second write, so the tape must stay dirty.
    tape.markSaved (saving);
    EXPECT_TRUE (tape.isDirty());
    EXPECT_TRUE (tape.changedSince (saving).contains ({ 900'000, 900'003 }));
    // The range may be wider than the three samples written, but not so wide as to take in the
    // first take.
    EXPECT_LT (tape.changedSince (saving).getLength(), 100'000);
    EXPECT_TRUE (tape.changedSince (blank).contains ({ 100, 900'003 }));

    const auto beforeSwap = other.getRevision();
    // After a swap all the audio is different, so a reader of the other buffer is told of its
    // whole length.
    tape.swapWith (other);
    EXPECT_TRUE (other.isDirty());
    EXPECT_EQ (other.changedSince (beforeSwap), TapeBuffer::Range (0, 1'000'000));
    EXPECT_EQ (readThree (other, 900'000), take);
    EXPECT_EQ (tape.getWrittenExtent(), 0);
}
} // namespace
} // namespace corvan
