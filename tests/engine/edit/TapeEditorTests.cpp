/*
 * Runs each tape edit on a small reel and compares every sample of every track with a row built by
 * plain vector operations. The fixture keeps a copy of the tapes as they were, from which both the
 * expected result of an edit and the check after an undo are made. Many tests undo their edit
 * before the next case, because each expectation starts from that first copy. Other tests look at
 * the undo steps on disk, the row of pieces, and the source reel with its clip and preview.
 */
#include "engine/edit/TapeEditor.h"
#include "harness/FullDisk.h"
#include "harness/Signals.h"
#include "platform/UserFolders.h"
#include "support/AudioFiles.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace corvan::test
{
namespace
{
using Tape = std::vector<float>;

/** Long enough for an edit to take several chunks. */
constexpr double rate = 10000.0;
// This is 30 s at the rate above. Counting up to it in floats is exact, since floats hold every
// whole number up to 2^24, so samples can be compared with == and turned back into positions.
constexpr int reelLength = 300000;

/** Every sample tells where it came from. */
Tape countFrom (float first, int length)
{
    Tape samples ((size_t) length);
    std::iota (samples.begin(), samples.end(), first);
    return samples;
}

Tape rowOf (const Tape& tape, std::initializer_list<std::pair<int, int>> ranges)
{
    // Joins the ranges, each without its end sample, in the order given. The resize then pads with
    // silence what an edit has left blank at the end of the reel.
    Tape row;

    for (const auto& [start, end] : ranges)
        row.insert (row.end(), tape.begin() + start, tape.begin() + end);

    row.resize (reelLength);
    return row;
}

Tape withJointFaded (Tape tape, int joint, int length)
{
    for (int step = 0; step < length; ++step)
    {
        // Going up to the joint the gain falls from 1 along a quarter cosine, and after it the
        // audio rises with 1 - gain, so the sample at the joint itself becomes 0. The length must
        // not exceed the audio on either side. A length of 0 changes nothing. Results are compared
        // exactly, so the order of this float arithmetic matters.
        const auto gain = std::cos ((float) step / (float) length * juce::MathConstants<float>::halfPi);
        tape[(size_t) (joint - length + step)] *= gain;
        tape[(size_t) (joint + step)] *= 1.0f - gain;
    }

    return tape;
}

/** A full track, one recorded for 12 of its 30 seconds, and a blank one. */
struct TapeEdits : testing::Test
{
    TapeEdits()
    {
        EXPECT_TRUE (reel.replaceTape (3, rate, reelLength));
        reel.track (0).getBuffer().write (0, countFrom (1.0f, reelLength));
        reel.track (1).getBuffer().write (0, countFrom (1.0f, 120000));
        // Writing the test tapes marks them as changed. The flags are cleared so that a dirty
        // track later on can only come from an edit.
        reel.clearDirtyFlags();
        before = tapes();
    }

    std::vector<Tape> tapes() const
    {
        std::vector<Tape> all;

        // Reads the full length of the reel and not just the written part, so stray audio past the
        // extent would show up too.
        for (const auto& track : reel.tracks())
            track.getBuffer().read (0, all.emplace_back (reelLength));

        return all;
    }

    std::vector<int> extents() const
    {
        std::vector<int> all;

        for (const auto& track : reel.tracks())
            all.push_back (track.getBuffer().getWrittenExtent());

        return all;
    }

    void expectEveryTrack (const std::function<Tape (Tape)>& expected) const
    {
        const auto now = tapes();

        // The expected tape is made anew from the first copy and not from the last edit. A test
        // that edits twice without an undo between has to allow for that.
        for (size_t track = 0; track < now.size(); ++track)
            EXPECT_TRUE (now[track] == expected (before[track])) << "track " << track;
    }

    void expectUndoRestoresTheReel()
    {
        EXPECT_TRUE (editor.undoLastEdit().wasOk());
        expectEveryTrack (std::identity());
        // The written extents have to come back as well. Samples alone would not show a blank
        // track that is now taken for a recorded one.
        EXPECT_THAT (extents(), testing::ElementsAre (reelLength, 120000, 0));
    }

    juce::File writeSource (const std::vector<Tape>& channels, double fileRate = rate)
    {
        // The first channel sets the length, so the others must be at least as long.
        juce::AudioBuffer<float> audio ((int) channels.size(), (int) channels[0].size());

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            audio.copyFrom (channel, 0, channels[(size_t) channel].data(), audio.getNumSamples());

        const auto file = temporaryFolder().getChildFile ("Reel B.wav");
        EXPECT_TRUE (writeWavFile (file, audio, fileRate, 32).wasOk());
        return file;
    }

    /** Three seconds of a level that is nowhere on the tape. */
    void grabClip()
    {
        ASSERT_TRUE (editor.source.loadSpliceSource (writeSource ({ Tape (50000, -0.5f) })).wasOk());
        // 3 s at 10000 samples a second give the 30000 samples that withClip() puts in.
        editor.source.copySourceRangeToClipboard (1.0, 4.0);
    }

    static Tape withClip (Tape tape, int start, int end)
    {
        // With start equal to end nothing is erased and this is a plain insert. What is pushed
        // past the end of the reel is lost, and a clip shorter than the range leaves blank tape
        // there.
        tape.erase (tape.begin() + start, tape.begin() + end);
        tape.insert (tape.begin() + start, 30000, -0.5f);
        tape.resize (reelLength);
        return tape;
    }

    juce::Array<juce::File> spillFiles() const
    {
        return editor.history.getSpillFolder().findChildFiles (juce::File::findFiles, false);
    }

    Reel reel;
    EngineLocks locks;
    TransportStatus status;
    ChangeFlag changes;
    juce::ValueTree state { "PARAMETERS" };
    // The editor is given the objects above, so they have to be declared before it.
    TapeEditor editor { reel, locks, status, changes, state, 7 };
    std::vector<Tape> before;
};

TEST_F (TapeEdits, CutClosesTheGapWithAFadeThatFitsTheAudio)
{
    struct Case
    {
        int start, end, askedFade, fade, secondExtent;
    };

    // A fade of 60 is asked for, but only 20 samples lie before the second cut, the third takes
    // out just 3 samples and gets a fade of 1, and the fourth leaves nothing after the joint to
    // fade. A negative fade counts as none. The last number of each case is the extent of the
    // second track: 120000 less the part of the cut that lies before it.
    for (const auto& c : { Case { 10000, 30000, 60, 60, 100000 }, Case { 20, 200000, 60, 20, 20 },
                           Case { 150000, 150003, 60, 1, 120000 }, Case { 100000, 300000, 60, 0, 100000 },
                           Case { 0, 1, -1, 0, 119999 } })
    {
        ASSERT_TRUE (editor.cutRange (c.start / rate, c.end / rate, c.askedFade));
        expectEveryTrack (
            [&] (Tape tape) {
                return withJointFaded (rowOf (tape, { { 0, c.start }, { c.end, reelLength } }), c.start, c.fade);
            });
        EXPECT_THAT (extents(), testing::ElementsAre (reelLength - (c.end - c.start), c.secondExtent, 0));
        EXPECT_TRUE (changes.isDirty() && reel.track (1).getBuffer().isDirty());
        expectUndoRestoresTheReel();
    }
}

TEST_F (TapeEdits, TheClipGoesOntoEveryTrackHoweverManyTheReelHadWhenItWasTaken)
{
    // Nothing has been copied yet, so there is no clip to insert.
    EXPECT_FALSE (editor.insertRange (1.0));

    // The clip is taken while the reel has two tracks and used when it has three, and the third
    // has to receive it too.
    ASSERT_TRUE (reel.setNumTracks (2));
    grabClip();
    ASSERT_TRUE (reel.setNumTracks (3));

    // Equal numbers stand for an insert, the others for a replace. At 299999 only one sample of
    // the clip fits on the reel. The range from 110000 to 120500 runs across the end of the second
    // track's audio, and the one from 1000 to 200000 is longer than the clip, so the tape after it
    // moves forward.
    for (const auto& [start, end] :
         { std::pair { 5000, 5000 }, { 299999, 299999 }, { 110000, 120500 }, { 1000, 200000 }, { 280000, 290000 } })
    {
        ASSERT_TRUE (start == end ? editor.insertRange (start / rate) : editor.replaceRange (start / rate, end / rate));
        expectEveryTrack ([start = start, end = end] (Tape tape) { return withClip (tape, start, end); });
        EXPECT_EQ (extents()[2], std::min (start + 30000, reelLength));
        expectUndoRestoresTheReel();
    }
}

TEST_F (TapeEdits, TheHeadsStayOnTheirAudio)
{
    grabClip();

    // Heads inside a removed range go to its start, and heads after it move with their audio. From
    // 29 s, replacing 1 s with the clip's 3 s would lead to 31, which is held at the end of the
    // reel, 30. Heads right at the insert point count as after it and go from 2 to 5. The edits
    // pile up here without an undo, since only the positions matter.
    for (const auto& [position, afterCut, afterReplace, afterInsert] : { std::tuple { 1.0, 1.0, 1.0, 1.0 },
                                                                         { 2.0, 2.0, 2.0, 5.0 },
                                                                         { 2.5, 2.0, 2.0, 5.5 },
                                                                         { 29.0, 28.0, 30.0, 30.0 } })
    {
        const auto positionAfter = [&, position = position] (auto edit)
        {
            reel.locateAllTracks (position);
            edit();
            return reel.getPositionSeconds();
        };

        EXPECT_EQ (positionAfter ([&] { editor.cutRange (2.0, 3.0, 0); }), afterCut);
        EXPECT_EQ (positionAfter ([&] { editor.replaceRange (2.0, 3.0); }), afterReplace);
        EXPECT_EQ (positionAfter ([&] { editor.insertRange (2.0); }), afterInsert);
    }
}

TEST_F (TapeEdits, MoveFadesTheJointInsideItsSpanAndCarriesAudioPastTheExtent)
{
    ASSERT_TRUE (editor.moveRange (1.0, 3.0, 25.0));
    expectEveryTrack (
        [] (Tape tape)
        {
            // The 20000 samples taken out close their gap before they go in, so they land at
            // 230000 and end at 250000. Only the joint at 230000 is faded; those at 10000 and
            // 250000 stay hard.
            return withJointFaded (
                rowOf (tape, { { 0, 10000 }, { 30000, 250000 }, { 10000, 30000 }, { 250000, reelLength } }), 230000,
                60);
        });
    // The second track had audio up to 120000 only. The moved part now ends at 250000, and the
    // extent has to follow or that part would count as blank.
    EXPECT_THAT (extents(), testing::ElementsAre (reelLength, 250000, 0));
    expectUndoRestoresTheReel();

    ASSERT_TRUE (editor.moveRange (11.0, 20.0, 0.0));
    expectEveryTrack (
        [] (Tape tape) {
            // Moving toward the start, the 90000 samples come first, and the fade lies where they
            // meet the old beginning of the tape.
            return withJointFaded (rowOf (tape, { { 110000, 200000 }, { 0, 110000 }, { 200000, reelLength } }), 90000,
                                   60);
        });
    expectUndoRestoresTheReel();
}

TEST_F (TapeEdits, ReverseCarriesAudioPastTheExtent)
{
    const auto reversed = [] (Tape tape)
    {
        // The start of 1.0001 s is sample 10001, and the end of 99 s is held at the end of the
        // reel. Reversing brings blank tape to the front and the second track's audio to the very
        // end, so its extent grows to the full length. The blank track stays blank.
        std::reverse (tape.begin() + 10001, tape.end());
        return tape;
    };

    ASSERT_TRUE (editor.reverseRange (1.0001, 99.0));
    expectEveryTrack (reversed);
    EXPECT_THAT (extents(), testing::ElementsAre (reelLength, reelLength, 0));
    expectUndoRestoresTheReel();
}

TEST_F (TapeEdits, RangesThatAreTooShortChangeNothing)
{
    // With a clip at hand, the insert and the replace below can fail only because of their range.
    grabClip();

    EXPECT_FALSE (editor.cutRange (3.0, 2.0, 0));
    EXPECT_FALSE (editor.cutRange (31.0, 32.0, 0));
    EXPECT_FALSE (editor.reverseRange (1.0, 1.0001));
    // The range would go to the place where it already ends, so there is nothing to move.
    EXPECT_FALSE (editor.moveRange (1.0, 2.0, 2.0));
    EXPECT_FALSE (editor.scrambleRange (1.0, 1.0015, { .pieces = 0 }));
    EXPECT_FALSE (editor.replaceRange (1.0, 1.0));
    EXPECT_FALSE (editor.insertRange (30.0));

    EXPECT_EQ (editor.history.size(), 0);
    // A refused edit must leave no undo step and mark nothing as changed, or the user could undo
    // an edit that never took place.
    EXPECT_FALSE (changes.isDirty() || reel.anyTrackDirty());
}

TEST_F (TapeEdits, ScrambleLaysOutThePiecesThatItsRowDescribes)
{
    // 240000 samples in 8 pieces make 30000 each.
    constexpr int start = 20000, end = 260000, pieceLength = 30000;
    ASSERT_TRUE (editor.scrambleRange (start / rate, end / rate, { .pieces = 8, .chaos = 1.0f }));

    // This refers to the editor's own row and is no copy, so after the undo at the end it shows
    // the restored, empty row.
    const auto& row = editor.segments.pieces;
    const auto now = tapes();
    // The first and the last piece stand for the tape before and after the range, which the
    // scramble leaves alone.
    EXPECT_EQ (row.front(), Segment { start });
    EXPECT_EQ (row.back(), Segment { reelLength - end });
    EXPECT_TRUE (std::ranges::any_of (row, &Segment::reversed));

    std::set<int> sources;
    auto place = start;

    for (const auto& piece : std::span (row).subspan (1, row.size() - 2))
    {
        const auto speed = piece.speed == Segment::Speed::fast ? 2.0 : piece.speed == Segment::Speed::slow ? 0.5 : 1.0;
        // The first track holds position + 1 at each place, so its sample tells which place of the
        // old tape was put here. A forward piece must begin at a multiple of 30000 from the start
        // of the range, a reversed one at the last sample of such a stretch.
        const auto first = (int) now[0][(size_t) place] - 1;
        EXPECT_EQ ((first - start) % pieceLength, piece.reversed ? pieceLength - 1 : 0);
        sources.insert ((first - start) / pieceLength);

        for (int step = 0; step < piece.lengthSamples; ++step, ++place)
            for (size_t track = 0; track < now.size(); ++track)
                ASSERT_EQ (now[track][(size_t) place],
                           before[track][(size_t) (first + (piece.reversed ? -1 : 1) * (int) (step * speed))]);
    }

    EXPECT_EQ (place, end);
    // No stretch is used a second time as long as there are unused ones, so the number of sources
    // is the number of pieces, up to 8.
    EXPECT_EQ (sources.size(), std::min<size_t> (8, row.size() - 2));

    expectUndoRestoresTheReel();
    EXPECT_TRUE (row.empty());
}

TEST_F (TapeEdits, ScrambleCrossfadesAtEqualPowerAndFadesItsEdges)
{
    reel.track (2).getBuffer().write (0, Tape (1000, 1.0f));
    ASSERT_TRUE (editor.scrambleRange (0.01, 0.03, { .pieces = 2, .chaos = 0.1f, .fadeSamples = 9 }));
    const auto tape = tapes()[2];

    // The range is 100 to 300 and its pieces are 100 long. Each overlaps the next by the fade of 9
    // and so adds 91, and what is left is 200 - 2 * 91 = 18.
    EXPECT_THAT (editor.segments.pieces, testing::ElementsAre (Segment { 100 }, Segment { 91 }, Segment { 91 },
                                                               Segment { 18 }, Segment { reelLength - 300 }));
    // The first overlap covers 191 to 199 with 195 in its middle. Both gains are the square root
    // of one half there, and on a level of 1 they add up to the square root of 2.
    EXPECT_NEAR (tape[195], std::sqrt (2.0f), 1.0e-5);
    // The edges have nothing to overlap with, so the sound starts from silence at 100 and again at
    // 300, the first sample after the range.
    EXPECT_EQ (tape[100], 0.0f);
    EXPECT_EQ (tape[150], 1.0f);
    EXPECT_EQ (tape[300], 0.0f);
}

TEST_F (TapeEdits, TheLoopCutStaysOnTheReelAndCannotBeUndone)
{
    // A row of pieces and an undo step are put there first, so that the checks below can see the
    // cut drop both.
    editor.segments.pieces = { { 100 }, { 200 } };
    editor.pushSpliceUndo();
    reel.track (1).getDefects().stampDefect ({ .seconds = 27.0, .strength = 0.5f });
    reel.locateAllTracks (28.0);
    status.loopInSeconds = 25.0;
    status.loopOutSeconds = 40.0;
    status.loopActive = true;

    ASSERT_TRUE (editor.loopCut());
    // The out point of 40 s lies past the end of the reel, so the cut takes everything from 25 s
    // on. The defect at 27 s goes with it, and the heads move from 28 s back to the joint.
    expectEveryTrack ([] (Tape tape) { return rowOf (tape, { { 0, 250000 } }); });
    EXPECT_EQ (reel.track (1).getDefects().get (27 * 400, 0), 0.0f);
    EXPECT_EQ (reel.getPositionSeconds(), 25.0);
    EXPECT_FALSE (status.loopActive);
    EXPECT_EQ (editor.history.size(), 0);
    EXPECT_TRUE (editor.segments.pieces.empty());

    status.loopInSeconds = 0.0;
    EXPECT_FALSE (editor.loopCut());
}

TEST_F (TapeEdits, TheLastTwentyFourStepsWaitOnDiskWithoutTheirBlankTape)
{
    for (int edit = 0; edit < 25; ++edit)
        editor.reverseRange (20.0, 21.0);

    // The steps are numbered from 0, so the 25th edit is u24 and drives out u0 together with its
    // file.
    EXPECT_EQ (editor.history.size(), 24);
    EXPECT_EQ (spillFiles().size(), 24);
    EXPECT_FALSE (editor.history.getSpillFolder().getChildFile ("u0.bin").exists());
    // From 20 to 21 s only the first track has audio, so the file holds its 10000 samples of 4
    // bytes and nothing but six more values of that size. The other two tracks add no samples.
    EXPECT_EQ (editor.history.getSpillFolder().getChildFile ("u24.bin").getSize(), 4 * (3 + 3 + 10000));

    editor.history.clearUndoHistory();
    EXPECT_TRUE (spillFiles().isEmpty());
}

TEST_F (TapeEdits, UndoWorksFromMemoryWhenTheDiskIsFull)
{
    ASSERT_TRUE (onFullDisk (100000, [&] { return editor.cutRange (1.0, 20.0, 60); }));
    // The edit succeeded but left no file behind, so the undo below can only take its audio from
    // memory.
    EXPECT_TRUE (spillFiles().isEmpty());
    expectUndoRestoresTheReel();
}

TEST_F (TapeEdits, ADamagedStepIsReportedAndDroppedWithoutTouchingTheTape)
{
    editor.reverseRange (1.0, 2.0);
    editor.reverseRange (5.0, 9.0);
    // Reversing the same range twice puts it back. Once the two damaged steps are dropped, the
    // tape is just as the first edit left it, and the step that remains fits it.
    editor.reverseRange (5.0, 9.0);
    const auto edited = tapes();

    {
        // The stream opens at the end of the file, so going back one byte and truncating there
        // makes the file a single byte too short. The braces close it before the undo reads it.
        juce::FileOutputStream file (editor.history.getSpillFolder().getChildFile ("u2.bin"));
        file.setPosition (file.getPosition() - 1);
        ASSERT_TRUE (file.truncate().wasOk());
    }

    editor.history.getSpillFolder().getChildFile ("u1.bin").deleteFile();

    EXPECT_TRUE (editor.undoLastEdit().failed());
    EXPECT_TRUE (editor.undoLastEdit().failed());
    EXPECT_TRUE (tapes() == edited);
    expectUndoRestoresTheReel();
}

TEST_F (TapeEdits, ARecordingRetiresTheStepsBeforeItsEndOnly)
{
    editor.reverseRange (1.0, 2.0);
    status.transportState = TransportState::record;
    status.undoStale = true;
    EXPECT_TRUE (editor.history.retireIfStale());

    // This step is made while the recording still runs, so it has to go as well once the tape
    // stops. It also reverses the first edit, which brings the tape back to its first state, so
    // undoing the cut alone restores the reel.
    editor.reverseRange (1.0, 2.0);
    status.transportState = TransportState::stop;
    editor.cutRange (1.0, 2.0, 0);

    EXPECT_EQ (editor.history.size(), 1);
    expectUndoRestoresTheReel();
}

TEST_F (TapeEdits, TheRowOfPiecesTravelsInTheReelsState)
{
    // Lengths of zero, of no number and of the largest int are dropped. Flags belong to a length
    // by position, counted before anything is dropped, so 22050 gets the fourth flag, 6, and 7 has
    // none and gets 0.
    state.setProperty ("COLLAGE_SEG_LENS", "44100,0,x,22050,2147483647,7", nullptr);
    state.setProperty ("COLLAGE_SEG_FLAGS", "1,3,3,6", nullptr);
    editor.segments.restoreCollageSegments();
    EXPECT_THAT (editor.segments.pieces,
                 testing::ElementsAre (Segment { 44100, true }, Segment { 22050, false, true, Segment::Speed::fast },
                                       Segment { 7 }));

    editor.pushSpliceUndo();
    // The undo has to bring back the row and also write it to the state, now without the dropped
    // entries.
    editor.segments.pieces.clear();
    EXPECT_TRUE (editor.undoLastEdit().wasOk());
    EXPECT_EQ (state["COLLAGE_SEG_LENS"].toString(), "44100,22050,7");
    EXPECT_EQ (state["COLLAGE_SEG_FLAGS"].toString(), "1,6,0");
}

TEST_F (TapeEdits, ReelBIsMixedToMonoAtTheReelsRate)
{
    auto& source = editor.source;
    ASSERT_TRUE (source.loadSpliceSource (writeSource ({ sine (440.0, 1.0, 16000.0), Tape (16000) }, 16000.0)).wasOk());
    // A load that fails must keep the reel that is already there, which the checks below still
    // find.
    EXPECT_TRUE (source.loadSpliceSource (temporaryFolder().getChildFile ("Missing.wav")).failed());

    EXPECT_EQ (source.getName(), "Reel B.wav");
    // 16000 samples at 16000 a second last 1 s, which makes 10000 samples at the reel's rate. The
    // second channel is silent, so the mix to mono halves the level of the sine.
    EXPECT_EQ (source.getSamples().size(), 10000u);
    EXPECT_NEAR (amplitudeAt (source.getSamples(), 440.0, rate), 0.25, 0.002);
}

TEST_F (TapeEdits, ReelBsPreviewPlaysOnEveryOutputToItsEnd)
{
    ASSERT_TRUE (editor.source.loadSpliceSource (writeSource ({ Tape (100, 0.5f) })).wasOk());
    // 0.006 s is sample 60 of 100, so 40 samples are left to play.
    editor.source.startSourcePreview (0.006);

    Buses buses;
    const DeviceChannels channels;
    const juce::MidiBuffer midi;
    juce::AudioBuffer<float> device (3, 64);
    device.clear();
    Block block { device, midi, buses, channels, 64, rate };
    editor.source.addPreviewTo (block);

    // Sample 39 is the last of the preview and comes out at 0.9 of its level of 0.5. The third
    // output is checked because a preview sent only to a stereo pair would miss it.
    EXPECT_FLOAT_EQ (device.getSample (2, 39), 0.45f);
    EXPECT_EQ (device.getSample (2, 40), 0.0f);
    // The preview ran out within this block, and it has to end by itself without a call to stop
    // it.
    EXPECT_FALSE (editor.source.isPreviewing());
}
} // namespace
} // namespace corvan::test
