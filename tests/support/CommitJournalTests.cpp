#include "harness/ReadOnlyFolder.h"
#include "harness/ScratchHome.h"
#include "platform/FolderLock.h"
#include "support/CommitJournal.h"
#include "support/XmlFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace corvan::test
{
namespace
{
using namespace std::chrono_literals;

/** The check value of CRC-32: the sum of these nine bytes is known beforehand. */
constexpr auto checkText = "123456789";
constexpr auto checkLine = "\t9\tcbf43926";

constexpr auto journalName = ".corvan-commit";
constexpr auto firstLine = "QVZ Corvan commit journal, format 1\r\n";
constexpr auto stagedName = ".unfinished-0123456789abcdef0123456789abcdef";

juce::String journalOf (const juce::String& moves, const juce::String& id = "00000000000000000000000000000001")
{
    return firstLine + id + "\r\n" + moves;
}

/** Every name in the folder with what it holds, as far as can be told without following a link or reading a FIFO. */
std::map<juce::String, juce::String> contentsOf (const juce::File& folder)
{
    std::map<juce::String, juce::String> contents;

    for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
    {
        struct stat facts
        {
        };
        lstat (child.getFullPathName().toRawUTF8(), &facts);

        contents[child.getFileName()] = S_ISREG (facts.st_mode)   ? child.loadFileAsString()
                                        : S_ISLNK (facts.st_mode) ? "link to " + child.getLinkedTarget().getFileName()
                                        : S_ISDIR (facts.st_mode) ? juce::String ("folder")
                                                                  : juce::String ("other");
    }

    return contents;
}

struct CommitJournals : ::testing::Test
{
    const juce::File folder = scratchFile ("Reels/Song");
    const juce::File journal = folder.getChildFile (journalName);

    void SetUp() override
    {
        for (const auto* name : { "a", "b" })
            ASSERT_TRUE (writeTextFile (folder.getChildFile (name), "old"));
    }

    juce::String textOf (const char* name) const { return folder.getChildFile (name).loadFileAsString(); }
};

TEST_F (CommitJournals, CompleteOnlyFromFilesThatAreExactlyWhatTheirCommitWrote)
{
    const auto outside = folder.getSiblingFile ("outside");
    const auto staged = folder.getChildFile (stagedName);
    ASSERT_TRUE (writeTextFile (outside, checkText));

    const auto plantStagedFile = [&] { ASSERT_TRUE (staged.replaceWithText (checkText)); };
    const auto plantLinkToOutside = [&] { ASSERT_TRUE (outside.createSymbolicLink (staged, true)); };
    const auto plantFifo = [&] { ASSERT_EQ (mkfifo (staged.getFullPathName().toRawUTF8(), 0666), 0); };

    const struct
    {
        const char* what;
        std::function<void()> plant;
        juce::String journal;
    } untrusted[] = {
        { "garbage", plantStagedFile, "\x01\x02garbage" },
        { "the last release's form", plantStagedFile, juce::String (stagedName) + "\ta\r\n" },
        { "another program's text", plantStagedFile, "QVZ Corvan commit journal, format 2\r\n" },
        { "no id", plantStagedFile, firstLine + juce::String (stagedName) + "\ta" + checkLine },
        { "another size", plantStagedFile, journalOf (stagedName + juce::String ("\ta\t8\tcbf43926")) },
        { "another sum", plantStagedFile, journalOf (stagedName + juce::String ("\ta\t9\tcbf43927")) },
        { "a name it does not give", plantStagedFile, journalOf (".unfinished-x\ta" + juce::String (checkLine)) },
        { "a target outside", plantStagedFile, journalOf (stagedName + juce::String ("\t../outside") + checkLine) },
        { "a hidden target", plantStagedFile, journalOf (stagedName + juce::String ("\t.hidden") + checkLine) },
        { "a folder as target", plantStagedFile, journalOf (stagedName + juce::String ("\tfolder") + checkLine) },
        { "a staged link", plantLinkToOutside, journalOf (stagedName + juce::String ("\ta") + checkLine) },
        { "a staged FIFO", plantFifo, journalOf (stagedName + juce::String ("\ta") + checkLine) },
        { "a staged file gone, its target unlike it", [] {},
          journalOf (stagedName + juce::String ("\ta") + checkLine) },
        { "more than a journal holds", plantStagedFile,
          journalOf (stagedName + juce::String ("\ta") + checkLine + "\r\n"
                     + juce::String::repeatedString ("\r\n", 40000)) },
    };

    for (const auto& [what, plant, text] : untrusted)
    {
        SCOPED_TRACE (what);
        ASSERT_TRUE (folder.getChildFile ("folder").createDirectory());
        plant();
        ASSERT_TRUE (journal.replaceWithText (text));
        const auto before = contentsOf (folder);

        EXPECT_FALSE (finishInterruptedCommit (folder));
        deleteUnfinishedWrites (folder);

        EXPECT_EQ (contentsOf (folder), before);
        EXPECT_FALSE (outside.getSiblingFile (".hidden").exists());
        EXPECT_EQ (outside.loadFileAsString(), checkText);
        staged.deleteFile();
    }

    // What the commit wrote, and a move that was made before the crash.
    plantStagedFile();
    ASSERT_TRUE (writeTextFile (folder.getChildFile ("b"), checkText));
    ASSERT_TRUE (
        journal.replaceWithText (journalOf (stagedName + juce::String ("\ta") + checkLine + "\r\n.unfinished-"
                                            + juce::String::repeatedString ("e", 32) + "\tb" + checkLine + "\r\n")));
    EXPECT_TRUE (finishInterruptedCommit (folder));
    EXPECT_EQ (textOf ("a"), checkText);
    EXPECT_FALSE (journal.exists() || staged.exists());
}

TEST_F (CommitJournals, NeverOpenAJournalThatIsNotAPlainFile)
{
    const auto real = folder.getSiblingFile ("real");
    ASSERT_TRUE (writeTextFile (folder.getChildFile (stagedName), checkText));
    ASSERT_TRUE (real.replaceWithText (journalOf (stagedName + juce::String ("\ta") + checkLine)));

    const std::vector<std::function<void()>> plants {
        [&] { ASSERT_TRUE (real.createSymbolicLink (journal, true)); },
        [&] { ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (journal, true)); },
        [&] { ASSERT_EQ (mkfifo (journal.getFullPathName().toRawUTF8(), 0666), 0); },
        [&] { ASSERT_TRUE (journal.createDirectory()); },
    };

    for (const auto& plant : plants)
    {
        plant();
        const auto before = contentsOf (folder);

        EXPECT_FALSE (finishInterruptedCommit (folder));
        deleteUnfinishedWrites (folder);

        {
            // A save cannot begin beside it, but nothing is lost.
            AtomicFile next (folder.getChildFile ("a"));
            next.getStream() << "new";
            EXPECT_FALSE (commitTogether ({ &next }));
        }

        EXPECT_EQ (contentsOf (folder), before);
        ASSERT_TRUE (journal.deleteRecursively());
    }
}

TEST_F (CommitJournals, LeaveTheOldSetWhenAStagedFileIsRemovedOrReplacedBeforeTheMoves)
{
    for (const auto isReplaced : { false, true })
    {
        SCOPED_TRACE (isReplaced ? "replaced" : "removed");
        AtomicFile a (folder.getChildFile ("a")), b (folder.getChildFile ("b"));
        a.getStream() << "new a";
        b.getStream() << "new b";

        setCommitProbe (
            [&] (CommitStep step)
            {
                if (step != CommitStep::journalled)
                    return;

                for (const auto& staged : folder.findChildFiles (juce::File::findFiles, false, ".unfinished-*"))
                    if (staged.loadFileAsString() == "new b")
                        ASSERT_TRUE (isReplaced ? staged.replaceWithText ("somebody else's") : staged.deleteFile());
            });
        const auto committed = commitTogether ({ &a, &b });
        setCommitProbe ({});

        EXPECT_FALSE (committed);
        EXPECT_EQ (textOf ("a"), "old");
        EXPECT_EQ (textOf ("b"), "old");
        EXPECT_FALSE (journal.exists());
    }

    // The replacement is nobody's to delete but its maker's.
    EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false, ".unfinished-*").size(), 1u);
}

TEST_F (CommitJournals, SweepsTakeNothingButWhatTheProgramLeftBehind)
{
    const auto outside = folder.getSiblingFile ("outside");
    ASSERT_TRUE (writeTextFile (outside, "outside"));
    ASSERT_TRUE (writeTextFile (folder.getChildFile (".journal"), "A note of the singer's"));
    ASSERT_TRUE (writeTextFile (folder.getChildFile (".unfinished-lyrics"), "verse"));
    ASSERT_TRUE (outside.createSymbolicLink (folder.getChildFile (juce::String (stagedName) + "0"), true));
    ASSERT_TRUE (outside.createSymbolicLink (folder.getChildFile (juce::String (stagedName).replace ("0", "1")), true));
    ASSERT_EQ (
        mkfifo (folder.getChildFile (juce::String (stagedName).replace ("0", "2")).getFullPathName().toRawUTF8(), 0666),
        0);
    const auto before = contentsOf (folder);

    // Left over from a crash.
    ASSERT_TRUE (writeTextFile (folder.getChildFile (stagedName), "left over"));
    ASSERT_TRUE (writeTextFile (folder.getChildFile (juce::String (stagedName).replace ("0", "3") + "/track"), "left"));

    deleteUnfinishedWrites (folder);
    EXPECT_EQ (contentsOf (folder), before);
    EXPECT_EQ (outside.loadFileAsString(), "outside");
}

TEST_F (CommitJournals, SweepsPassByWhatAnotherCopyOfTheProgramIsWriting)
{
    int ready[2];
    ASSERT_EQ (pipe (ready), 0);
    const auto child = fork();

    if (child == 0)
    {
        AtomicFile file (folder.getChildFile ("a"));
        const AtomicFolder reel (folder.getChildFile ("Reel"));
        file.getStream() << "new";
        std::ignore = ::write (ready[1], "!", 1);
        pause();
        _exit (0);
    }

    char signal {};
    ASSERT_EQ (::read (ready[0], &signal, 1), 1);
    close (ready[0]);
    close (ready[1]);

    // Left over from a crash, beside them.
    ASSERT_TRUE (writeTextFile (folder.getChildFile (stagedName), "left over"));
    const auto written = [&]
    { return folder.findChildFiles (juce::File::findFilesAndDirectories, false, ".*").size(); };

    deleteUnfinishedWrites (folder);
    EXPECT_EQ (written(), 2u);

    kill (child, SIGKILL);
    waitpid (child, nullptr, 0);
    deleteUnfinishedWrites (folder);
    EXPECT_EQ (written(), 0u);
}

TEST_F (CommitJournals, AreRemovedOnlyByWhoeverCompletedThem)
{
    const auto nextJournal = journalOf (".unfinished-" + juce::String::repeatedString ("f", 32) + "\tb" + checkLine,
                                        juce::String::repeatedString ("2", 32));
    ASSERT_TRUE (writeTextFile (folder.getChildFile (stagedName), checkText));
    ASSERT_TRUE (journal.replaceWithText (journalOf (stagedName + juce::String ("\ta") + checkLine)));

    // As if the next save had been journalled while this completion made its moves.
    setCommitProbe ([&] (CommitStep) { ASSERT_TRUE (journal.replaceWithText (nextJournal)); });
    std::ignore = finishInterruptedCommit (folder);
    setCommitProbe ({});

    EXPECT_EQ (textOf ("a"), checkText);
    EXPECT_EQ (journal.loadFileAsString(), nextJournal);
}

TEST_F (CommitJournals, KeepOtherThreadsFromCommittingMeanwhile)
{
    AtomicFile a (folder.getChildFile ("a"));
    a.getStream() << "new";
    std::optional<std::thread> other;

    {
        const FolderLock completing (folder);
        other.emplace ([&] { EXPECT_TRUE (commitTogether ({ &a })); });
        std::this_thread::sleep_for (200ms);
        EXPECT_EQ (textOf ("a"), "old");
        EXPECT_FALSE (journal.exists());
    }

    other->join();
    EXPECT_EQ (textOf ("a"), "new");
}

TEST_F (CommitJournals, StayUntilTheDiskKnowsOfEveryMoveAndSaySo)
{
    // The folder loses its write permission after the first move, or its read permission, without which it cannot be
    // synced, after the last.
    for (const auto isMoveRefused : { true, false })
    {
        SCOPED_TRACE (isMoveRefused ? "a move is refused" : "the folder cannot be synced");
        AtomicFile a (folder.getChildFile ("a")), b (folder.getChildFile ("b"));
        a.getStream() << "new a";
        b.getStream() << "new b";

        std::optional<ReadOnlyFolder> unwritable;
        auto moves = 0;
        setCommitProbe (
            [&] (CommitStep step)
            {
                if (step != CommitStep::moved || ++moves != (isMoveRefused ? 1 : 2))
                    return;

                unwritable.emplace (folder);

                if (! isMoveRefused)
                    chmod (folder.getFullPathName().toRawUTF8(), 0300);
            });
        const auto committed = commitTogether ({ &a, &b });
        setCommitProbe ({});
        unwritable.reset();
        chmod (folder.getFullPathName().toRawUTF8(), 0755);

        EXPECT_FALSE (committed);
        EXPECT_THAT (committed.getErrorMessage().toStdString(), testing::HasSubstr ("when the reel is next opened"));
        EXPECT_TRUE (journal.existsAsFile());

        EXPECT_TRUE (finishInterruptedCommit (folder));
        EXPECT_EQ (textOf ("a"), "new a");
        EXPECT_EQ (textOf ("b"), "new b");
        EXPECT_FALSE (journal.exists());
        ASSERT_TRUE (writeTextFile (folder.getChildFile ("a"), "old")
                     && writeTextFile (folder.getChildFile ("b"), "old"));
    }
}
} // namespace
} // namespace corvan::test
