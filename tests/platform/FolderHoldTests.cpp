#include "harness/OtherCopy.h"
#include "harness/ScratchHome.h"
#include "platform/FileTimes.h"
#include "platform/PlainFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace corvan::test
{
namespace
{
using namespace std::chrono_literals;
using Use = FolderHold::Use;
using Refusal = FolderHold::Refusal;

struct FolderHolds : ::testing::Test
{
    const juce::File folder = scratchFile ("Reel");
    const juce::File holdFile = folder.getChildFile (FolderHold::fileName);

    void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }

    /** What a hold asked for now meets, and how long it took to find out. */
    static std::pair<Refusal, std::chrono::milliseconds> tryToHold (const juce::File& place, Use use)
    {
        const auto start = std::chrono::steady_clock::now();
        const FolderHold hold (place, use);
        return { hold.getRefusal(),
                 std::chrono::duration_cast<std::chrono::milliseconds> (std::chrono::steady_clock::now() - start) };
    }
};

TEST_F (FolderHolds, KeepAFolderFromOtherProgramsAtOnceUntilTheHolderEndsHoweverItEnds)
{
    for (const auto killed : { false, true })
    {
        SCOPED_TRACE (killed ? "killed" : "quit");
        OtherCopy other (folder);
        ASSERT_TRUE (other.isHolding());

        for (const auto use : { Use::sole, Use::shared })
        {
            const auto [refusal, waited] = tryToHold (folder, use);
            EXPECT_EQ (refusal, Refusal::heldAlone);
            EXPECT_LT (waited, 200ms);
        }

        killed ? other.kill() : other.quit();
        const FolderHold mine (folder, Use::sole);
        EXPECT_TRUE (mine.isHeld());
        EXPECT_FALSE (OtherCopy (folder).isHolding());
        EXPECT_FALSE (OtherCopy (folder, Use::shared).isHolding());
    }
}

TEST_F (FolderHolds, ShareAFolderWithReadersAndWaitOnlyAMomentForThemToFinishButNeverOnTheMessageThread)
{
    OtherCopy reader (folder, Use::shared);
    ASSERT_TRUE (reader.isHolding());
    EXPECT_EQ (tryToHold (folder, Use::shared).first, Refusal::none);

    const auto [refusedAtOnce, waitedHere] = tryToHold (folder, Use::sole);
    EXPECT_EQ (refusedAtOnce, Refusal::inUse);
    EXPECT_LT (waitedHere, 200ms) << "the window would not have answered meanwhile";

    const auto onWorker = [&]
    {
        std::pair<Refusal, std::chrono::milliseconds> outcome;
        std::thread ([&] { outcome = tryToHold (folder, Use::sole); }).join();
        return outcome;
    };

    const auto [refusal, waited] = onWorker();
    EXPECT_EQ (refusal, Refusal::inUse);
    EXPECT_GE (waited, 900ms);
    EXPECT_LT (waited, 3000ms);

    std::thread finishing (
        [&]
        {
            std::this_thread::sleep_for (300ms);
            reader.quit();
        });

    EXPECT_EQ (onWorker().first, Refusal::none) << "not taken once the reader had finished";
    finishing.join();
}

TEST_F (FolderHolds, KeepTheFolderWhenTheirFileIsRemovedOrReplacedAndSayWhenAnotherCopyGotItFirst)
{
    const FolderHold mine (folder, Use::sole);
    const auto copied = scratchFile ("copied");

    const std::vector<std::pair<const char*, std::function<bool()>>> losses {
        { "removed", [&] { return holdFile.deleteFile(); } },
        { "replaced", [&] { return holdFile.copyFileTo (copied) && copied.moveFileTo (holdFile); } },
    };

    for (const auto& [loss, lose] : losses)
    {
        SCOPED_TRACE (loss);
        ASSERT_TRUE (lose());
        std::this_thread::sleep_for (300ms);
        EXPECT_FALSE (OtherCopy (folder).isHolding());
        EXPECT_FALSE (OtherCopy (folder, Use::shared).isHolding());
        EXPECT_EQ (mine.check(), Refusal::none);
    }

    // A file that another copy holds, put in the place of this one's.
    const auto elsewhere = scratchFile ("Elsewhere");
    ASSERT_TRUE (elsewhere.createDirectory());
    OtherCopy other (elsewhere);
    ASSERT_TRUE (other.isHolding());
    ASSERT_TRUE (elsewhere.getChildFile (FolderHold::fileName).moveFileTo (holdFile));
    EXPECT_EQ (mine.check(), Refusal::heldAlone);
    EXPECT_EQ (FolderHold (folder, Use::sole).getRefusal(), Refusal::heldAlone);

    other.quit();
    EXPECT_EQ (mine.check(), Refusal::none) << "not taken again once the other copy had gone";
    EXPECT_FALSE (OtherCopy (folder).isHolding());
}

TEST_F (FolderHolds, MakeNoFileAgainInAFolderThatThisRunDeletes)
{
    FolderHold mine (folder, Use::sole);
    mine.letGo();
    ASSERT_TRUE (holdFile.deleteFile());
    std::this_thread::sleep_for (300ms);

    EXPECT_FALSE (holdFile.exists()) << "the folder could not be deleted while its file kept coming back";
    EXPECT_TRUE (folder.deleteFile());
}

TEST_F (FolderHolds, RefuseAFileThatIsThereButCannotBeOpenedOrLocked)
{
    ASSERT_TRUE (holdFile.create());

    const std::vector<std::tuple<const char*, const char*, int>> failures {
        { "not this account's", "open", EACCES },
        { "immutable and unreadable", "open", EPERM },
        { "no descriptors left", "open", EMFILE },
        { "a failing disk", "open", EIO },
        { "no locks on this file system", "lock", ENOLCK },
        { "a folder it may not read", "open folder", EACCES },
        { "no descriptors left for the folder", "open folder", EMFILE },
    };

    for (const auto& [what, failingCall, error] : failures)
    {
        SCOPED_TRACE (what);
        FolderHold::failureForTests = [call = failingCall, error] (const char* asked)
        { return std::string_view (asked) == call ? error : 0; };

        for (const auto use : { Use::sole, Use::shared })
        {
            const FolderHold hold (folder, use);
            EXPECT_EQ (hold.getRefusal(), Refusal::unusable);
            EXPECT_EQ (hold.getError(), error);
        }

        EXPECT_EQ (FolderHold (folder, Use::shared, false).getRefusal(), Refusal::unusable);
        FolderHold::failureForTests = nullptr;
    }

    // An immutable file is locked all the same, through a descriptor that only reads it.
    OtherCopy other (folder);
    ASSERT_TRUE (other.isHolding());

    if (std::system (("chattr +i '" + holdFile.getFullPathName() + "' 2>/dev/null").toRawUTF8()) == 0)
    {
        EXPECT_EQ (FolderHold (folder, Use::sole).getRefusal(), Refusal::heldAlone);
        other.quit();
        const FolderHold mine (folder, Use::sole);
        EXPECT_TRUE (mine.isHeld());
        EXPECT_FALSE (OtherCopy (folder).isHolding());
        std::ignore = std::system (("chattr -i '" + holdFile.getFullPathName() + "'").toRawUTF8());
    }
}

TEST_F (FolderHolds, KeepNoHoldWithoutTheSystemsLockWhenGrowingFromSharedToSoleFails)
{
    const FolderHold reading (folder, Use::shared);
    std::optional<OtherCopy> reader;
    ASSERT_TRUE (reader.emplace (folder, Use::shared).isHolding());

    // The system lets go of the shared lock before it tries the sole one; another copy takes it meanwhile.
    int locks = 0;
    FolderHold::failureForTests = [&] (const char* call)
    { return std::string_view (call) == "lock" && ++locks == 2 ? EWOULDBLOCK : 0; };
    EXPECT_EQ (FolderHold (folder, Use::sole).getRefusal(), Refusal::inUse);
    FolderHold::failureForTests = nullptr;

    reader->quit();
    EXPECT_EQ (FolderHold (folder, Use::sole).getRefusal(), Refusal::none);

    {
        const FolderHold working (folder, Use::sole);
        EXPECT_FALSE (OtherCopy (folder, Use::shared).isHolding()) << "held alone without the system's lock";
    }

    EXPECT_EQ (reading.check(), Refusal::none);
    EXPECT_FALSE (OtherCopy (folder).isHolding()) << "read without the system's lock";
}

TEST_F (FolderHolds, AreNeverRefusedWithinOneProgramWhileAnotherThreadLetsGo)
{
    constexpr int takes = 100000;
    std::atomic<int> refused { 0 };

    const auto takeAndLetGo = [&]
    {
        for (int take = 0; take < takes; ++take)
            if (! FolderHold (folder, Use::sole).isHeld())
                ++refused;
    };

    std::thread other (takeAndLetGo);
    takeAndLetGo();
    other.join();
    EXPECT_EQ (refused, 0);
}

TEST_F (FolderHolds, AreNotRefusedForAFileThatAnotherFolderSharesThroughALink)
{
    const auto twin = scratchFile ("Twin");
    ASSERT_TRUE (twin.createDirectory());
    ASSERT_TRUE (FolderHold (folder, Use::sole).isHeld());
    ASSERT_EQ (link (holdFile.getFullPathName().toRawUTF8(),
                     twin.getChildFile (FolderHold::fileName).getFullPathName().toRawUTF8()),
               0);

    for (const auto& [first, second] : { std::pair { folder, twin }, { twin, folder } })
    {
        SCOPED_TRACE (first.getFileName());
        OtherCopy other (first);
        ASSERT_TRUE (other.isHolding());
        EXPECT_TRUE (FolderHold (second, Use::sole).isHeld());
        EXPECT_EQ (FolderHold (first, Use::sole).getRefusal(), Refusal::heldAlone);
    }
}

TEST_F (FolderHolds, NestWithinOneProgramOnAnyThreadAndGrowFromSharedToSoleAndBack)
{
    {
        const FolderHold reading (folder, Use::shared);

        {
            const FolderHold working (folder, Use::sole);
            EXPECT_TRUE (working.isHeld());

            std::thread ([&] { EXPECT_TRUE (FolderHold (folder, Use::sole).isHeld()); }).join();
            EXPECT_FALSE (OtherCopy (folder, Use::shared).isHolding());
        }

        EXPECT_TRUE (reading.isHeld());
        EXPECT_TRUE (OtherCopy (folder, Use::shared).isHolding()) << "still held alone after the sole hold went";
        EXPECT_FALSE (OtherCopy (folder, Use::sole).isHolding()) << "the shared hold went with the sole one";
    }

    EXPECT_TRUE (OtherCopy (folder).isHolding());
}

TEST_F (FolderHolds, TellAFolderPutInThePlaceOfTheHeldOneFromIt)
{
    const FolderHold mine (folder, Use::sole);
    ASSERT_TRUE (folder.moveFileTo (folder.getSiblingFile ("Moved")) && folder.createDirectory());

    OtherCopy other (folder);
    ASSERT_TRUE (other.isHolding());
    EXPECT_EQ (tryToHold (folder, Use::sole).first, Refusal::heldAlone);
    EXPECT_EQ (tryToHold (folder.getSiblingFile ("Moved"), Use::sole).first, Refusal::none);
}

TEST_F (FolderHolds, WriteOnlyTheirOwnFileAndKeepTheFolderTime)
{
    const auto then = juce::Time (2024, 0, 2, 3, 4, 5);
    ASSERT_TRUE (setModificationTime (folder, then));

    EXPECT_TRUE (FolderHold (folder, Use::shared, false).isHeld());
    EXPECT_FALSE (holdFile.exists()) << "a folder that nobody has held was written to";

    EXPECT_TRUE (FolderHold (folder, Use::sole).isHeld());
    EXPECT_EQ (lookAt (holdFile).kind, FileKind::file);
    EXPECT_EQ (modificationTimeOf (folder), then);

    // A folder that cannot take the file is held by this program alone.
    ASSERT_TRUE (holdFile.deleteFile());
    chmod (folder.getFullPathName().toRawUTF8(), 0555);
    EXPECT_TRUE (FolderHold (folder, Use::sole).isHeld());
    chmod (folder.getFullPathName().toRawUTF8(), 0755);
}

TEST_F (FolderHolds, RefuseAFileInTheirPlaceThatIsNoPlainFileAndLeaveItAlone)
{
    const auto outside = scratchFile ("precious.txt");
    ASSERT_TRUE (outside.replaceWithText ("mine"));

    const std::vector<std::pair<const char*, std::function<bool()>>> plants {
        { "link", [&] { return outside.createSymbolicLink (holdFile, true); } },
        { "dangling link", [&] { return scratchFile ("nowhere").createSymbolicLink (holdFile, true); } },
        { "FIFO", [&] { return mkfifo (holdFile.getFullPathName().toRawUTF8(), 0644) == 0; } },
        { "folder", [&] { return holdFile.createDirectory().wasOk(); } },
    };

    for (const auto& [kind, plant] : plants)
    {
        SCOPED_TRACE (kind);
        ASSERT_TRUE (plant());

        for (const auto use : { Use::sole, Use::shared })
            EXPECT_EQ (tryToHold (folder, use).first, Refusal::notPlain);

        EXPECT_EQ (FolderHold (folder, Use::shared, false).getRefusal(), Refusal::notPlain);
        EXPECT_EQ (outside.loadFileAsString(), "mine");
        EXPECT_FALSE (scratchFile ("nowhere").exists());
        ASSERT_TRUE (holdFile.deleteRecursively());
    }
}

TEST_F (FolderHolds, KeepOtherCopiesOutOnceAFolderThatWasFullCanTakeTheirFileAgain)
{
    // A disk or a quota that is full for a moment: the folder takes no file now, but may take one again later.
    for (const auto error : { ENOSPC, EDQUOT })
    {
        SCOPED_TRACE (std::strerror (error));
        FolderHold::failureForTests = [error] (const char* asked)
        { return std::string_view (asked) == "open" ? error : 0; };
        const FolderHold mine (folder, Use::sole);
        FolderHold::failureForTests = nullptr;
        ASSERT_TRUE (mine.isHeld());

        std::this_thread::sleep_for (300ms);
        EXPECT_FALSE (OtherCopy (folder).isHolding()) << "another copy took the reel that this run has open";
        EXPECT_FALSE (OtherCopy (folder, Use::shared).isHolding());
        EXPECT_EQ (mine.check(), Refusal::none);
        std::ignore = holdFile.deleteFile();
    }
}
} // namespace
} // namespace corvan::test
