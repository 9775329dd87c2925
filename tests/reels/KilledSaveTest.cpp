#include "VersionedReel.h"

#include "harness/ReadOnlyFolder.h"

#include "reels/Shelf.h"
#include "support/CommitJournal.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace corvan::test
{
namespace
{
/** Saves of "Song" that are killed part-way. */
class KilledSave : public VersionedReel
{
protected:
    /** What the disk holds when the power fails after the first file of a save has taken its place. */
    void saveCutShort (ReelSaveSlot slot)
    {
        const auto crashed = song.getSiblingFile ("Crashed");

        setCommitProbe (
            [&, isCopied = false] (CommitStep step) mutable
            {
                if (step == CommitStep::moved && ! std::exchange (isCopied, true))
                    ASSERT_TRUE (song.copyDirectoryTo (crashed));
            });

        ASSERT_THAT (session.saveReel (slot), Succeeded());
        setCommitProbe ({});
        ASSERT_TRUE (song.deleteRecursively() && crashed.moveFileTo (song));
    }
};

/** Where a save is killed: while it writes its n-th file, or right after the n-th step of its commit. */
struct Moment
{
    bool isWhileWriting;
    int count;
};

/** Runs the save in a process of its own, and kills that at the moment. True when it ran to its end first. */
bool killSave (const ReelSession::PendingSave& save, const juce::File& folder, Moment moment)
{
    const auto child = fork();

    if (child == 0)
    {
        if (! moment.isWhileWriting)
            setCommitProbe (
                [stepsLeft = moment.count] (CommitStep) mutable
                {
                    if (--stepsLeft == 0)
                        raise (SIGKILL);
                });

        _exit (save().wasOk() ? 0 : 1);
    }

    const auto hasCome = [&]
    {
        return moment.isWhileWriting
               && folder.getNumberOfChildFiles (juce::File::findFiles, ".unfinished-*") > moment.count;
    };

    // The child can hang on a lock that another thread held at the fork.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (30);
    auto status = 0;

    while (waitpid (child, &status, WNOHANG) == 0)
    {
        if (hasCome() || std::chrono::steady_clock::now() > deadline)
        {
            kill (child, SIGKILL);
            waitpid (child, &status, 0);
        }
    }

    return WIFEXITED (status) && WEXITSTATUS (status) == 0;
}

TEST_F (KilledSave, LeavesTheMainAndTheRecoveryCopyEachWholeAtEveryMoment)
{
    std::vector<Moment> moments;

    for (int file = 0; file < (int) savedFiles.size(); ++file)
        moments.push_back ({ true, file });

    for (const auto slot : { ReelSaveSlot::main, ReelSaveSlot::recovery })
    {
        const auto isMain = slot == ReelSaveSlot::main;
        const auto former = isMain ? 100 : 200;
        auto hasRunToItsEnd = false;

        for (int moment = 0; ! hasRunToItsEnd; ++moment)
        {
            const auto [isWhileWriting, count] = moment < (int) moments.size()
                                                     ? moments[(std::size_t) moment]
                                                     : Moment { false, moment - (int) moments.size() + 1 };

            for (const auto isTapeRoomFirst : { true, false })
            {
                SCOPED_TRACE (testing::Message() << "slot " << (int) slot << (isWhileWriting ? ", file " : ", step ")
                                                 << count << (isTapeRoomFirst ? ", tape room first" : ""));
                makeVersion (100);
                ASSERT_THAT (session.saveReel(), Succeeded());
                makeVersion (200);
                ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
                makeVersion (300);

                const auto hasRun =
                    killSave (session.prepareSave (slot), slotFolderOf (song, slot), { isWhileWriting, count });
                hasRunToItsEnd = hasRun && ! isWhileWriting;

                if (! isTapeRoomFirst)
                {
                    EXPECT_THAT (versionsOnOpen (slot), wholly (former, 300));
                    EXPECT_THAT (versionsInFiles (slot), wholly (former, 300));
                }
                else
                {
                    // Then the crash-recovery question, and then the reel is opened.
                    std::ignore = buildReelInfoCards (library.getLibraryFolder());
                    EXPECT_THAT (versionsInFiles (ReelSaveSlot::main), wholly (100, isMain ? 300 : 100));

                    if (isReelFolder (slotFolderOf (song, ReelSaveSlot::recovery)))
                        EXPECT_THAT (versionsInFiles (ReelSaveSlot::recovery), wholly (200, isMain ? 200 : 300));

                    const auto isOffered = hasNewerRecovery (song);

                    if (isOffered)
                        EXPECT_THAT (versionsOnOpen (ReelSaveSlot::recovery), wholly (200, isMain ? 200 : 300));

                    const auto main = versionsOnOpen (ReelSaveSlot::main);
                    EXPECT_THAT (main, wholly (100, isMain ? 300 : 100));
                    EXPECT_TRUE (isOffered || main[0] == 300);
                }

                EXPECT_EQ (leftoversIn (song), 0u);
            }
        }
    }
}
TEST_F (KilledSave, AnOpenRefusesACopyWhoseCutShortSaveCannotBeCompleted)
{
    makeVersion (100);
    ASSERT_THAT (session.saveReel(), Succeeded());
    makeVersion (300);
    saveCutShort (ReelSaveSlot::main);
    ASSERT_EQ (versionsInFiles (ReelSaveSlot::main)[0], 300);
    ASSERT_EQ (versionsInFiles (ReelSaveSlot::main)[1], 100);

    makeVersion (500);

    {
        // As on a disk that comes back read-only after the crash.
        const ReadOnlyFolder readOnly (song);
        const auto opened = session.loadReel (song);
        EXPECT_FALSE (opened.wasOk());
        EXPECT_THAT (opened.getErrorMessage().toStdString(), testing::HasSubstr ("Permission denied"));
        EXPECT_EQ (takeOnTape (0), 500);
        EXPECT_EQ (takeOnTape (1), 500);
    }

    EXPECT_THAT (versionsOnOpen (ReelSaveSlot::main), wholly (100, 300));
}

TEST_F (KilledSave, LeavesCopiesOfTheReelThatAreEachWhole)
{
    const auto archive = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Backup.reel");

    for (const auto slot : { ReelSaveSlot::main, ReelSaveSlot::recovery })
    {
        SCOPED_TRACE (testing::Message() << "slot " << (int) slot);
        const auto isMain = slot == ReelSaveSlot::main;
        const auto name = "Song " + juce::String (isMain ? "Main" : "Recovery");

        makeVersion (100);
        ASSERT_THAT (session.saveReel(), Succeeded());
        makeVersion (200);
        ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
        makeVersion (300);
        saveCutShort (slot);
        ASSERT_EQ (versionsInFiles (slot)[0], 300);
        ASSERT_EQ (versionsInFiles (slot)[1], isMain ? 100 : 200);

        {
            // Until the save can be completed, a copy would hold some files of each.
            const ReadOnlyFolder readOnly (slotFolderOf (song, slot));

            for (const auto& refused :
                 { library.duplicateTapeFolder ("Song", name + " Copy"), library.zipTapeFolder ("Song", archive),
                   library.renameTapeFolder ("Song", name) })
                EXPECT_THAT (refused.getErrorMessage().toStdString(), testing::HasSubstr ("cut short"));

            EXPECT_FALSE (library.folderOf (name + " Copy").exists() || archive.exists());
        }

        ASSERT_THAT (library.duplicateTapeFolder ("Song", name + " Copy"), Succeeded());
        ASSERT_THAT (library.zipTapeFolder ("Song", archive), Succeeded());
        const auto restored = library.importZipReel (archive);
        ASSERT_THAT (restored.result, Succeeded());
        ASSERT_TRUE (archive.deleteFile());

        for (const auto& copy : { song, library.folderOf (name + " Copy"), library.folderOf (restored.name) })
        {
            SCOPED_TRACE (copy.getFileName());
            EXPECT_THAT (versionsInFolder (copy), wholly (100, isMain ? 300 : 100));
            EXPECT_THAT (versionsInFolder (slotFolderOf (copy, ReelSaveSlot::recovery)),
                         wholly (200, isMain ? 200 : 300));
            EXPECT_EQ (leftoversIn (copy), 0u);
        }

        ASSERT_THAT (library.renameTapeFolder ("Song", name), Succeeded());
        ASSERT_THAT (library.renameTapeFolder (name, "Song"), Succeeded());
    }
}
} // namespace
} // namespace corvan::test
