#include "harness/FullDisk.h"
#include "harness/ScratchHome.h"
#include "platform/FolderLock.h"
#include "support/CommitJournal.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
int countSiblingsAndSelf (const juce::File& file)
{
    return file.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories);
}
} // namespace

TEST (AtomicFile, KeepsTheOldContentsWhenTheWriteFails)
{
    const auto file = scratchFile ("new/folder/take");
    ASSERT_TRUE (writeTextFile (file, "old"));

    // One is still in the stream's buffer at the commit, the other is cut short on its way through.
    for (const std::size_t size : { 101, 1000000 })
        EXPECT_FALSE (onFullDisk (100, [&] { return writeFile (file, juce::MemoryBlock (size, true)); }));

    EXPECT_FALSE (writeFile (file, [] (juce::OutputStream& out) { return ! out.writeInt (1); }));
    EXPECT_FALSE (writeTextFile (file.getChildFile ("inside a file"), "new"));
    EXPECT_FALSE (copyFile (scratchFile ("missing"), file));
    EXPECT_EQ (file.loadFileAsString(), "old");

    EXPECT_TRUE (writeTextFile (file, "one\ntwo\r\n"));
    EXPECT_EQ (file.loadFileAsString(), "one\r\ntwo\r\n");
    EXPECT_EQ (countSiblingsAndSelf (file), 1);
}

TEST (AtomicFile, InAnOpenFolderWritesAndCommitsOnlyTheFileItMadeThere)
{
    const auto folder = scratchFile ("Stems"), outside = scratchFile ("Outside");
    ASSERT_TRUE (folder.createDirectory() && outside.createDirectory());
    const OpenFolder opened (folder);

    {
        AtomicFile file (opened, "stem.wav", "stem (draft).wav");
        file.getStream() << "take";

        // The draft is taken away, and a link to a file outside is put under its name.
        const auto draft = folder.getChildFile ("stem (draft).wav");
        ASSERT_TRUE (draft.moveFileTo (outside.getChildFile ("moved")));
        ASSERT_TRUE (outside.getChildFile ("precious").replaceWithText ("precious"));
        ASSERT_TRUE (outside.getChildFile ("precious").createSymbolicLink (draft, true));

        EXPECT_FALSE (file.commit());
        EXPECT_FALSE (folder.getChildFile ("stem.wav").exists());
        EXPECT_EQ (outside.getChildFile ("precious").loadFileAsString(), "precious");
    }

    EXPECT_TRUE (writeFile (opened, "other.wav", [] (juce::OutputStream& out) { return out.writeInt (1); }));
    EXPECT_EQ (folder.getChildFile ("other.wav").getSize(), 4);
}

TEST (AtomicFolder, ReplacesAFolderWholeAndOnlyWhenAsked)
{
    const auto kit = scratchFile ("Kits/Kit");
    ASSERT_TRUE (writeTextFile (kit.getChildFile ("old"), "old"));

    {
        AtomicFolder next (kit);
        ASSERT_TRUE (writeTextFile (next.getFolder().getChildFile ("new"), "new"));
        EXPECT_FALSE (next.commitAsNew());
        EXPECT_TRUE (kit.getChildFile ("old").exists());
        EXPECT_TRUE (next.commit());
    }

    EXPECT_TRUE (kit.getChildFile ("new").exists());
    EXPECT_FALSE (kit.getChildFile ("old").exists());
    EXPECT_EQ (countSiblingsAndSelf (kit), 1);
}

TEST (AtomicFolder, AnExchangeInStepsThatACrashCutShortLosesNeitherFolder)
{
    const auto kits = scratchFile ("Kits"), crashed = scratchFile ("Crashed");
    const auto kit = kits.getChildFile ("Kit");
    const auto next = kits.getChildFile (".unfinished-" + juce::String::repeatedString ("e", 32));
    ASSERT_TRUE (writeTextFile (kit.getChildFile ("pads"), "old"));
    ASSERT_TRUE (writeTextFile (next.getChildFile ("pads"), "new"));

    // What the disk holds when the power fails between the two renames.
    ASSERT_TRUE (exchangeFoldersInSteps (next, kit, [&] { ASSERT_TRUE (kits.copyDirectoryTo (crashed)); }));
    EXPECT_EQ (kit.getChildFile ("pads").loadFileAsString(), "new");
    EXPECT_EQ (next.getChildFile ("pads").loadFileAsString(), "old");
    EXPECT_EQ (countSiblingsAndSelf (kit), 2) << "no note is left";
    ASSERT_FALSE (crashed.getChildFile ("Kit").exists());

    // A note that somebody else wrote moves nothing out of the folder.
    const auto planted = crashed.getChildFile (".unfinished-" + juce::String::repeatedString ("f", 32));
    ASSERT_TRUE (writeTextFile (planted.getSiblingFile (planted.getFileName() + ".place"), "../Escaped"));
    ASSERT_TRUE (planted.getSiblingFile (planted.getFileName() + ".old").createDirectory());

    deleteUnfinishedWrites (crashed);
    EXPECT_EQ (crashed.getChildFile ("Kit/pads").loadFileAsString(), "old");
    EXPECT_EQ (countSiblingsAndSelf (crashed.getChildFile ("Kit")), 1);
    EXPECT_FALSE (scratchFile ("Escaped").exists());
}

TEST (AtomicFolder, AnExchangeInStepsThatCannotPutTheFormerFolderBackLeavesItToTheSweep)
{
    const auto kits = scratchFile ("Kits");
    const auto kit = kits.getChildFile ("Kit");
    const auto next = kits.getChildFile (".unfinished-" + juce::String::repeatedString ("e", 32));
    ASSERT_TRUE (writeTextFile (kit.getChildFile ("pads"), "old"));
    ASSERT_TRUE (writeTextFile (next.getChildFile ("pads"), "new"));

    // Between the two renames another copy of the program sweeps the folder, which passes by the folder set aside
    // and the one that is being written, and a folder of somebody else's takes the name, so that neither can go there.
    const auto sweepAndTakeTheName = [&]
    {
        deleteUnfinishedWrites (kits);
        ASSERT_TRUE (writeTextFile (kit.getChildFile ("theirs"), "theirs"));
    };

    auto exchanged = juce::Result::ok();
    {
        const FolderLock writing (next);
        exchanged = exchangeFoldersInSteps (next, kit, sweepAndTakeTheName);
    }

    EXPECT_TRUE (exchanged.failed());
    EXPECT_TRUE (exchanged.getErrorMessage().contains (next.getFileName() + ".old")) << exchanged.getErrorMessage();

    // Once that has gone, the sweep puts the former folder back.
    ASSERT_TRUE (kit.deleteRecursively());
    deleteUnfinishedWrites (kits);
    EXPECT_EQ (kit.getChildFile ("pads").loadFileAsString(), "old");
    EXPECT_EQ (countSiblingsAndSelf (kit), 1);
}

TEST (CommitJournal, FinishesACommitThatACrashCutShort)
{
    const auto folder = scratchFile ("Song"), crashed = scratchFile ("Crashed");
    std::ranges::for_each (std::array { "a", "b" },
                           [&] (auto name) { ASSERT_TRUE (writeTextFile (folder.getChildFile (name), "old")); });

    AtomicFile a (folder.getChildFile ("a")), b (folder.getChildFile ("b"));
    a.getStream() << "new a";
    b.getStream() << "new b";

    // What the disk holds when the power fails just before the first move.
    setCommitProbe (
        [&] (CommitStep step)
        {
            if (step == CommitStep::journalled)
                ASSERT_TRUE (folder.copyDirectoryTo (crashed));
        });
    const auto anySize = [] (const juce::String&, const JournalledContents&) { return juce::int64 { 1 } << 40; };
    ASSERT_TRUE (commitTogether ({ &a, &b }, anySize));
    setCommitProbe ({});

    EXPECT_EQ (crashed.getChildFile ("a").loadFileAsString(), "old");
    deleteUnfinishedWrites (crashed, anySize);
    EXPECT_EQ (crashed.getChildFile ("a").loadFileAsString(), "new a");
    EXPECT_EQ (crashed.getChildFile ("b").loadFileAsString(), "new b");
    EXPECT_EQ (countSiblingsAndSelf (crashed.getChildFile ("a")), 2);
}
} // namespace corvan::test
