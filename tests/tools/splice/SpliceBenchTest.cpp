/*
 * Edits a reel through a SpliceBench and checks that the row of pieces and the samples on the tape
 * change together. A typical test splits the row, selects a piece or a region, runs a command and
 * then compares lengths and sample marks, or undoes the command and compares whole tapes. Changes
 * made to the tape behind the bench's back are followed by followEngine, which decides whether the
 * existing row still fits. Saving and loading are covered too, as the row is kept with the reel.
 */
#include "SpliceFixture.h"
#include "tools/splice/SpliceTexts.h"

namespace corvan::test
{
namespace
{
using testing::ElementsAre;

struct SpliceEdits : SpliceFixture
{
    // Cuts one after the other, so each place is judged against the splices made before it. A
    // place that the bench refuses is passed over silently.
    void splitAt (std::initializer_list<int> samples)
    {
        for (const auto sample : samples)
            bench.cutSpliceAt (sample);
    }

    SpliceBench bench { engine };
};

TEST_F (SpliceEdits, TheRowCoversWhatIsRecordedAndOutlastsASmallChangeOfLength)
{
    EXPECT_THAT (lengths(), ElementsAre (used));

    // The take from 10 to 11 seconds makes the used length one second longer than the row, which
    // is still close enough to keep the splice.
    splitAt ({ second });
    machine.putOnTape (2, ramp (1, second), 10.0);
    bench.followEngine();
    EXPECT_THAT (lengths(), ElementsAre (second, used - second));

    // One sample at 11 seconds brings the difference to a second and one sample, so the row is
    // replaced by a single piece of the new length.
    machine.putOnTape (2, Tape { 0.5f }, 11.0);
    bench.followEngine();
    EXPECT_THAT (lengths(), ElementsAre (used + second + 1));

    for (int track = 0; track < 3; ++track)
        engine.eraseTrack (track);

    // With every recorded track erased, the row falls back to four seconds instead of becoming
    // empty.
    bench.followEngine();
    EXPECT_THAT (lengths(), ElementsAre (4 * second));
}

TEST_F (SpliceEdits, ScissorsSplitTheRowAloneAndKeepClearOfOtherSplices)
{
    const auto before = tapes();
    // Set before cutting to show that both halves of a split inherit the settings of the piece
    // they came from.
    pieces[0].reversed = true;

    // Only the first cut is made. The others lie 881 samples or less from a splice or an end of
    // the row, where 882, or 20 ms at 44100, is the least that is accepted.
    splitAt ({ second, second + 881, second - 881, 881, used, used - 881 });
    EXPECT_THAT (lengths(), ElementsAre (second, used - second));

    splitAt ({ second + 882 });
    EXPECT_THAT (lengths(), ElementsAre (second, 882, used - second - 882));
    EXPECT_TRUE (std::ranges::all_of (pieces, &Segment::reversed));
    // Refused cuts leave no undo step, so only the two that split the row count.
    EXPECT_EQ (bench.getNumUndoSteps(), 2);

    EXPECT_TRUE (bench.undo().wasOk());
    EXPECT_THAT (lengths(), ElementsAre (second, used - second));
    EXPECT_TRUE (tapes() == before);
}

TEST_F (SpliceEdits, PiecesAndAudioStayTogetherToTheSample)
{
    // Places that come back one short when they are turned into seconds and truncated.
    std::vector<int> places;

    // Searches upwards from one second for positions where converting to seconds and back loses a
    // sample.
    for (int sample = second; places.size() < 3; ++sample)
    {
        if ((int) ((double) sample / second * second) != sample)
        {
            places.push_back (sample);
            // The exchange cuts at the place just found and moves the search on by a second, which
            // also keeps the three places far enough apart for the scissors.
            bench.cutSpliceAt (std::exchange (sample, sample + second));
        }
    }

    const auto a = places[0], b = places[1], c = places[2];
    // Fades would change the samples next to the splices, which are compared exactly below.
    bench.cleanSeams = false;

    bench.selectPiece (1);
    bench.reverse();
    // Index i on the first track holds mark (i + 1). The piece from a to b now starts with its
    // last sample, mark (b), while its neighbours at a - 1 and b are untouched.
    EXPECT_EQ (sampleAt (a - 1), mark (a));
    EXPECT_EQ (sampleAt (a), mark (b));
    EXPECT_EQ (sampleAt (b), mark (b + 1));
    EXPECT_TRUE (pieces[1].reversed);

    // The piece is still selected after the first reverse, so this turns the same samples back.
    bench.reverse();
    EXPECT_FALSE (pieces[1].reversed);

    // The first piece, a samples long, moves to the splice at c. What followed it closes up to the
    // start, so the tape begins with mark (a + 1) and the moved piece ends at c - 1.
    bench.movePiece (0, c);
    EXPECT_THAT (lengths(), ElementsAre (b - a, c - b, a, used - c));
    EXPECT_EQ (sampleAt (0), mark (a + 1));
    EXPECT_EQ (sampleAt (c - 1), mark (a));

    // Takes the moved piece out again. What lay at c now lies at c - a, on the second track as
    // well as the first, so the tracks stay aligned with each other.
    bench.liftOutPiece (2);
    EXPECT_THAT (lengths(), ElementsAre (b - a, c - b, used - c));
    EXPECT_EQ (sampleAt (c - a), mark (c + 1));
    EXPECT_EQ (sampleAt (c - a, 1), mark (c - 6 * second));
}

TEST_F (SpliceEdits, APieceLandsOnTheNearestSpliceUnlessThatIsItsOwn)
{
    splitAt ({ second, 3 * second, 6 * second });

    // Piece 2 runs from 3 to 6 seconds. The first two drops are on its own edges, and 2 * second +
    // 1 is one sample nearer to 3 seconds than to 1, so none of them moves it or adds to the three
    // undo steps of the cuts.
    for (const auto drop : { 3 * second, 6 * second, 2 * second + 1 })
        bench.movePiece (2, drop);

    EXPECT_EQ (bench.getNumUndoSteps(), 3);

    // Exactly halfway between the splices at 1 and 3 seconds the earlier one wins, and the piece
    // goes in front of its neighbour.
    bench.movePiece (2, 2 * second);
    EXPECT_THAT (lengths(), ElementsAre (second, 3 * second, 2 * second, used - 6 * second));
    EXPECT_EQ (sampleAt (second), mark (3 * second + 1));
}

TEST_F (SpliceEdits, CleanFadesTheSeamOfACut)
{
    // The number of samples over which the tape after the seam rises from silence, about 6 ms at
    // 44100.
    constexpr int fade = 264;
    bench.selectRegion ({ second, 4 * second });
    bench.cut();

    EXPECT_EQ (sampleAt (second), 0.0f);
    // The last sample of the fade is still below its full mark, and the one after it has the exact
    // value.
    EXPECT_LT (sampleAt (second + fade - 1), mark (4 * second + fade));
    EXPECT_EQ (sampleAt (second + fade), mark (4 * second + fade + 1));
    EXPECT_THAT (lengths(), ElementsAre (used - 3 * second));
    EXPECT_TRUE (bench.getRegion().isEmpty());
}

TEST_F (SpliceEdits, TheClipReplacesTheSelectedPiece)
{
    splitAt ({ second, 3 * second });
    // Gives the old piece a setting that the clip must not take over.
    pieces[1].speed = Segment::Speed::fast;
    grabClip (bench, { 100, 5100 });

    bench.selectPiece (1);
    bench.spliceIn();

    // The new piece has the clip's length of 5000 and default settings, although the piece it
    // replaces was two seconds long.
    EXPECT_EQ (pieces[1], (Segment { .lengthSamples = 5000, .splicedIn = true }));
    // The fourth track was blank before, so the clip is not limited to tracks that already had
    // audio there.
    EXPECT_EQ (sampleAt (second, 3), mark (firstOfReelB + 100));
    // The tape after the piece closes up behind the shorter clip.
    EXPECT_EQ (sampleAt (second + 5000), mark (3 * second + 1));
}

TEST_F (SpliceEdits, WithoutASelectionTheClipGoesInAtThePlayHead)
{
    grabClip (bench, { 0, second });

    // Play head positions with the row each should give. At 0 nothing is split. 777 is nearer to
    // the start than the scissors allow, yet the clip may go there. 20 seconds lies past the row,
    // whose last piece is stretched to reach it. Nine samples before the end of the 30-second tape
    // only nine of the clip's samples fit.
    const std::pair<int, std::vector<int>> cases[] { { 0, { second, used } },
                                                     { 777, { 777, second, used - 777 } },
                                                     { 20 * second, { 20 * second, second } },
                                                     { 30 * second - 9, { 30 * second - 9, 9 } } };

    for (const auto& [position, expected] : cases)
    {
        bench.locate (position);
        bench.spliceIn();
        // The row must already agree with the tape, so reconciling it changes nothing.
        bench.reconcileSegments();

        EXPECT_EQ (lengths(), expected);
        EXPECT_TRUE (pieces[position == 0 ? 0 : 1].splicedIn);
        EXPECT_EQ (sampleAt (position), mark (firstOfReelB));
        // Puts tape and row back, so every case starts from the single piece.
        EXPECT_TRUE (bench.undo().wasOk());
    }
}

TEST_F (SpliceEdits, ACollageOnABlankReelKeepsItsPieces)
{
    engine.eraseTrack (0);
    engine.eraseTrack (1);
    bench.followEngine();

    grabClip (bench, { 0, 2 * second });
    bench.spliceIn();
    // The clip goes in at the play head at 0, in front of the four seconds that a blank reel
    // shows.
    EXPECT_THAT (lengths(), ElementsAre (2 * second, 4 * second));

    // Leaves a row of two seconds, shorter than the one a blank reel gets, which reconciling must
    // not lengthen or replace.
    bench.liftOutPiece (1);
    bench.reconcileSegments();
    EXPECT_THAT (pieces, ElementsAre (Segment { .lengthSamples = 2 * second, .splicedIn = true }));
}

TEST_F (SpliceEdits, CommandsThatLackWhatTheyNeedChangeNothing)
{
    const auto before = tapes();

    // Nothing is loaded as Reel B yet, so there is nothing to grab and then no clip to splice in.
    // Loading a folder in place of an audio file must fail as well.
    bench.selectPiece (0);
    bench.grabClip();
    bench.spliceIn();
    EXPECT_TRUE (bench.loadReelB (temporaryFolder()).failed());

    // 44 samples are just under a millisecond, too short a region for the commands below to work
    // on.
    bench.selectRegion ({ 0, 44 });
    bench.reverse();
    bench.cut();
    bench.scramble ({});

    // Scramble has no region it can use, so it changes to the select tool, and that is its only
    // effect.
    EXPECT_EQ (bench.getTool(), SpliceTool::select);
    EXPECT_EQ (bench.getNumUndoSteps(), 0);
    EXPECT_THAT (pieces, ElementsAre (Segment { used }));
    EXPECT_TRUE (tapes() == before);
}

TEST_F (SpliceEdits, ARunOfEditsSurvivesSaveAndLoadAndUndoingItRestoresTheTape)
{
    auto& session = machine.processor.session;
    const auto original = tapes();

    // Four cuts at places that fall on no round time. With the reverse, the move, the lift, the
    // two splices and the scramble they make ten undo steps; selecting, locating and grabbing add
    // none.
    splitAt ({ 50021, 130003, 260111, 350377 });
    bench.selectPiece (1);
    bench.reverse();
    bench.movePiece (4, 0);
    bench.liftOutPiece (3);
    grabClip (bench, { 1234, 60000 });
    bench.selectPiece (1);
    bench.spliceIn();
    bench.locate (20000);
    bench.spliceIn();
    bench.selectRegion ({ 250000, 400000 });
    bench.scramble ({ .pieces = 12, .chaos = 1.0f });

    // Copies, because pieces refers to the engine's own row and changes with each undo below.
    const auto edited = tapes();
    const auto editedPieces = pieces;
    ASSERT_EQ (bench.getNumUndoSteps(), 10);
    ASSERT_GT (pieces.size(), 10u);
    ASSERT_TRUE (session.saveReel().wasOk());

    // Goes back to the unedited tape after saving, so the edited state checked after the load can
    // only come from the file.
    while (bench.getNumUndoSteps() > 0)
        ASSERT_TRUE (bench.undo().wasOk());

    EXPECT_TRUE (tapes() == original);
    EXPECT_THAT (pieces, ElementsAre (Segment { used }));

    // The bench stays open over the load, with a piece of the old tape selected.
    bench.selectPiece (0);
    ASSERT_TRUE (session.loadSlot (ReelSaveSlot::main).wasOk());
    bench.followEngine();

    // The saved tape has 16 bits, so a sample may come back changed by up to one step of 2 to the
    // power of -15. The marks are finer than that, and comparing them exactly would fail.
    const auto isSameIn16Bits = [] (float loaded, float saved) { return std::abs (loaded - saved) <= 0x1p-15f; };

    for (std::size_t track = 0; track < edited.size(); ++track)
        EXPECT_TRUE (std::ranges::equal (tapes()[track], edited[track], isSameIn16Bits)) << track;

    EXPECT_EQ (pieces, editedPieces);
    // The selection belonged to the tape that was replaced and must not carry over to the loaded
    // one.
    EXPECT_TRUE (bench.getRegion().isEmpty());
    // Taking up the loaded row does not count as an edit.
    EXPECT_FALSE (engine.hasUnsavedChanges());
}

TEST_F (SpliceEdits, ARowOverSilenceAtTheEndOfTheTapeOutlastsSavingAndLoading)
{
    auto& session = machine.processor.session;

    // As an instrument leaves it after its last note, or as earlier versions let every save add a second.
    machine.putOnTape (0, Tape ((std::size_t) (3 * second), 0.0f), 10.0);
    // Without a row, followEngine lays a new one over the whole tape: 13 recorded seconds and half
    // a second more.
    pieces.clear();
    bench.followEngine();
    splitAt ({ second, 12 * second });
    const auto row = pieces;
    ASSERT_EQ (row.size(), 3u);

    // A single round could pass with the length off by up to a second, which followEngine
    // tolerates. Over three rounds a small drift would add up and show.
    for (int cycle = 0; cycle < 3; ++cycle)
    {
        ASSERT_TRUE (session.saveReelAs ("Collage " + juce::String (cycle)).wasOk());
        ASSERT_TRUE (session.loadReel (machine.processor.library.folderOf ("Collage " + juce::String (cycle))).wasOk());
        bench.followEngine();
        EXPECT_EQ (pieces, row) << cycle;
    }
}

TEST_F (SpliceEdits, ARowThatRunsOnOverBlankTapeIsKeptThroughReopeningAndTheBenchsOwnEdits)
{
    auto& session = machine.processor.session;
    auto& library = machine.processor.library;

    // Two ways for a row to run on past the audio: a track erased behind it, and a take that ended in silence, in a
    // reel saved by a version that left that silence out of the track's file.
    for (const auto isErased : { true, false })
    {
        // Starts each case from the reel as it was created on disk, without the tape and row of
        // the case before.
        ASSERT_TRUE (session.loadReel (library.folderOf ("Collage")).wasOk());
        machine.putOnTape (0, ramp (1, recorded));
        machine.putOnTape (1, ramp (-6 * second, 6 * second));

        // The take now ends at 13 seconds, the last three of them silent.
        if (! isErased)
            machine.putOnTape (0, Tape ((std::size_t) (3 * second), 0.0f), 10.0);

        pieces.clear();
        bench.followEngine();
        splitAt ({ second, 3 * second, 8 * second });

        // The sound now ends at 6 seconds with the second track, while the row still reaches to
        // 10.5.
        if (isErased)
            engine.eraseTrack (0);

        bench.followEngine();
        const auto row = pieces;
        ASSERT_EQ (row.size(), 4u);

        const auto name = juce::String (isErased ? "Erased" : "Trimmed");
        ASSERT_TRUE (session.saveReelAs (name).wasOk());

        if (! isErased)
        {
            const auto file = trackFileIn (library.folderOf (name), 0);
            const auto saved = readAudioFile (file);
            ASSERT_TRUE (saved.has_value());
            const auto* start = saved->samples.getReadPointer (0);
            // Keeps 11 of the 13 seconds, so the file ends two seconds before the take did.
            Tape samples (start, start + recorded + second);
            auto* channel = samples.data();
            ASSERT_TRUE (writeWavFile (file, { &channel, 1, (int) samples.size() }, second, 16).wasOk());
        }

        ASSERT_TRUE (session.loadReel (library.folderOf (name)).wasOk());
        bench.followEngine();
        // Makes sure that the row overruns the used length by more than the second that
        // followEngine tolerates. Otherwise the comparison of the rows would prove nothing.
        ASSERT_GT (8 * second + row.back().lengthSamples - bench.getUsedLength(), second) << name;
        EXPECT_EQ (pieces, row) << name;

        // Nothing is left to undo after an opening.
        EXPECT_TRUE (bench.undo().wasOk());
        EXPECT_EQ (pieces, row) << name;

        bench.selectRegion ({ 0, 3 * second });
        bench.scramble ({ .pieces = 4 });
        // Reads the row at the moment of the call, so it can be used again after each edit.
        const auto lastOf = [&] (int count) { return std::vector (pieces.end() - count, pieces.end()); };
        ASSERT_GT (pieces.size(), 4u) << name;
        // Scrambling the first three seconds must leave the pieces behind them, over sound or
        // blank tape, as they were.
        EXPECT_THAT (lastOf (2), ElementsAre (row[2], row[3])) << name;

        // A cut of less than a second leaves the row as it was.
        const auto scrambled = pieces;
        bench.selectRegion ({ 4 * second, 4 * second + second / 2 });
        bench.cut();
        EXPECT_EQ (pieces, scrambled) << name;

        // Five seconds is 2 seconds into the third piece of the old row, which runs from 3 to 8.
        // The clip splits it into 2 and 3 seconds, which adds two pieces.
        grabClip (bench, { 0, second });
        bench.locate (5 * second);
        bench.spliceIn();
        ASSERT_EQ (pieces.size(), scrambled.size() + 2) << name;
        EXPECT_THAT (lastOf (4),
                     ElementsAre (Segment { 2 * second }, Segment { .lengthSamples = second, .splicedIn = true },
                                  Segment { row[2].lengthSamples - 2 * second }, row[3]))
            << name;

        // One of more than a second does not, as the row no longer tells where the audio lies.
        bench.selectRegion ({ 0, 2 * second });
        bench.cut();
        EXPECT_THAT (lengths(), ElementsAre (bench.getUsedLength())) << name;
    }
}

TEST_F (SpliceEdits, AClipSplicedInAnywhereInsideTheRowKeepsTheRestOfItWhole)
{
    // Four pieces that run on over the blank tape of an erased track, past the six seconds that the other one holds.
    pieces.clear();
    bench.followEngine();
    splitAt ({ second, 3 * second, 8 * second });
    engine.eraseTrack (0);
    bench.followEngine();
    ASSERT_THAT (lengths(), ElementsAre (second, 2 * second, 5 * second, used - 8 * second));

    grabClip (bench, { 0, second });
    const Segment clip { .lengthSamples = second, .splicedIn = true };

    // At the play head before and after the last sound, in place of a piece over blank tape, and in place of a region
    // of blank tape, which leaves the row as it was.
    const auto row = pieces;
    // An empty range carries only a position: its start sets the play head, and as it selects
    // nothing, the clip goes in there.
    const auto at = juce::Range<int>::emptyRange;
    // What is selected, and the row that should result. The sound ends at 6 seconds, so 2 seconds
    // lies before its end and 7.5 after it; both fall inside a piece and split it.
    const struct
    {
        juce::Range<int> region;
        std::optional<int> piece;
        std::vector<Segment> expected;
    } cases[] { { at (2 * second), {}, { { second }, { second }, clip, { second }, { 5 * second }, row[3] } },
                { at (15 * second / 2), {}, { row[0], row[1], { 9 * second / 2 }, clip, { second / 2 }, row[3] } },
                { {}, 3, { row[0], row[1], row[2], clip } },
                { { 7 * second, 9 * second }, {}, row } };

    for (const auto& [region, piece, expected] : cases)
    {
        bench.locate (region.getStart());
        bench.selectRegion (region);

        // Comes after selectRegion, whose empty region would otherwise replace the selected piece.
        if (piece.has_value())
            bench.selectPiece (piece);

        bench.spliceIn();
        bench.followEngine();
        EXPECT_EQ (pieces, expected) << region.getStart();
        EXPECT_TRUE (bench.undo().wasOk());
    }

    // Nor does a row lose its tail to the shortest length that the bench shows.
    engine.eraseTrack (1);
    // One second of sound, so the row of four seconds is the shortest that the bench lays.
    machine.putOnTape (1, ramp (1, second));
    pieces.clear();
    bench.followEngine();
    splitAt ({ 2 * second, 3 * second });
    ASSERT_THAT (lengths(), ElementsAre (2 * second, second, second));

    bench.locate (second / 2);
    // The clip is still held from before. With it the row adds up to five seconds, and its blank
    // pieces stay separate.
    bench.spliceIn();
    bench.followEngine();
    EXPECT_EQ (pieces, (std::vector<Segment> { { second / 2 }, clip, { 3 * second / 2 }, { second }, { second } }));
}

TEST_F (SpliceEdits, TheStatusLineFollowsTheSelectionAndTellsOfARetiredHistory)
{
    EXPECT_EQ (spliceStatusText (bench), "HAND  -  click a piece; drag to move");

    grabClip (bench, { 0, second });
    bench.selectRegion ({ second, 5 * second / 2 });
    bench.reverse();
    EXPECT_EQ (spliceStatusText (bench), "SEL 1.0-2.5s  -  press SCRAMBLE  |  clip ready  |  undo x1");

    // Recording on the tape makes the stored undo steps unusable. The selection goes as well, but
    // the clip stays.
    machine.record (2, sine (440.0, 0.2, second));
    bench.followEngine();
    EXPECT_EQ (spliceStatusText (bench),
               "HAND  -  click a piece; drag to move  |  clip ready  |  undo retired (tape recorded over)");
}

TEST_F (SpliceEdits, TheTransportKeysBelongToTheReelInHand)
{
    ASSERT_TRUE (bench.loadReelB (writeReelB()).wasOk());
    bench.togglePlay();
    EXPECT_TRUE (engine.status.is (TransportState::play));

    bench.focus = SpliceBench::Focus::reelB;
    bench.cueReelB (second);
    // With Reel B in hand the key starts its preview and stops the main tape. Half a second on
    // from the cue at one second makes 1.50.
    bench.togglePlay();
    machine.run (0.5);
    EXPECT_TRUE (engine.status.is (TransportState::stop));
    EXPECT_EQ (spliceTimeText (bench), "B 0:01.50");

    // Cueing while the preview runs does not stop it; it plays on from the new place.
    bench.cueReelB (0);
    machine.run (0.25);
    EXPECT_EQ (spliceTimeText (bench), "B 0:00.25");

    bench.togglePlay();
    EXPECT_FALSE (bench.getSource().isPreviewing());
}

TEST (SpliceTime, ReadsInMinutesAndHundredths)
{
    EXPECT_EQ (formatBenchTime (65.234), "1:05.23");
    // Rounds to hundredths and carries into the minutes, so 60 never appears as seconds.
    EXPECT_EQ (formatBenchTime (59.999), "1:00.00");
    EXPECT_EQ (formatBenchTime (-3.0), "0:00.00");
}
} // namespace
} // namespace corvan::test
