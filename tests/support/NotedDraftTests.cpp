#include "harness/KilledRun.h"
#include "harness/ScratchHome.h"
#include "support/AtomicFile.h"
#include "support/NotedDrafts.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace corvan::test
{
TEST (NotedDrafts, TheNextRunRemovesTheDraftsThatAKilledOneLeftAndNothingElse)
{
    const auto notes = scratchFile ("Notes"), backups = scratchFile ("Backups");
    ASSERT_TRUE (backups.createDirectory());
    const auto nextDraft = [&] { return unfinishedNameBeside (backups.getChildFile ("Song.reel")); };
    const auto killed = nextDraft(), linked = nextDraft(), live = nextDraft(), stranger = nextDraft();

    // Left to the system, which lets their locks go as the run is killed.
    ASSERT_TRUE (doAndBeKilled (
        [&]
        {
            for (const auto& draft : { killed, linked })
            {
                new NotedDraft (notes, draft);
                (new NewFileStream (draft))->write ("PK", 2);
            }
        }));

    // A link that has taken a draft's place since leads to the user's own file.
    const auto precious = backups.getChildFile ("Letter.txt");
    ASSERT_TRUE (precious.replaceWithText ("mine") && linked.deleteFile());
    ASSERT_TRUE (precious.createSymbolicLink (linked, true));

    // What another copy of the program writes now, and a file of that name that no note tells of.
    const NotedDraft liveNote (notes, live);
    ASSERT_TRUE (liveNote.getStatus().wasOk());
    NewFileStream liveStream (live);
    ASSERT_TRUE (stranger.replaceWithText ("not noted"));

    sweepNotedDrafts (notes);

    EXPECT_FALSE (killed.exists());
    EXPECT_TRUE (linked.isSymbolicLink());
    EXPECT_EQ (precious.loadFileAsString(), "mine");
    EXPECT_TRUE (live.existsAsFile() && stranger.existsAsFile());
    EXPECT_EQ (notes.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1) << "only the live draft's note";
}

TEST (NotedDrafts, AStrangersNoteRemovesNoFileThatAnotherAccountOwns)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only the system's administrator can give a file to another account.";

    // Of the program's own name, as a note can claim of anything, but not this account's: no run of it wrote it.
    const auto notes = scratchFile ("Notes"), shared = scratchFile ("Shared");
    ASSERT_TRUE (notes.createDirectory() && shared.createDirectory());
    const auto theirs = unfinishedNameBeside (shared.getChildFile ("Song.reel"));
    ASSERT_TRUE (theirs.replaceWithText ("another account's"));
    ASSERT_EQ (chown (theirs.getFullPathName().toRawUTF8(), 65534, 65534), 0);
    ASSERT_TRUE (notes.getChildFile (theirs.getFileName()).replaceWithText (theirs.getFullPathName()));

    sweepNotedDrafts (notes);

    EXPECT_EQ (theirs.loadFileAsString(), "another account's");
}
} // namespace corvan::test
