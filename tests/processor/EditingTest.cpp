/*
 * Makes edits on a tape whose seconds each have their own pitch, so that the order of the pieces
 * can be read back by ear as a list of numbers. SetUp records the tones, puts a second of 2000 Hz
 * on the clipboard and sets the tape rolling; listen plays five seconds from 4 s and returns the
 * pitches. Tests compare that list with the expected one and, after an undo, the samples
 * themselves.
 */
#include "MachineTest.h"

#include "platform/UserFolders.h"
#include "support/AudioFiles.h"

namespace corvan::test
{
namespace
{
/** Four seconds of tape from 4 s on, each with a pitch of its own, and a second of another on the clipboard. */
struct Editing : MachineTest
{
    using Tune = std::vector<int>;

    const Tune recorded { 300, 500, 700, 900, 0 };

    void SetUp() override
    {
        // The tones start at 4, 5, 6, 7 and 8 s. The last has 0 Hz, which makes it a second of
        // silence, so the recorded list is also what listen should return.
        for (auto seconds = 4.0; const auto hz : recorded)
            putOnTape (0, tone (hz, 1.0), seconds++);

        auto clip = tone (2000.0, 1.0);
        const auto file = temporaryFolder().getChildFile ("Reel B.wav");
        const std::array channels { clip.data() };

        ASSERT_TRUE (writeWavFile (file, { channels.data(), 1, (int) clip.size() }, sampleRate).wasOk());
        ASSERT_TRUE (engine.edits.source.loadSpliceSource (file).wasOk());
        engine.edits.source.copySourceRangeToClipboard (0.0, 1.0);
        rollFrom (4.0);
    }

    /** The pitch heard in each second, or 0 for none. */
    Tune listen()
    {
        engine.reel.locateAllTracks (4.0);
        const auto output = run (5.0);
        Tune tune;

        for (int second = 0; second < 5; ++second)
        {
            // A tenth of a second is left out at either end, so that a splice between two pitches
            // does not blur the measurement.
            const auto part = heard (output, second + 0.1, second + 0.9);
            tune.push_back (rmsOf (part) > 0.01 ? juce::roundToInt (pitchOf (part, sampleRate)) : 0);
        }

        return tune;
    }
};

TEST_F (Editing, EveryEditIsHeardAtOnceAndUndoneToTheSample)
{
    auto& edits = engine.edits;
    const auto original = tapeOf (0, 0.0, 12.0);

    // Each tune covers 4 s to 9 s after the edit. The move takes 300 from 4 s to 9 s as counted
    // before the edit; the rest closes up by a second, so it lands at 8 s, in the last place. The
    // replacement puts one second where two were, which brings 900 forward.
    const std::pair<std::function<bool()>, Tune> cases[] {
        { [&] { return edits.cutRange (5.0, 6.0, 288); }, { 300, 700, 900, 0, 0 } },
        { [&] { return edits.insertRange (5.0); }, { 300, 2000, 500, 700, 900 } },
        { [&] { return edits.replaceRange (5.0, 7.0); }, { 300, 2000, 900, 0, 0 } },
        { [&] { return edits.moveRange (4.0, 5.0, 9.0); }, { 500, 700, 900, 0, 300 } },
        { [&] { return edits.reverseRange (5.0, 9.0); }, { 300, 0, 900, 700, 500 } },
    };

    for (const auto& [edit, expected] : cases)
    {
        ASSERT_TRUE (edit());
        EXPECT_EQ (listen(), expected);
        // The undo has to come before the next case, since each expected tune starts from the
        // original tape.
        EXPECT_TRUE (edits.undoLastEdit().wasOk());
        EXPECT_TRUE (tapeOf (0, 0.0, 12.0) == original);
    }

    // Five pieces over five seconds are a second each, so every pitch must still be there, in
    // whatever order.
    ASSERT_TRUE (edits.scrambleRange (4.0, 9.0, { .pieces = 5, .chaos = 0.0f }));
    EXPECT_TRUE (std::ranges::is_permutation (listen(), recorded));
    EXPECT_TRUE (edits.undoLastEdit().wasOk());
    EXPECT_TRUE (tapeOf (0, 0.0, 12.0) == original);
    EXPECT_EQ (listen(), recorded);
}

TEST_F (Editing, UndoNeverTakesBackATakeMadeSinceTheEdit)
{
    ASSERT_TRUE (engine.edits.reverseRange (4.0, 8.0));
    // The reversal gives 900, 700, 500, 300, and the take replaces the 900 with 1100. The undo
    // reports success, yet both the take and the reversed order are still heard.
    record (0, tone (1100.0, 1.0));

    EXPECT_TRUE (engine.edits.undoLastEdit().wasOk());
    rollFrom (4.0);
    EXPECT_EQ (listen(), (Tune { 1100, 700, 500, 300, 0 }));
}

TEST_F (Editing, ReelBIsPreviewedOverAStandingTape)
{
    stop();
    // Starting 0.5 s into a clip of one second leaves half a second to hear, and silence after
    // that.
    engine.edits.source.startSourcePreview (0.5);
    const auto output = run (1.0);

    EXPECT_NEAR (levelOf (heard (output, 0.0, 0.5), 2000.0), 0.25 * 0.9, 0.001);
    EXPECT_LT (peakOf (heard (output, 0.5, 1.0)), 0.001f);
}
} // namespace
} // namespace corvan::test
