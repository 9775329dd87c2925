/*
 * Checks that a FolderHold keeps other processes off a folder while holds within one program nest
 * freely. OtherCopy plays the other process, tryToHold measures what an attempt here meets and how
 * long it takes, and Failing makes chosen system calls fail through the hook
 * FolderHold::failureForTests. Sole holds shut everyone else out, shared ones admit other shared
 * ones. The order in which holds and copies begin and end is what each test is about, so their
 * scopes matter.
 */
#include "harness/OtherCopy.h"
#include "harness/ReadOnlyFolder.h"
#include "harness/ScratchHome.h"
#include "platform/FileTimes.h"
#include "platform/FolderLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <sys/mount.h>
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

/** For FolderHold::failureForTests, which takes no state of its own. */
struct Failing
{
    // Static because the hook is a plain function pointer that can carry no object, so just one
    // Failing can be in force at a time. Atomic because holds may be asked for on several threads.
    static inline std::atomic<const char*> call { nullptr };
    static inline std::atomic<int> error { 0 }, asked { 0 };
    static inline std::atomic<int> failAtAsking { 0 };

    // Returns the error number to pretend, or 0 to let the call go ahead. Every asking raises the
    // count, whatever call it names, so failAtAsking is a position among all calls and not among
    // those of the failing name. With 0 there, each call of that name fails.
    static int answer (const char* askedFor)
    {
        const auto* failing = call.load();
        const auto number = ++asked;
        return failing != nullptr && std::string_view (askedFor) == failing
                       && (failAtAsking == 0 || number == failAtAsking)
                   ? error.load()
                   : 0;
    }

    Failing (const char* failingCall, int errorNumber, int atAsking = 0)
    {
        call = failingCall;
        error = errorNumber;
        asked = 0;
        failAtAsking = atAsking;
        // Installed last, once the values that answer reads are set. The destructor goes the other
        // way and removes the hook first.
        FolderHold::failureForTests = &answer;
    }

    ~Failing()
    {
        FolderHold::failureForTests = nullptr;
        call = nullptr;
    }
};

struct FolderHolds : ::testing::Test
{
    const juce::File folder = scratchFile ("Reel");

    void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }

    /** What a hold asked for now meets, and how long it took to find out. */
    static std::pair<Refusal, std::chrono::milliseconds> tryToHold (const juce::File& place, Use use)
    {
        // The time covers taking the hold but not letting go of it, since the result is built
        // before the hold is destroyed. Nothing is held any more when the caller gets the answer.
        const auto start = std::chrono::steady_clock::now();
        const FolderHold hold (place, use);
        return { hold.getRefusal(),
                 std::chrono::duration_cast<std::chrono::milliseconds> (std::chrono::steady_clock::now() - start) };
    }

    /** Whether `work` ends on a thread of its own within the time; one that does not is left to run. */
    static bool endsWithin (std::chrono::milliseconds limit, std::function<void()> work)
    {
        // Shared with the thread because that thread is detached and may still set the flag after
        // this function has given up and returned.
        const auto done = std::make_shared<std::atomic<bool>> (false);
        std::thread (
            [done, work = std::move (work)]
            {
                work();
                *done = true;
            })
            .detach();

        for (const auto deadline = std::chrono::steady_clock::now() + limit;
             ! *done && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for (1ms);

        return *done;
    }

    /** Checks that a hold keeps the folder from another process, whichever holds it first. */
    static void expectToExclude (const juce::File& folder, const char* where)
    {
        SCOPED_TRACE (where);

        {
            // The scope ends this hold before the other copy below asks for its own. Were it still
            // alive, that copy would be refused.
            const FolderHold mine (folder, Use::sole);
            ASSERT_TRUE (mine.isHeld()) << std::strerror (mine.getError());
            EXPECT_FALSE (OtherCopy (folder).isHolding());
            EXPECT_FALSE (OtherCopy (folder, Use::shared).isHolding());
        }

        OtherCopy other (folder);
        ASSERT_TRUE (other.isHolding());
        // A sole holder elsewhere refuses a shared request just as it does a sole one, and with
        // the same reason.
        EXPECT_EQ (FolderHold (folder, Use::sole).getRefusal(), Refusal::heldAlone);
        EXPECT_EQ (FolderHold (folder, Use::shared).getRefusal(), Refusal::heldAlone);
    }
};

TEST_F (FolderHolds, KeepAFolderFromOtherProgramsAtOnceUntilTheHolderEndsHoweverItEnds)
{
    // The killed copy gets no chance to let go by itself, so the second round shows that the hold
    // ends with the process.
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

        // The hold below is asked for once, with no retry, so the folder has to be free as soon as
        // the other copy has ended. That hold goes at the end of the round, which lets the next
        // round's copy take the folder.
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

    // Readers refuse a sole hold with inUse, where a sole holder gives heldAlone. Here the answer
    // must come at once, while the same request on a worker thread waits a while for the readers.
    const auto [refusedAtOnce, waitedHere] = tryToHold (folder, Use::sole);
    EXPECT_EQ (refusedAtOnce, Refusal::inUse);
    EXPECT_LT (waitedHere, 200ms) << "the window would not have answered meanwhile";

    // Joins the thread before it returns, so the outcome is complete when read and the reference
    // to it stays valid.
    const auto onWorker = [&]
    {
        std::pair<Refusal, std::chrono::milliseconds> outcome;
        std::thread ([&] { outcome = tryToHold (folder, Use::sole); }).join();
        return outcome;
    };

    const auto [refusal, waited] = onWorker();
    EXPECT_EQ (refusal, Refusal::inUse);
    // The lower bound proves that the worker did wait, and the upper one that it gives up. The
    // next step relies on this: a reader quitting after 300 ms is well within the wait.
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

TEST_F (FolderHolds, CannotBeTakenAwayByRemovingWhateverFileTheSystemShowsLocked)
{
    // An earlier release's hidden file, as a library may still have it.
    ASSERT_TRUE (folder.getChildFile (FolderHold::formerFileName).create());
    // Started after the former file is in place, so that if a hold still locked that file, it
    // would be listed and deleted below.
    OtherCopy other (folder);
    ASSERT_TRUE (other.isHolding());

    // Whatever the system lists as locked in the folder, the remover deletes.
    std::ifstream locks ("/proc/locks");
    std::set<ino_t> lockedInodes;

    for (std::string line; std::getline (locks, line);)
    {
        // As in "1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF", where the last number of the sixth is the node.
        auto fields = juce::StringArray::fromTokens (line, true);
        fields.removeEmptyStrings();

        // The line above gives 5678 from "fe:00:5678". A line for a waiting lock has an extra "->"
        // near its start, which moves the process id into this field; having no colon, it is
        // passed over. A short line gives an empty string here and is passed over too.
        if (fields[5].containsChar (':'))
            lockedInodes.insert ((ino_t) fields[5].fromLastOccurrenceOf (":", false, false).getLargeIntValue());
    }

    for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
    {
        struct stat facts
        {
        };

        // Uses lstat so that a link is compared by its own node and not by that of its target.
        if (lstat (child.getFullPathName().toRawUTF8(), &facts) == 0 && lockedInodes.contains (facts.st_ino))
            ASSERT_TRUE (child.deleteRecursively());
    }

    EXPECT_EQ (tryToHold (folder, Use::sole).first, Refusal::heldAlone);
    EXPECT_EQ (tryToHold (folder, Use::shared).first, Refusal::heldAlone);
    EXPECT_FALSE (OtherCopy (folder).isHolding());
}

TEST_F (FolderHolds, HoldOnALibraryWithNoRoomLeftOrThatIsReadOnly)
{
    {
        // Lives just for this check, so the folder can be written to again afterwards.
        const ReadOnlyFolder readOnly (folder);
        expectToExclude (folder, "read-only");
    }

    // A file system of its own with no free inode, where nothing more can be made.
    const auto full = scratchFile ("Full");
    ASSERT_TRUE (full.createDirectory());

    // Mounting needs rights that a test run may lack. The skip comes after the read-only half,
    // which has then already run.
    if (mount ("none", full.getFullPathName().toRawUTF8(), "tmpfs", 0, "size=1m,nr_inodes=8") != 0)
        GTEST_SKIP() << "no file system of its own can be mounted here: " << std::strerror (errno);

    // Runs on an early return from a failed assertion as well. MNT_DETACH takes the mount out of
    // the tree even if something still uses it.
    const auto unmount = juce::ScopeGuard { [&] { umount2 (full.getFullPathName().toRawUTF8(), MNT_DETACH); } };
    const auto reel = full.getChildFile ("Reel");
    ASSERT_TRUE (reel.createDirectory());

    // Creates files until the system refuses one. Eight inodes run out long before 100, so the
    // assertion only stops the loop if the limit is not being applied. The folder itself had to be
    // made first, while there was still an inode for it.
    for (int index = 0; reel.getChildFile ("Filler " + juce::String (index)).create(); ++index)
        ASSERT_LT (index, 100);

    ASSERT_FALSE (reel.getChildFile ("One more").create()) << "the file system is not full";
    expectToExclude (reel, "full");
}

TEST_F (FolderHolds, GoWithTheFolderWhenItMovesAndTellAFolderPutInItsPlaceFromIt)
{
    const auto moved = folder.getSiblingFile ("Moved");
    const FolderHold mine (folder, Use::sole);
    ASSERT_TRUE (folder.moveFileTo (moved) && folder.createDirectory());

    EXPECT_FALSE (OtherCopy (moved).isHolding()) << "the hold stayed behind with the name";
    // The folder is still held, but check compares it with what now stands under the old name and
    // finds another folder.
    EXPECT_EQ (mine.check(), Refusal::elsewhere);

    OtherCopy other (folder);
    ASSERT_TRUE (other.isHolding()) << "the folder put in its place was held";
    EXPECT_EQ (tryToHold (folder, Use::sole).first, Refusal::heldAlone);
    // The moved folder is still held by this program through mine, and holds within one program do
    // not refuse each other.
    EXPECT_EQ (tryToHold (moved, Use::sole).first, Refusal::none);

    FolderHold following (moved, Use::shared);
    ASSERT_TRUE (moved.moveFileTo (scratchFile ("Again")));
    EXPECT_TRUE (following.follow (scratchFile ("Again")));
    EXPECT_EQ (following.check(), Refusal::none);
    // The folder now under the first name is a different one, so follow must not accept it just
    // because the path exists.
    EXPECT_FALSE (following.follow (folder)) << "followed into another folder";
}

TEST_F (FolderHolds, RefuseAFolderThatIsThereButCannotBeOpenedOrLocked)
{
    const std::vector<std::tuple<const char*, const char*, int>> failures {
        { "a folder it may not read", "open", EACCES },
        { "no descriptors left", "open", EMFILE },
        { "no locks on this file system", "lock", ENOLCK },
        { "a failing disk", "lock", EIO },
    };

    for (const auto& [what, failingCall, error] : failures)
    {
        SCOPED_TRACE (what);
        // No position is given, so every call of this name fails for as long as this object lives.
        const Failing failing (failingCall, error);

        for (const auto use : { Use::sole, Use::shared })
        {
            const FolderHold hold (folder, use);
            EXPECT_EQ (hold.getRefusal(), Refusal::unusable);
            // The system's own error number comes through unchanged, so EACCES and EMFILE stay
            // distinct although both give unusable.
            EXPECT_EQ (hold.getError(), error);
        }
    }

    // Only where there is no folder is there nothing to hold.
    EXPECT_TRUE (FolderHold (scratchFile ("Nowhere"), Use::sole).isHeld());
}

TEST_F (FolderHolds, KeepNoHoldWithoutTheSystemsLockWhenGrowingFromSharedToSoleFails)
{
    const FolderHold reading (folder, Use::shared);
    std::optional<OtherCopy> reader;
    ASSERT_TRUE (reader.emplace (folder, Use::shared).isHolding());

    {
        // The system lets go of the shared lock before it tries the sole one; another copy takes it meanwhile.
        const Failing failing ("lock", EWOULDBLOCK, 3);
        EXPECT_EQ (FolderHold (folder, Use::sole).getRefusal(), Refusal::heldAlone);
        // The hold was granted earlier and nothing was done to it directly. It still has to report
        // the loss, because another hold on the same folder gave up the lock they share.
        EXPECT_EQ (reading.check(), Refusal::heldAlone) << "still said to read without the system's lock";
    }

    reader->quit();
    // With the other reader gone and the hook removed, the sole lock can be had again, even though
    // reading is still alive.
    EXPECT_EQ (FolderHold (folder, Use::sole).getRefusal(), Refusal::none);

    {
        const FolderHold working (folder, Use::sole);
        EXPECT_FALSE (OtherCopy (folder, Use::shared).isHolding()) << "held alone without the system's lock";
    }

    // The sole hold has ended and the older shared one is backed by the system's lock again, which
    // the next line confirms from outside.
    EXPECT_EQ (reading.check(), Refusal::none);
    EXPECT_FALSE (OtherCopy (folder).isHolding()) << "read without the system's lock";
}

TEST_F (FolderHolds, AreNeverRefusedWithinOneProgramWhileAnotherThreadLetsGo)
{
    constexpr int takes = 100000;
    std::atomic<int> refused { 0 };

    const auto takeAndLetGo = [&]
    {
        // Each hold is a temporary that ends with the condition, so every turn both takes and lets
        // go. Two threads doing this 100000 times each, switching between sole and shared, meet
        // many moments where one takes while the other is letting go.
        for (int take = 0; take < takes; ++take)
            if (! FolderHold (folder, take % 2 == 0 ? Use::sole : Use::shared).isHeld())
                ++refused;
    };

    std::thread other (takeAndLetGo);
    takeAndLetGo();
    other.join();
    EXPECT_EQ (refused, 0);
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
        // When the inner sole hold ends, the system's lock must drop back to shared and not
        // vanish: another reader gets in, another sole holder does not.
        EXPECT_TRUE (OtherCopy (folder, Use::shared).isHolding()) << "still held alone after the sole hold went";
        EXPECT_FALSE (OtherCopy (folder, Use::sole).isHolding()) << "the shared hold went with the sole one";
    }

    EXPECT_TRUE (OtherCopy (folder).isHolding());
}

TEST_F (FolderHolds, LetTheFolderLockOfAHeldFolderPassWithoutWaitingForTheHold)
{
    for (const auto use : { Use::sole, Use::shared })
    {
        SCOPED_TRACE (use == Use::sole ? "sole" : "shared");
        const FolderHold held (folder, use);
        // Taken on another thread, where a lock that waited for the hold would never end, as the
        // hold outlives this call. The two seconds turn that into a failure and not a hang.
        EXPECT_TRUE (endsWithin (2s, [this] { const FolderLock locked (folder); })) << "the lock waited for the hold";
    }
}

TEST_F (FolderHolds, WaitForNoOtherFolderThatTheSystemIsSlowToLock)
{
    // The first lock that the system is asked for takes a second, as on a share whose server is slow to answer.
    static std::atomic<int> locks;
    // The hook can capture nothing, so the counter is static and has to be reset for a repeated
    // run of the test.
    locks = 0;
    FolderHold::failureForTests = [] (const char* call)
    {
        // Only the first caller sees 0 and sleeps. The count rises before the sleep, so the loop
        // below notices that the slow call has begun while it is still under way.
        if (std::string_view (call) == "lock" && locks++ == 0)
            std::this_thread::sleep_for (1s);

        return 0;
    };

    const juce::ScopeGuard reset { [] { FolderHold::failureForTests = nullptr; } };
    std::thread slow ([this] { EXPECT_TRUE (FolderHold (folder, Use::sole).isHeld()); });

    while (locks == 0)
        std::this_thread::sleep_for (1ms);

    const auto other = scratchFile ("Other");
    ASSERT_TRUE (other.createDirectory());
    const auto [refusal, waited] = tryToHold (other, Use::sole);
    slow.join();

    EXPECT_EQ (refusal, Refusal::none);
    // Half of the second that the slow call takes: had this hold waited for the other one, it
    // would have passed this limit.
    EXPECT_LT (waited, 500ms) << "the hold of one folder waited for the system's answer about another";
}

TEST_F (FolderHolds, WriteNothingInTheFolderAndKeepItsTime)
{
    // Months count from 0, so this is 2 January 2024, 03:04:05. A time well in the past makes any
    // later write to the folder show.
    const auto then = juce::Time (2024, 0, 2, 3, 4, 5);
    ASSERT_TRUE (setModificationTime (folder, then));

    for (const auto use : { Use::sole, Use::shared })
    {
        const FolderHold hold (folder, use);
        EXPECT_TRUE (hold.isHeld());
        EXPECT_EQ (hold.check(), Refusal::none);
    }

    // The search does not leave out hidden files, so a hidden lock file would be found as well.
    EXPECT_TRUE (folder.findChildFiles (juce::File::findFilesAndDirectories, false).isEmpty());
    EXPECT_EQ (modificationTimeOf (folder), then);
}
} // namespace
} // namespace corvan::test
