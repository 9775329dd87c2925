/*
 * Checks what becomes of a reel folder when another copy of the program, or something outside it,
 * uses the folder too. An OtherCopy takes hold of a folder, then the fixture's session and library
 * try their own operations on it, and error texts and folder contents from before and after are
 * compared. A staged file planted in "Duo" shows whether an operation has swept that reel: it is
 * gone after a sweep and still there after a mere reading. The later tests move, delete or replace
 * the folder of "Song" under the open session and look at where its saves land.
 */
#include "SavedReel.h"

#include "harness/OtherCopy.h"
#include "harness/ScratchHome.h"
#include "reels/Shelf.h"
#include "support/CommitJournal.h"
#include "support/XmlFiles.h"

#include <thread>

namespace corvan::test
{
namespace
{
using testing::Not;

/** "Song" is open here; "Duo" may be open in another copy of the program that shares the library. */
class HeldReel : public SavedReel
{
protected:
    // Refused operations and the reel's card must both give exactly this text, so new wording in
    // the program has to be repeated here.
    static constexpr auto heldText = "'Duo' is open in another copy of Corvan.";

    void SetUp() override
    {
        SavedReel::SetUp();
        // Created but not loaded, so a test starts with "Song" still open and "Duo" free for an
        // OtherCopy to take.
        ASSERT_THAT (library.createNewReel ("Duo", { 2, rate, 60.0 }), Succeeded());

        // What a save of the other copy's that was cut short left, which an open sweeps.
        ASSERT_TRUE (leftover.replaceWithText ("staged"));
    }

    // Builds all the cards anew at each call, so the answer is the state at that moment. Without a
    // card of that name it is empty, and the callers' value() then throws, which fails the test.
    std::optional<ReelInfoCard> cardOf (const juce::String& name) const
    {
        for (const auto& card : buildReelInfoCards (library.getLibraryFolder()))
            if (card.name == name)
                return card;

        return std::nullopt;
    }

    /** As a user deletes a folder outside the program. */
    static bool deleteOutside (const juce::File& folder) { return folder.deleteRecursively() && ! folder.exists(); }

    // These paths are set when the fixture is constructed, before SetUp() creates the reel. The
    // staged name is asked for once and kept, so that every test plants and looks for the same
    // file.
    const juce::File duo = library.folderOf ("Duo");
    const juce::File leftover = unfinishedNameBeside (settingsFileIn (duo));
    const juce::File archive = scratchFile ("Duo backup.reel");
};

TEST_F (HeldReel, IsLeftAloneByEveryPathOfAnotherCopyWhichSaysWhy)
{
    OtherCopy other (duo);
    ASSERT_TRUE (other.isHolding());
    // Taken after the other copy has its hold, so that anything the hold itself puts in the folder
    // belongs to both sides of the comparison.
    const auto before = contentsOf (duo);

    const std::vector<std::pair<const char*, std::function<juce::Result()>>> paths {
        { "open", [&] { return session.loadReel (duo); } },
        { "open a snapshot", [&] { return session.loadReel (duo, ReelSaveSlot::snapshot2); } },
        { "rename", [&] { return library.renameTapeFolder ("Duo", "Duo 2"); } },
        { "duplicate", [&] { return library.duplicateTapeFolder ("Duo", "Duo Copy"); } },
        { "back up", [&] { return library.zipTapeFolder ("Duo", archive); } },
        { "delete", [&] { return library.deleteReelFolder ("Duo"); } },
    };

    for (const auto& [path, take] : paths)
    {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ (take().getErrorMessage(), heldText) << path;
        // A refusal has to come at once: an operation that waited for the other copy to let go
        // would exceed the half second.
        EXPECT_LT (std::chrono::steady_clock::now() - start, std::chrono::milliseconds (500)) << path;
    }

    EXPECT_EQ (cardOf ("Duo").value().heldText, heldText);
    // The card still tells the number of tracks, so a held reel is listed in full and not only
    // marked as held.
    EXPECT_EQ (cardOf ("Duo").value().tracksText, "2 Tracks");
    EXPECT_EQ (cardOf ("Song").value().heldText, "");

    EXPECT_EQ (contentsOf (duo), before);
    EXPECT_EQ (session.getReelName(), "Song");

    for (const auto& made : { library.folderOf ("Duo 2"), library.folderOf ("Duo Copy"), archive })
        EXPECT_FALSE (made.exists()) << made.getFileName();
}

// Two shared uses get along, but completing a cut-short save writes into the folder. With the
// leftover there, the duplicate is refused; once it is gone, the duplicate and the backup succeed
// beside the same reader.
TEST_F (HeldReel, IsCopiedBesideAnotherCopyThatReadsItButCompletedOnlyAlone)
{
    OtherCopy reader (duo, FolderHold::Use::shared);
    ASSERT_TRUE (reader.isHolding());

    EXPECT_EQ (library.duplicateTapeFolder ("Duo", "Duo Copy").getErrorMessage(),
               "'Duo' is being read or copied by another copy of Corvan.");
    EXPECT_TRUE (leftover.exists()) << "a save that was cut short was completed beside another copy's reading";

    ASSERT_TRUE (leftover.deleteFile());
    EXPECT_THAT (library.duplicateTapeFolder ("Duo", "Duo Copy"), Succeeded());
    EXPECT_THAT (library.zipTapeFolder ("Duo", archive), Succeeded());
}

TEST_F (HeldReel, IsDeletedWholeWhileTheListingLooksAtItAllTheTime)
{
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        ASSERT_THAT (library.createNewReel ("Gone", { 8, rate, 60.0 }), Succeeded());
        std::atomic<bool> isDone = false;

        // As the tape room's listing asks about every reel, here without a pause.
        std::thread listing (
            [&]
            {
                // The temporary ReelHold ends with its statement, so the folder is taken and let
                // go over and over while the deletion runs.
                while (! isDone)
                    std::ignore = ReelHold (library.folderOf ("Gone"), FolderHold::Use::shared).getStatus();
            });

        // An EXPECT and not an ASSERT: an ASSERT would return before the join, and destroying a
        // thread that is still joinable terminates the whole test program.
        EXPECT_THAT (library.deleteReelFolder ("Gone"), Succeeded());
        isDone = true;
        listing.join();
        EXPECT_FALSE (library.folderOf ("Gone").exists());
    }
}

TEST_F (HeldReel, OpensOnceTheOtherCopyHasEndedHoweverItEnded)
{
    for (const auto killed : { false, true })
    {
        SCOPED_TRACE (killed ? "killed" : "quit");
        OtherCopy other (duo);
        ASSERT_TRUE (other.isHolding());
        ASSERT_THAT (session.loadReel (duo), Not (Succeeded()));

        killed ? other.kill() : other.quit();
        EXPECT_EQ (cardOf ("Duo").value().heldText, "");
        EXPECT_TRUE (leftover.exists()) << "the listing, which only reads, swept the reel";

        ASSERT_THAT (session.loadReel (duo), Succeeded());
        // A second copy that fails to get its hold is the proof that this session now has one.
        EXPECT_FALSE (OtherCopy (duo).isHolding());
        EXPECT_FALSE (leftover.exists()) << "the open left what the cut-short save had left";

        // Opening "Song" lets go of "Duo", which the next round's OtherCopy must be able to hold,
        // and the leftover that the open swept is planted again.
        ASSERT_THAT (session.loadReel (song), Succeeded());
        ASSERT_TRUE (leftover.replaceWithText ("staged"));
    }

    // The leftover is back after the last round, yet this duplicate succeeds, because nobody else
    // holds the reel now.
    EXPECT_THAT (library.duplicateTapeFolder ("Duo", "Duo Copy"), Succeeded());
    EXPECT_THAT (library.zipTapeFolder ("Duo", archive), Succeeded());
    EXPECT_THAT (library.renameTapeFolder ("Duo", "Duo 2"), Succeeded());
    EXPECT_THAT (library.deleteReelFolder ("Duo 2"), Succeeded());
}

TEST_F (HeldReel, NoSaveWritesIntoAnotherReelPutInThePlaceOfTheOpenOne)
{
    // Gives the session unsaved work, which the refused saves must not mark as saved.
    recordTake (0, 440.0);
    const auto movedAway = song.getSiblingFile ("Song Before");
    ASSERT_TRUE (song.moveFileTo (movedAway));
    const auto refusal = "'Song' is no longer the reel that was opened: its folder has been moved, replaced or deleted "
                         "outside Corvan, so nothing was written there.";

    // Some program outside has put another reel where the open one was, which another copy may have opened.
    for (const auto* placed : { "another reel", "the same, open in another copy" })
    {
        SCOPED_TRACE (placed);

        // The first round creates the replacement; the second finds it still there and only adds
        // the other copy's hold.
        if (! song.exists())
            ASSERT_THAT (library.createNewReel ("Song", { 2, rate, 60.0 }), Succeeded());

        // Lives for one round, so the hold has ended before the folder is deleted below.
        std::optional<OtherCopy> other;

        if (juce::String (placed).contains ("open"))
            ASSERT_TRUE (other.emplace (song).isHolding());

        // That reel's own recovery copy, which "Don't Save" of this session must leave alone.
        ASSERT_TRUE (settingsFileIn (slotFolderOf (song, ReelSaveSlot::recovery)).create());
        const auto before = contentsOf (song);

        for (const auto slot :
             { ReelSaveSlot::main, ReelSaveSlot::recovery, ReelSaveSlot::autoSave, ReelSaveSlot::snapshot3 })
            EXPECT_EQ (session.saveReel (slot).getErrorMessage(), refusal) << (int) slot;

        EXPECT_EQ (session.saveReelAs ("Song").getErrorMessage(), refusal);
        session.deleteRecovery();

        // The recovery file created above is part of this comparison, so it fails too if
        // deleteRecovery() reached into the foreign folder.
        EXPECT_EQ (contentsOf (song), before);
        EXPECT_TRUE (engine.hasUnsavedChanges());
        EXPECT_EQ (session.getReelName(), "Song");
    }

    // Back in its place it is the open reel again.
    ASSERT_TRUE (deleteOutside (song));
    ASSERT_TRUE (movedAway.moveFileTo (song));
    EXPECT_THAT (session.saveReel(), Succeeded());
    EXPECT_FALSE (OtherCopy (song).isHolding());
}

TEST_F (HeldReel, ASaveLooksAtTheFolderOnlyOnceItHasItsLockAndWritesIntoTheHeldOneAlone)
{
    using namespace std::chrono_literals;
    const auto movedAway = song.getSiblingFile ("Song Before");
    // When the move fails, nothing is written and the result is false, so the open reel's own
    // settings are not overwritten.
    const auto putInItsPlace = [&]
    { return song.moveFileTo (movedAway) && writeTextFile (song.getChildFile ("settings.xml"), "<not yours/>"); };

    // Another save holds the lock meanwhile, as a background save does while it writes; this one waits for it.
    {
        recordTake (0, 440.0);
        // An optional, so that the lock can be let go in the middle of the block. A
        // juce::CriticalSection lets its own thread enter again, so the save has to run on another
        // thread to be kept waiting.
        std::optional<juce::ScopedLock> otherSave;
        otherSave.emplace (engine.locks.saveLock);
        auto saving = std::async (std::launch::async, session.prepareSave());
        // Time for the save to reach the lock. If it is slower than that, it still finds the
        // folder swapped, and the expectations stay the same.
        std::this_thread::sleep_for (300ms);

        ASSERT_TRUE (putInItsPlace());
        const auto before = contentsOf (song);
        otherSave.reset();

        ASSERT_EQ (saving.wait_for (30s), std::future_status::ready);
        EXPECT_THAT (saving.get(), Not (Succeeded()));
        EXPECT_EQ (contentsOf (song), before);
        ASSERT_TRUE (song.deleteRecursively() && movedAway.moveFileTo (song));
    }

    // The folder goes, and another takes its name, while the save writes.
    {
        recordTake (0, 660.0);
        std::map<juce::String, std::size_t> before;
        auto swapped = false;
        setCommitProbe (
            [&] (CommitStep step)
            {
                // The exchange lets the swap happen once only, at the first such step. If the swap
                // fails, the contents noted stay empty and the comparison below fails.
                if (step == CommitStep::finished && ! std::exchange (swapped, true) && putInItsPlace())
                    before = contentsOf (song);
            });

        const auto saved = session.saveReel();
        // The probe refers to locals of this block, so it is removed before they go.
        setCommitProbe ({});
        ASSERT_TRUE (swapped);
        EXPECT_THAT (saved, Succeeded());
        EXPECT_EQ (contentsOf (song), before) << "nothing reached the folder put in its place";

        const auto clip = readAudioFile (trackFileIn (movedAway, 0));
        ASSERT_TRUE (clip.has_value());
        // 660 Hz is this save's take; 440 Hz would be the refused one from the block above.
        EXPECT_EQ (hzOf (between (channelOf (clip->samples), 0.0, takeSeconds, rate), rate), 660);
    }
}

TEST_F (HeldReel, EverySaveMakesTheOpenReelAgainWhenItsFolderWasDeletedOrMovedAwayAndHoldsItFromTheStart)
{
    struct Save
    {
        const char* name;
        // The copy that the save writes, which the checks below read beside the main one.
        ReelSaveSlot slot;
        std::function<juce::Result()> save;
    };

    const std::vector<Save> saves {
        { "Ctrl+S", ReelSaveSlot::main, [&] { return session.saveReel(); } },
        { "Save As under its own name", ReelSaveSlot::main, [&] { return session.saveReelAs ("Song"); } },
        { "recovery", ReelSaveSlot::recovery, [&] { return session.saveReel (ReelSaveSlot::recovery); } },
        { "auto-save", ReelSaveSlot::autoSave, [&] { return session.saveReel (ReelSaveSlot::autoSave); } },
        { "snapshot", ReelSaveSlot::snapshot3, [&] { return session.saveReel (ReelSaveSlot::snapshot3); } },
    };

    recordTake (0, 440.0);
    // The 440 Hz take is on the disk before the folder goes, the 660 Hz take of each round is not.
    // The folder made again must hold both, so a save cannot get by with writing only what
    // changed.
    ASSERT_THAT (session.saveReel(), Succeeded());
    int moves = 0;

    for (const auto* gone : { "moved to the trash", "deleted" })
        for (const auto& [name, slot, save] : saves)
        {
            SCOPED_TRACE (juce::String (gone) + ", " + name);
            recordTake (1, 660.0);
            // The counter gives each round a name of its own. In the "deleted" rounds nothing is
            // moved there, and the later comparison shows that no save creates anything at that
            // path.
            const auto trash = scratchFile (".local/share/Trash/files/Song." + juce::String (++moves));

            if (juce::String (gone) == "deleted")
                ASSERT_TRUE (deleteOutside (song));
            else
                ASSERT_TRUE (trash.getParentDirectory().createDirectory() && song.moveFileTo (trash));

            const auto trashed = contentsOf (trash);
            ASSERT_THAT (save(), Succeeded());

            // Only this session had the work: the reel's main copy needs it as much as the copy that was saved.
            EXPECT_FALSE (OtherCopy (song).isHolding()) << "the new folder was not held";
            // The main copy is written in every case, but only a save to the main slot clears the
            // unsaved state.
            EXPECT_EQ (engine.hasUnsavedChanges(), slot != ReelSaveSlot::main);

            for (const auto each : { ReelSaveSlot::main, slot })
            {
                EXPECT_EQ (takeInFile (0, each), 440) << (int) each;
                EXPECT_EQ (takeInFile (1, each), 660) << (int) each;
            }

            EXPECT_EQ (contentsOf (trash), trashed);
            EXPECT_EQ (session.getReelName(), "Song");

            // And it is the open reel from then on.
            ASSERT_THAT (session.saveReel (ReelSaveSlot::snapshot2), Succeeded());
            // Leaves nothing unsaved, so the next round starts from a reel whose main copy is
            // complete.
            ASSERT_THAT (session.saveReel(), Succeeded());
        }
}

TEST_F (HeldReel, ASaveAskedForWhileTheMinutesSaveMakesAMovedReelAgainIsNotRefused)
{
    recordTake (0, 440.0);
    ASSERT_THAT (session.saveReel(), Succeeded());
    recordTake (1, 660.0);
    const auto trash = scratchFile (".local/share/Trash/files/Song");
    ASSERT_TRUE (trash.getParentDirectory().createDirectory() && song.moveFileTo (trash));

    // Ctrl+S is asked for while the minute's recovery save runs, and waits for it.
    auto recovery = session.prepareSave (ReelSaveSlot::recovery);
    // Both saves are prepared while the folder is missing. The first makes it again, and the
    // second must accept that new folder as the open reel, though it was asked for earlier.
    auto main = session.prepareSave();
    ASSERT_THAT (recovery(), Succeeded());
    EXPECT_THAT (main(), Succeeded());
    EXPECT_FALSE (engine.hasUnsavedChanges());
    EXPECT_EQ (takeInFile (1, ReelSaveSlot::main), 660);
}
} // namespace
} // namespace corvan::test
