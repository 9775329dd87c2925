/*
 * Plants journals and staged files in a scratch folder, or stops a real commit at a chosen step,
 * and checks what completion and the sweep make of the folder. A journal lists moves from staged
 * names onto targets, each with a size and a sum. Completion makes the moves that are still due,
 * and the sweep removes staged left-overs that no journal needs. Many tests compare the folder's
 * whole contents before and after, so a file lost or added anywhere in it counts. The commit probe
 * is shared by the whole program, so each test that sets it clears it again.
 */
#include "harness/ReadOnlyFolder.h"
#include "harness/ScratchHome.h"
#include "platform/FolderLock.h"
#include "platform/PlainFiles.h"
#include "support/CommitJournal.h"
#include "support/XmlFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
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
// The end of a move's line: the size in bytes, then the sum as eight hexadecimal digits. With a
// staged name, a tab and a target before it, the line is whole.
constexpr auto checkLine = "\t9\tcbf43926";

constexpr auto firstLine = "QVZ Corvan commit journal, format 1\r\n";
// The prefix and 32 hexadecimal digits make a name the program gives its staged files. Tests that
// need a second one repeat a single digit 32 times.
constexpr auto stagedName = ".unfinished-0123456789abcdef0123456789abcdef";
constexpr auto firstId = "00000000000000000000000000000001";

/** The files of these tests are small, and any of them may be committed. */
juce::int64 anySize (const juce::String&, const JournalledContents&)
{
    // One mebibyte, far above the nine bytes that are usually staged here.
    return 1 << 20;
}

// The id inside has to be the one in the journal's file name, so a test that passes another id
// here gives the same one to journalIn, unless it wants the journal to be disowned.
juce::String journalOf (const juce::String& moves, const juce::String& id = firstId)
{
    return firstLine + id + "\r\n" + moves;
}

juce::File journalIn (const juce::File& folder, const juce::String& id = firstId)
{
    return folder.getChildFile (".corvan-commit-" + id);
}

/** Every name in the folder with what it holds, as far as can be told without following a link or reading a FIFO. */
std::map<juce::String, juce::String> contentsOf (const juce::File& folder)
{
    std::map<juce::String, juce::String> contents;

    for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
    {
        // Starts as zeros, so a name that cannot be looked up is listed as "other" and not by
        // chance as something else.
        struct stat facts
        {
        };
        // Looks at the name itself. Following a link would list its target's text, and a link put
        // in a file's place would go unnoticed.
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
    // Has to stay ahead of the journal, whose path is made from it, because members are
    // initialised in the order they are declared.
    const juce::File folder = scratchFile ("Reels/Song");
    const juce::File journal = journalIn (folder);

    void SetUp() override
    {
        for (const auto* name : { "a", "b" })
            ASSERT_TRUE (writeTextFile (folder.getChildFile (name), "old"));
    }

    juce::String textOf (const char* name) const { return folder.getChildFile (name).loadFileAsString(); }

    std::size_t numJournals() const
    {
        // Folders and links count too, and so do journals of any id.
        return (std::size_t) folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories, ".corvan-commit*");
    }

    /** Writes "new a" and "new b" and commits them together, with the probe told of each step. */
    juce::Result commitNewSet (std::function<void (CommitStep)> probe)
    {
        AtomicFile a (folder.getChildFile ("a")), b (folder.getChildFile ("b"));
        a.getStream() << "new a";
        b.getStream() << "new b";

        setCommitProbe (std::move (probe));
        const auto committed = commitTogether ({ &a, &b }, anySize);
        // Cleared before returning, since the probe refers to variables of the test that passed it
        // and must not be called once they are gone.
        setCommitProbe ({});
        return committed;
    }
};

TEST_F (CommitJournals, CompleteOnlyFromFilesThatAreExactlyWhatTheirCommitWrote)
{
    const auto outside = folder.getSiblingFile ("outside");
    const auto staged = folder.getChildFile (stagedName);
    ASSERT_TRUE (writeTextFile (outside, checkText));

    const auto plantStagedFile = [&] { ASSERT_TRUE (staged.replaceWithText (checkText)); };
    const auto plantLinkToOutside = [&] { ASSERT_TRUE (outside.createSymbolicLink (staged, true)); };
    const auto plantFifo = [&] { ASSERT_EQ (mkfifo (staged.getFullPathName().toRawUTF8(), 0666), 0); };
    // There is no line break at the end, which the last line of a journal can do without. The rows
    // that add a second move put one in between.
    const auto moveOfA = stagedName + juce::String ("\ta") + checkLine;

    // Not this program's: it stays, and stops nothing. Or with its first line but damaged, so nothing at all is done
    // beside it. Or this program's, but none of its moves was made, so the old set is whole and the journal goes.
    enum class Kind
    {
        foreign,
        damaged,
        stale
    };

    // Each row plants something under the staged name, writes a journal that differs from a good
    // one in one respect, and says what becomes of the journal. "another size" gives 8 for nine
    // bytes, and "another sum" ends in 7 where the right one ends in 6. The overlong journal
    // repeats a line of 59 bytes 2000 times, 118,000 bytes in all.
    const struct
    {
        const char* what;
        std::function<void()> plant;
        juce::String journal;
        Kind kind;
    } untrusted[] = {
        { "an empty file", plantStagedFile, "", Kind::foreign },
        { "garbage", plantStagedFile, "\x01\x02garbage", Kind::foreign },
        { "the last release's form", plantStagedFile, moveOfA.upToLastOccurrenceOf ("\t9", false, false) + "\r\n",
          Kind::foreign },
        { "another program's text", plantStagedFile, "QVZ Corvan commit journal, format 2\r\n", Kind::foreign },
        { "more than a journal holds", plantStagedFile,
          journalOf (juce::String::repeatedString (moveOfA + "\r\n", 2000)), Kind::foreign },
        { "no id", plantStagedFile, firstLine + moveOfA, Kind::foreign },
        { "the id of another", plantStagedFile, journalOf (moveOfA, juce::String::repeatedString ("2", 32)),
          Kind::foreign },
        { "two moves onto one target", plantStagedFile,
          journalOf (moveOfA + "\r\n.unfinished-" + juce::String::repeatedString ("e", 32) + "\ta" + checkLine),
          Kind::foreign },
        { "a name it does not give", plantStagedFile, journalOf (".unfinished-x\ta" + juce::String (checkLine)),
          Kind::damaged },
        { "a target outside", plantStagedFile, journalOf (stagedName + juce::String ("\t../outside") + checkLine),
          Kind::damaged },
        { "a hidden target", plantStagedFile, journalOf (stagedName + juce::String ("\t.hidden") + checkLine),
          Kind::damaged },
        { "another size", plantStagedFile, journalOf (stagedName + juce::String ("\ta\t8\tcbf43926")), Kind::stale },
        { "another sum", plantStagedFile, journalOf (stagedName + juce::String ("\ta\t9\tcbf43927")), Kind::stale },
        { "a folder as target", plantStagedFile, journalOf (stagedName + juce::String ("\tfolder") + checkLine),
          Kind::stale },
        { "a staged link", plantLinkToOutside, journalOf (moveOfA), Kind::stale },
        { "a staged FIFO", plantFifo, journalOf (moveOfA), Kind::stale },
        { "a staged file gone, its target unlike it", [] {}, journalOf (moveOfA), Kind::stale },
    };

    for (const auto& [what, plant, text, kind] : untrusted)
    {
        SCOPED_TRACE (what);
        ASSERT_TRUE (folder.getChildFile ("folder").createDirectory());
        plant();
        ASSERT_TRUE (journal.replaceWithText (text));
        // Taken after planting and then cut down by what should go, so whatever a row does not
        // expect to lose has to be there unchanged.
        auto expected = contentsOf (folder);

        // A left-over of the program's making then goes too, but never a link or a FIFO.
        if (kind != Kind::damaged)
        {
            if (kind == Kind::stale)
                expected.erase (journal.getFileName());

            // The text is compared because a link or a FIFO under the same name is listed as
            // something else, and so stays expected.
            if (const auto left = expected.find (stagedName); left != expected.end() && left->second == checkText)
                expected.erase (left);
        }

        // Success here means that nothing stands in the way of using the folder, not that a move
        // was made. The damaged journals give it as well.
        EXPECT_TRUE (finishInterruptedCommit (folder, anySize));
        deleteUnfinishedWrites (folder, anySize);

        EXPECT_EQ (contentsOf (folder), expected);
        EXPECT_FALSE (outside.getSiblingFile (".hidden").exists());
        EXPECT_EQ (outside.loadFileAsString(), checkText);
        // Both names are freed for the next row, since a link or FIFO cannot be made where
        // something already stands.
        staged.deleteFile();
        journal.deleteFile();
    }

    // One file has taken its place and the other is lost: nothing can make the set whole, and nothing is touched.
    ASSERT_TRUE (writeTextFile (folder.getChildFile ("a"), checkText));
    // "a" already holds what its move would bring, which shows that the moves had begun. The
    // staged file for "b" is nowhere, and "b" itself still holds "old".
    ASSERT_TRUE (journal.replaceWithText (
        journalOf (moveOfA + "\r\n.unfinished-" + juce::String::repeatedString ("e", 32) + "\tb" + checkLine)));
    const auto mixed = contentsOf (folder);
    // This fails where the stale rows succeed: there no target had changed, so the old set was
    // whole, while here old and new are mixed.
    EXPECT_FALSE (finishInterruptedCommit (folder, anySize));
    deleteUnfinishedWrites (folder, anySize);
    EXPECT_EQ (contentsOf (folder), mixed);

    // What the commit wrote, and a move that was made before the crash.
    ASSERT_TRUE (writeTextFile (folder.getChildFile ("a"), "old"));
    plantStagedFile();
    ASSERT_TRUE (writeTextFile (folder.getChildFile ("b"), checkText));
    // The second staged file does not exist. Its target has the journalled size and sum, so that
    // move counts as made, and the one onto "a" is all that is left to do.
    ASSERT_TRUE (journal.replaceWithText (journalOf (
        moveOfA + "\r\n.unfinished-" + juce::String::repeatedString ("e", 32) + "\tb" + checkLine + "\r\n")));
    EXPECT_TRUE (finishInterruptedCommit (folder, anySize));
    EXPECT_EQ (textOf ("a"), checkText);
    EXPECT_FALSE (journal.exists() || staged.exists());
}

/** A file as large as a disk that takes no room on it, and takes seconds to read through. */
juce::File sparseFileIn (const juce::File& folder, juce::int64 bytes)
{
    const auto file = folder.getChildFile (stagedName);
    EXPECT_TRUE (file.create());
    // Extending a file this way leaves a hole that reads as zeros and takes up no blocks on a file
    // system that supports it.
    EXPECT_EQ (truncate (file.getFullPathName().toRawUTF8(), bytes), 0);
    return file;
}

double secondsFor (const std::function<void()>& work)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();
    work();
    return (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
}

TEST_F (CommitJournals, ReadNoFileLargerThanItsTargetCouldBe)
{
    constexpr auto diskBytes = juce::int64 { 16 } << 30;
    sparseFileIn (folder, diskBytes);
    // With "a" in place the journal counts as begun, so it cannot be dropped as stale and the file
    // for "b" has to be judged.
    ASSERT_TRUE (writeTextFile (folder.getChildFile ("a"), checkText));

    // "a" has taken its place, and "b" would come from the file, were it what a commit wrote.
    ASSERT_TRUE (journal.replaceWithText (journalOf (".unfinished-" + juce::String::repeatedString ("e", 32) + "\ta"
                                                     + checkLine + "\r\n" + stagedName + "\tb\t"
                                                     + juce::String (diskBytes) + "\t00000000\r\n")));
    // Names only, because contentsOf would load all 16 GiB.
    const auto before = folder.findChildFiles (juce::File::findFilesAndDirectories, false);

    const auto seconds = secondsFor ([&] { EXPECT_FALSE (finishInterruptedCommit (folder, anySize)); });
    // Too short a time to read 16 GiB, so passing means that the file was left unread.
    EXPECT_LT (seconds, 1.0);
    EXPECT_EQ (folder.findChildFiles (juce::File::findFilesAndDirectories, false), before);
    EXPECT_EQ (textOf ("b"), "old");
}

TEST_F (CommitJournals, ReadEachFileOnceInACompletion)
{
    const auto staged = sparseFileIn (folder, juce::int64 { 1 } << 30);
    // Twice the size of the file, so that the limit does not spare the completion the reading this
    // test measures.
    const auto limits = [] (const juce::String&, const JournalledContents&) { return juce::int64 { 1 } << 31; };

    FileSum sum;
    // One reading on this machine is the yardstick, so that the bound below does not depend on how
    // fast the machine is.
    const auto onceSeconds = secondsFor ([&] { sum = sumOfPlainFile (staged).value(); });
    const auto moveOnto = [&] (const juce::String& target, juce::uint32 crc)
    {
        // Padded to eight digits, as a sum with leading zeros would otherwise come out shorter
        // than the form used in the journals here.
        return stagedName + ("\t" + target + "\t") + juce::String (sum.bytes) + "\t"
               + juce::String::toHexString ((juce::int64) crc).paddedLeft ('0', 8) + "\r\n";
    };

    // Journals that name the file again and again: ten whose moves never began, since it is not what they wrote; and
    // one that moves it onto each of ten files, of which the first move takes it.
    const auto plantStale = [&]
    {
        // The size is right and the sum is off by one, so only reading the file can show that it
        // is not the one meant. Each journal has an id of its own, from 32 zeros to 32 nines.
        for (int index = 0; index < 10; ++index)
            ASSERT_TRUE (journalIn (folder, juce::String::repeatedString (juce::String (index), 32))
                             .replaceWithText (journalOf (moveOnto ("a", sum.crc32 + 1),
                                                          juce::String::repeatedString (juce::String (index), 32))));
    };

    const auto plantRepeated = [&]
    {
        juce::String moves;

        for (int index = 0; index < 10; ++index)
            moves << moveOnto ("target " + juce::String (index), sum.crc32);

        ASSERT_TRUE (journal.replaceWithText (journalOf (moves)));
    };

    // The stale journals have to come first. They leave the staged file where it is, and the
    // repeated moves then take it away.
    for (const auto& plant : { std::function<void()> (plantStale), std::function<void()> (plantRepeated) })
    {
        plant();
        const auto seconds = secondsFor ([&] { EXPECT_TRUE (finishInterruptedCommit (folder, limits)); });
        // Reading the file once for each of the ten mentions would take about ten times as long,
        // well past three.
        EXPECT_LT (seconds, 3 * onceSeconds + 0.2);
        EXPECT_EQ (numJournals(), 0u);
    }

    // The first move used up the staged file, so the other targets are not made, and yet the
    // journal is gone.
    EXPECT_EQ (folder.getChildFile ("target 0").getSize(), sum.bytes);
    EXPECT_FALSE (folder.getChildFile ("target 1").exists());
}

TEST_F (CommitJournals, ReadNoFileTwiceNorMoreThanOneCommitWroteOverTheFoldersOfACompletion)
{
    constexpr auto stagedBytes = juce::int64 { 1 } << 30;
    const auto staged = sparseFileIn (folder, stagedBytes);
    const auto limits = [] (const juce::String&, const JournalledContents&) { return juce::int64 { 1 } << 31; };
    const auto sum = sumOfPlainFile (staged).value();
    const auto onceSeconds = secondsFor ([&] { std::ignore = sumOfPlainFile (staged); });

    const auto plantIn = [&] (const juce::File& where, const juce::String& name, const juce::String& target,
                              juce::uint32 crc, const juce::String& id)
    {
        // Writes a journal with a single move under the id given, making the folder first if need
        // be.
        ASSERT_TRUE (where.createDirectory());
        ASSERT_TRUE (journalIn (where, id).replaceWithText (
            journalOf (name + "\t" + target + "\t" + juce::String (stagedBytes) + "\t"
                           + juce::String::toHexString ((juce::int64) crc).paddedLeft ('0', 8) + "\r\n",
                       id)));
    };

    // The same file in another folder, by another name that is a hard link to it.
    const auto other = folder.getSiblingFile ("Other");
    const auto linkedName = ".unfinished-" + juce::String::repeatedString ("d", 32);
    ASSERT_TRUE (other.createDirectory());
    // Both names lead to one file on the disk, so a completion that knows files by more than their
    // path can use the first sum for the second folder.
    ASSERT_EQ (
        link (staged.getFullPathName().toRawUTF8(), other.getChildFile (linkedName).getFullPathName().toRawUTF8()), 0);
    plantIn (folder, stagedName, "a", sum.crc32, firstId);
    plantIn (other, linkedName, "a", sum.crc32, firstId);

    // Passed to each call below, it carries what was read and how much from one folder to the
    // next.
    CommitCompletion completion;
    const auto seconds = secondsFor (
        [&]
        {
            EXPECT_TRUE (finishInterruptedCommit (folder, limits, completion));
            EXPECT_TRUE (finishInterruptedCommit (other, limits, completion));
        });

    // Two readings would take twice as long as one, so a bound of one and a half tells them apart.
    EXPECT_LT (seconds, 1.5 * onceSeconds + 0.2);
    EXPECT_EQ (folder.getChildFile ("a").getSize(), stagedBytes);
    EXPECT_EQ (other.getChildFile ("a").getSize(), stagedBytes);

    // A third folder with a file as large of its own: one commit could not have written both, so nothing more is read
    // or moved, and the completion stops.
    const auto third = folder.getSiblingFile ("Third");
    ASSERT_TRUE (third.createDirectory());
    // It has the same size and zeros as the first, hence the same sum, but it is a separate file
    // and counts as more to read.
    sparseFileIn (third, stagedBytes);
    plantIn (third, stagedName, "a", sum.crc32, firstId);
    const auto before = contentsOf (third);

    const auto refused = finishInterruptedCommit (third, limits, completion);
    EXPECT_FALSE (refused);
    EXPECT_THAT (refused.getErrorMessage().toStdString(), testing::HasSubstr ("more files than a save"));
    EXPECT_EQ (contentsOf (third), before);
    // The reason stays in the completion, so a caller that goes through many folders can still
    // find it after the call.
    EXPECT_EQ (completion.getStopReason(), refused.getErrorMessage());

    // Alone, it is one commit's, and completed.
    EXPECT_TRUE (finishInterruptedCommit (third, limits));
    EXPECT_EQ (third.getChildFile ("a").getSize(), stagedBytes);
}

TEST_F (CommitJournals, DecideOnEveryJournalOfTheFolderBeforeTheFirstMove)
{
    // Two journals that each move a file of their own onto "a": no commit writes a target twice.
    for (const auto* digit : { "1", "2" })
    {
        const auto id = juce::String::repeatedString (digit, 32);
        // The comparison goes through juce::String, so it is between texts and not between
        // pointers.
        const auto staged = ".unfinished-" + juce::String::repeatedString (digit == juce::String ("1") ? "e" : "f", 32);
        ASSERT_TRUE (writeTextFile (folder.getChildFile (staged), checkText));
        ASSERT_TRUE (journalIn (folder, id).replaceWithText (journalOf (staged + "\ta" + checkLine + "\r\n", id)));
    }

    const auto before = contentsOf (folder);
    const auto refused = finishInterruptedCommit (folder, anySize);
    // The sweep has to leave both staged files too, since the refused journals still name them.
    deleteUnfinishedWrites (folder, anySize);

    EXPECT_THAT (refused.getErrorMessage().toStdString(), testing::HasSubstr ("more files than a save"));
    EXPECT_EQ (contentsOf (folder), before);
}

TEST_F (CommitJournals, StopWithoutMovingOrRemovingAnythingWhenTheCompletionIsCancelled)
{
    // Large enough to be read in many pieces, so that the progress can be reported on the way.
    constexpr auto stagedBytes = juce::int64 { 256 } << 20;
    const auto staged = sparseFileIn (folder, stagedBytes);
    const auto sum = sumOfPlainFile (staged).value();
    ASSERT_TRUE (journal.replaceWithText (
        journalOf (stagedName + ("\ta\t" + juce::String (stagedBytes)) + "\t"
                   + juce::String::toHexString ((juce::int64) sum.crc32).paddedLeft ('0', 8) + "\r\n")));
    const auto before = contentsOf (folder);
    const auto limits = [] (const juce::String&, const JournalledContents&) { return juce::int64 { 1 } << 30; };

    std::vector<double> reported;
    // Returning false asks for a stop, which happens at the first report of a half or more.
    CommitCompletion completion (
        [&] (double fraction)
        {
            reported.push_back (fraction);
            return fraction < 0.5;
        });

    EXPECT_FALSE (finishInterruptedCommit (folder, limits, completion));
    // The sweep gets the completion that was cancelled. It must not take the staged file for a
    // left-over, as the journal that needs it has not been dealt with.
    deleteUnfinishedWrites (folder, limits, completion);
    EXPECT_THAT (completion.getStopReason().toStdString(), testing::HasSubstr ("cancelled"));
    EXPECT_EQ (contentsOf (folder), before);
    ASSERT_FALSE (reported.empty());
    EXPECT_TRUE (std::ranges::is_sorted (reported));
    EXPECT_GE (reported.back(), 0.5);
    // Reading went on for less than a tenth of the work after the half, so the stop takes effect
    // at once and not at the end of the file.
    EXPECT_LT (reported.back(), 0.6);
}

TEST_F (CommitJournals, ShareTheContentsThatLimitsAskForRatherThanCopyEach)
{
    const auto move = [] (const juce::String& staged, const juce::String& target)
    { return ".unfinished-" + juce::String::repeatedString (staged, 32) + "\t" + target + checkLine + "\r\n"; };

    juce::String moves = move ("a", "settings");

    for (const auto* staged : { "b", "c", "d" })
    {
        ASSERT_TRUE (writeTextFile (folder.getChildFile (".unfinished-" + juce::String::repeatedString (staged, 32)),
                                    checkText));
        moves << move (staged, juce::String ("track ") + staged);
    }

    ASSERT_TRUE (
        writeTextFile (folder.getChildFile (".unfinished-" + juce::String::repeatedString ("a", 32)), checkText));
    ASSERT_TRUE (journal.replaceWithText (journalOf (moves)));

    // Addresses and not texts, since equal copies would look the same by their text. Three tracks
    // ask for the settings, and one address in the set means that all three were handed the same
    // block.
    std::set<const juce::MemoryBlock*> asked;
    const auto limits = [&] (const juce::String& target, const JournalledContents& journalled) -> juce::int64
    {
        // The limit for "settings" asks for nothing itself, so what is gathered comes from the
        // tracks alone.
        if (target.startsWith ("track"))
            asked.insert (journalled ("settings").get());

        return 1 << 20;
    };

    EXPECT_TRUE (finishInterruptedCommit (folder, limits));
    ASSERT_EQ (asked.size(), 1u);
    // Three null pointers would also make a set of one.
    EXPECT_NE (*asked.begin(), nullptr);
    EXPECT_EQ (textOf ("track d"), checkText);
}

TEST_F (CommitJournals, NeverOpenAJournalThatIsNotAPlainFile)
{
    const auto real = folder.getSiblingFile ("real");
    ASSERT_TRUE (writeTextFile (folder.getChildFile (stagedName), checkText));
    // A good journal for the staged file. If the link to it were followed, the staged file would
    // be moved onto "a".
    ASSERT_TRUE (real.replaceWithText (journalOf (stagedName + juce::String ("\ta") + checkLine)));

    // Reading /dev/zero never comes to an end, and a plain open of a FIFO waits for a writer, so
    // opening either of them could hang the test instead of failing it.
    const std::vector<std::function<void()>> plants {
        [&] { ASSERT_TRUE (real.createSymbolicLink (journal, true)); },
        [&] { ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (journal, true)); },
        [&] { ASSERT_EQ (mkfifo (journal.getFullPathName().toRawUTF8(), 0666), 0); },
        [&] { ASSERT_TRUE (journal.createDirectory()); },
    };

    for (const auto& plant : plants)
    {
        plant();
        // The staged file is there in the first round only, where the sweep takes it. In later
        // rounds erasing its name changes nothing.
        auto expected = contentsOf (folder);

        // It is nobody's journal, so the staged file is a left-over like any other.
        expected.erase (stagedName);

        EXPECT_TRUE (finishInterruptedCommit (folder, anySize));
        deleteUnfinishedWrites (folder, anySize);

        {
            // A save beside it has a journal of its own.
            AtomicFile next (folder.getChildFile ("a"));
            next.getStream() << "new";
            EXPECT_TRUE (commitTogether ({ &next }, anySize));
        }

        expected["a"] = "new";
        EXPECT_EQ (contentsOf (folder), expected);
        EXPECT_EQ (real.loadFileAsString(), journalOf (stagedName + juce::String ("\ta") + checkLine));
        // Clears whichever kind was planted, the folder included. A link is removed itself, and
        // what it leads to stays.
        ASSERT_TRUE (journal.deleteRecursively());
        ASSERT_TRUE (writeTextFile (folder.getChildFile ("a"), "old"));
    }
}

TEST_F (CommitJournals, LeaveTheOldSetWhenAStagedFileIsRemovedOrReplacedBeforeTheMoves)
{
    for (const auto isReplaced : { false, true })
    {
        SCOPED_TRACE (isReplaced ? "replaced" : "removed");
        // The probe acts once the journal is written and before the first move, the last moment at
        // which the old set is still whole.
        const auto committed = commitNewSet (
            [&] (CommitStep step)
            {
                if (step != CommitStep::journalled)
                    return;

                // Staged names are not known beforehand, so the file for "b" is found by its text.
                for (const auto& staged : folder.findChildFiles (juce::File::findFiles, false, ".unfinished-*"))
                    if (staged.loadFileAsString() == "new b")
                        ASSERT_TRUE (isReplaced ? staged.replaceWithText ("somebody else's") : staged.deleteFile());
            });

        EXPECT_FALSE (committed);
        // The staged file for "a" was sound, yet it was not moved: one bad file has to be noticed
        // before any move, or the set would be mixed.
        EXPECT_EQ (textOf ("a"), "old");
        EXPECT_EQ (textOf ("b"), "old");
        EXPECT_EQ (numJournals(), 0u);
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
    // One digit too many, 33 in place of 32. The link and the FIFO that follow have names of the
    // right form, so there it is the kind of file that has to save them.
    ASSERT_TRUE (outside.createSymbolicLink (folder.getChildFile (juce::String (stagedName) + "0"), true));
    ASSERT_TRUE (outside.createSymbolicLink (folder.getChildFile (juce::String (stagedName).replace ("0", "1")), true));
    ASSERT_EQ (
        mkfifo (folder.getChildFile (juce::String (stagedName).replace ("0", "2")).getFullPathName().toRawUTF8(), 0666),
        0);
    // Taken before the left-overs are added, so the sweep has to bring the folder back to exactly
    // this.
    const auto before = contentsOf (folder);

    // Left over from a crash.
    ASSERT_TRUE (writeTextFile (folder.getChildFile (stagedName), "left over"));
    // A folder with a file in it, as an unfinished folder would be, so the sweep has to remove
    // more than single files.
    ASSERT_TRUE (writeTextFile (folder.getChildFile (juce::String (stagedName).replace ("0", "3") + "/track"), "left"));

    deleteUnfinishedWrites (folder, anySize);
    EXPECT_EQ (contentsOf (folder), before);
    EXPECT_EQ (outside.loadFileAsString(), "outside");
}

TEST_F (CommitJournals, SweepsPassByWhatAnotherCopyOfTheProgramIsWriting)
{
    // The child reports through the pipe once its file and folder are staged. Without that the
    // sweep might run before there was anything to pass by.
    int ready[2];
    ASSERT_EQ (pipe (ready), 0);
    // A process of its own is needed, as the test is about what another copy holds and what
    // becomes of it when that copy is killed.
    const auto child = fork();

    if (child == 0)
    {
        AtomicFile file (folder.getChildFile ("a"));
        const AtomicFolder reel (folder.getChildFile ("Reel"));
        file.getStream() << "new";
        std::ignore = ::write (ready[1], "!", 1);
        pause();
        // Keeps the child from running on into the rest of the test if a signal should wake it.
        _exit (0);
    }

    char signal {};
    ASSERT_EQ (::read (ready[0], &signal, 1), 1);
    close (ready[0]);
    close (ready[1]);

    // Left over from a crash, beside them.
    ASSERT_TRUE (writeTextFile (folder.getChildFile (stagedName), "left over"));
    // Staged names begin with a dot, and "a" and "b" do not, so this counts staged things alone.
    const auto written = [&]
    { return folder.findChildFiles (juce::File::findFilesAndDirectories, false, ".*").size(); };

    deleteUnfinishedWrites (folder, anySize);
    // The child's file and folder are left, and the left-over beside them is gone.
    EXPECT_EQ (written(), 2u);

    // This signal gives the child no chance to run destructors, so what it staged stays on the
    // disk as after a crash.
    kill (child, SIGKILL);
    // Waits until the child is really gone, and with it what it held. A sweep before that might
    // still pass by its files.
    waitpid (child, nullptr, 0);
    deleteUnfinishedWrites (folder, anySize);
    EXPECT_EQ (written(), 0u);
}

TEST_F (CommitJournals, AreRemovedOnlyByWhoeverCompletedThem)
{
    const auto nextId = juce::String::repeatedString ("2", 32);
    const auto nextJournal =
        journalOf (".unfinished-" + juce::String::repeatedString ("f", 32) + "\tb" + checkLine, nextId);
    // The journal at hand is good and can be completed, so the probe is called while its move is
    // being made.
    ASSERT_TRUE (writeTextFile (folder.getChildFile (stagedName), checkText));
    ASSERT_TRUE (journal.replaceWithText (journalOf (stagedName + juce::String ("\ta") + checkLine)));

    // As if the next save had been journalled while this completion made its moves, or its journal had been put in
    // this one's place.
    for (const auto isInItsPlace : { false, true })
    {
        SCOPED_TRACE (isInItsPlace ? "in its place" : "beside it");
        const auto next = isInItsPlace ? journal : journalIn (folder, nextId);
        // Whatever the step, the next journal is written again, so it is there by the time this
        // completion removes its own.
        setCommitProbe ([&] (CommitStep) { ASSERT_TRUE (next.replaceWithText (nextJournal)); });
        std::ignore = finishInterruptedCommit (folder, anySize);
        setCommitProbe ({});

        EXPECT_EQ (textOf ("a"), checkText);
        // In the second case the path is the same as that of the completed journal. Removing by
        // path alone would delete the record of a commit that is still to be finished.
        EXPECT_EQ (next.loadFileAsString(), nextJournal);
        EXPECT_EQ (numJournals(), 1u);

        // Puts the staged file and the journal back, as the completion has used up the first and
        // removed or lost the second.
        ASSERT_TRUE (next.deleteFile() && writeTextFile (folder.getChildFile (stagedName), checkText));
        ASSERT_TRUE (journal.replaceWithText (journalOf (stagedName + juce::String ("\ta") + checkLine)));
    }
}

TEST_F (CommitJournals, KeepOtherThreadsFromCommittingMeanwhile)
{
    AtomicFile a (folder.getChildFile ("a"));
    a.getStream() << "new";
    // Declared outside the block so that the thread can be joined after the lock is released.
    // Joining inside would wait for a thread that is itself waiting for the lock.
    std::optional<std::thread> other;

    {
        const FolderLock completing (folder);
        other.emplace ([&] { EXPECT_TRUE (commitTogether ({ &a }, anySize)); });
        // Time for the other thread to get as far as it can. If it did not wait for the folder,
        // the commit would have been made by then.
        std::this_thread::sleep_for (200ms);
        EXPECT_EQ (textOf ("a"), "old");
        // The journal is missing as well, so the thread waits before it writes anything and not
        // just before the moves.
        EXPECT_EQ (numJournals(), 0u);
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
        // Filled by the probe in the middle of the commit and emptied after it, so the folder can
        // be written to on either side.
        std::optional<ReadOnlyFolder> unwritable;
        auto moves = 0;
        const auto committed = commitNewSet (
            [&] (CommitStep step)
            {
                // The count goes up at moves alone, since the other steps return before it. The
                // two files give two moves: the first is waited for in one round, the second in
                // the other.
                if (step != CommitStep::moved || ++moves != (isMoveRefused ? 1 : 2))
                    return;

                unwritable.emplace (folder);

                // Leaves writing and searching but takes reading away, so the folder cannot be
                // opened to be synced although its files could still be moved.
                if (! isMoveRefused)
                    chmod (folder.getFullPathName().toRawUTF8(), 0300);
            });
        unwritable.reset();
        // Reading the folder is needed again to count the journals and complete them.
        chmod (folder.getFullPathName().toRawUTF8(), 0755);

        EXPECT_FALSE (committed);
        EXPECT_THAT (committed.getErrorMessage().toStdString(), testing::HasSubstr ("when the reel is next opened"));
        EXPECT_EQ (numJournals(), 1u);

        // In the first round "b" is still to be moved. In the second both files are in place, and
        // what remains is to confirm them and remove the journal.
        EXPECT_TRUE (finishInterruptedCommit (folder, anySize));
        EXPECT_EQ (textOf ("a"), "new a");
        EXPECT_EQ (textOf ("b"), "new b");
        EXPECT_EQ (numJournals(), 0u);
        // Back to the old set, so that the next round's moves change something.
        ASSERT_TRUE (writeTextFile (folder.getChildFile ("a"), "old")
                     && writeTextFile (folder.getChildFile ("b"), "old"));
    }
}
} // namespace
} // namespace corvan::test
