#include "VersionedReel.h"

#include "harness/KilledRun.h"
#include "harness/ReadOnlyFolder.h"
#include "harness/ScratchHome.h"

#include "reels/Shelf.h"
#include "support/CommitJournal.h"

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

namespace corvan::test
{
namespace
{
/** Saves of "Song" that are killed part-way. */
class KilledSave : public VersionedReel
{
protected:
    /** What the disk holds when the power fails after the first file of a save has taken its place, or after its
        journal was written.
    */
    void saveCutShort (ReelSaveSlot slot, CommitStep after = CommitStep::moved)
    {
        const auto crashed = song.getSiblingFile ("Crashed");

        setCommitProbe (
            [&, isCopied = false] (CommitStep step) mutable
            {
                if (step == after && ! std::exchange (isCopied, true))
                    ASSERT_TRUE (song.copyDirectoryTo (crashed));
            });

        ASSERT_THAT (session.saveReel (slot), Succeeded());
        setCommitProbe ({});

        // Into the folder itself, which the session goes on holding as the one that it opened.
        for (const auto& entry : song.findChildFiles (juce::File::findFilesAndDirectories, false))
            if (entry.getFileName() != FolderHold::formerFileName)
                ASSERT_TRUE (entry.deleteRecursively());

        for (const auto& entry : crashed.findChildFiles (juce::File::findFilesAndDirectories, false))
            if (entry.getFileName() != FolderHold::formerFileName)
                ASSERT_TRUE (entry.moveFileTo (song.getChildFile (entry.getFileName())));

        ASSERT_TRUE (crashed.deleteRecursively());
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
                    // The tape room lists the reel as it stands, and reads no audio; then the crash-recovery
                    // question completes the saves, and then the reel is opened.
                    const auto listed = contentsOf (song);
                    std::ignore = buildReelInfoCards (library.getLibraryFolder());
                    EXPECT_EQ (contentsOf (song), listed);

                    std::ignore = finishInterruptedSaves (song);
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

/** Each name in the folder with its kind, and a checksum of each plain file, which is all that is read. */
std::map<juce::String, juce::String> namesIn (const juce::File& folder)
{
    std::map<juce::String, juce::String> names;

    for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
    {
        struct stat facts
        {
        };
        lstat (child.getFullPathName().toRawUTF8(), &facts);
        juce::MemoryBlock bytes;

        if (S_ISREG (facts.st_mode))
            child.loadFileAsData (bytes);

        names[child.getFileName()] = juce::String ((int) (facts.st_mode & S_IFMT)) + " "
                                     + juce::String ((juce::int64) std::hash<std::string_view>() (
                                         { static_cast<const char*> (bytes.getData()), bytes.getSize() }));
    }

    return names;
}

TEST_F (KilledSave, NeitherTheTapeRoomNorAnOpenObeysAJournalThatTheProgramDidNotWrite)
{
    makeVersion (100);
    ASSERT_THAT (session.saveReel(), Succeeded());

    const auto libraryFolder = library.getLibraryFolder();
    const auto stagedName = ".unfinished-" + juce::String::repeatedString ("ab", 16);
    const juce::MemoryBlock staged (100, true);
    const auto stagedCrc = crc32 (crc32 (0, nullptr, 0), static_cast<const Bytef*> (staged.getData()), 100);
    const auto id = juce::String::repeatedString ("1", 32);
    const auto journalName = ".corvan-commit-" + id;

    // What would replace track 1 with those 100 bytes, if anything followed the link to it.
    const auto elsewhere = libraryFolder.getSiblingFile ("journal");
    ASSERT_TRUE (elsewhere.replaceWithText (
        "QVZ Corvan commit journal, format 1\r\n" + id + "\r\n" + stagedName + "\ttrack_1.wav\t100\t"
        + juce::String::toHexString ((juce::int64) stagedCrc).paddedLeft ('0', 8) + "\r\n"));

    const std::vector<std::pair<juce::String, std::function<void (const juce::File&)>>> journals {
        { "garbage", [&] (const juce::File& folder)
          { ASSERT_TRUE (folder.getChildFile (journalName).replaceWithText ("\x7f\x01 ;-)")); } },
        { "the last release's", [&] (const juce::File& folder)
          { ASSERT_TRUE (folder.getChildFile (".journal").replaceWithText (stagedName + "\ttrack_1.wav")); } },
        { "foreign text", [&] (const juce::File& folder)
          { ASSERT_TRUE (folder.getChildFile (journalName).replaceWithText ("Notes for the session\r\n")); } },
        { "a link", [&] (const juce::File& folder)
          { ASSERT_TRUE (elsewhere.createSymbolicLink (folder.getChildFile (journalName), true)); } },
        { "/dev/zero", [&] (const juce::File& folder)
          { ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (folder.getChildFile (journalName), true)); } },
        { "a FIFO", [&] (const juce::File& folder)
          { ASSERT_EQ (mkfifo (folder.getChildFile (journalName).getFullPathName().toRawUTF8(), 0666), 0); } },
        { "oversized",
          [&] (const juce::File& folder)
          {
              ASSERT_TRUE (
                  folder.getChildFile (journalName)
                      .replaceWithText (
                          elsewhere.loadFileAsString()
                          + juce::String::repeatedString (
                              elsewhere.loadFileAsString().fromFirstOccurrenceOf (id + "\r\n", false, false), 1000)));
          } },
    };

    // The shelf's layout is written at the first reading.
    std::ignore = buildReelInfoCards (libraryFolder);

    for (const auto& [what, plant] : journals)
    {
        for (const auto& folder : { song, libraryFolder })
        {
            SCOPED_TRACE (testing::Message() << what << (folder == song ? " in the reel" : " in the library"));
            plant (folder);

            ASSERT_TRUE (folder.getChildFile (stagedName).replaceWithData (staged.getData(), staged.getSize()));
            auto before = namesIn (song), libraryBefore = namesIn (libraryFolder);

            // Only a staged file that the last release's journal names is spared. Beside any other file of a journal's
            // name, which is not the program's, it is a left-over like any other.
            if (what != "the last release's")
                (folder == song ? before : libraryBefore).erase (stagedName);

            // The tape room at the next start, and then the reel is opened.
            std::ignore = buildReelInfoCards (libraryFolder);
            makeVersion (500);

            // The reel opens as it stands.
            EXPECT_THAT (session.loadReel (song), Succeeded());
            EXPECT_EQ (takeOnTape (0), 100);

            EXPECT_EQ (namesIn (song), before);
            EXPECT_EQ (namesIn (libraryFolder), libraryBefore);
            EXPECT_EQ (versionsInFiles (ReelSaveSlot::main), Versions (savedFiles.size(), 100));

            for (const auto& name :
                 { journalName, juce::String (".journal"), juce::String (".unfinished-x"), stagedName })
                folder.getChildFile (name).deleteRecursively();
        }
    }
}

TEST_F (KilledSave, NothingIsCompletedSweptWrittenOrDeletedThroughALinkInACopysPlace)
{
    makeVersion (100);
    ASSERT_THAT (session.saveReel(), Succeeded());

    // As a copied folder, an archive of another program or a sync can bring it: a file of the user's, a staged file
    // with a journal of the program's own form that moves it there, and a file of the user's with a staged name.
    const auto libraryFolder = library.getLibraryFolder();
    const auto elsewhere = libraryFolder.getSiblingFile ("Elsewhere");
    const auto stagedName = ".unfinished-" + juce::String::repeatedString ("a", 32);
    const auto id = juce::String::repeatedString ("1", 32);
    const juce::String replacement ("REPLACED");
    const auto replacementCrc = crc32 (crc32 (0, nullptr, 0), (const Bytef*) replacement.toRawUTF8(), 8);

    ASSERT_TRUE (elsewhere.createDirectory());
    ASSERT_TRUE (elsewhere.getChildFile ("precious.txt").replaceWithText ("precious"));
    ASSERT_TRUE (elsewhere.getChildFile (stagedName).replaceWithText (replacement));
    ASSERT_TRUE (
        elsewhere.getChildFile (".unfinished-" + juce::String::repeatedString ("d", 32)).replaceWithText ("mine"));
    ASSERT_TRUE (elsewhere.getChildFile (".corvan-commit-" + id)
                     .replaceWithText (
                         "QVZ Corvan commit journal, format 1\r\n" + id + "\r\n" + stagedName + "\tprecious.txt\t8\t"
                         + juce::String::toHexString ((juce::int64) replacementCrc).paddedLeft ('0', 8) + "\r\n"));

    const auto outside = namesIn (elsewhere);
    const auto archive = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Linked.zip");
    const auto sizeOnCard = buildReelInfoCards (libraryFolder).front().sizeText;

    for (const auto slot :
         { ReelSaveSlot::recovery, ReelSaveSlot::autoSave, ReelSaveSlot::snapshot2, ReelSaveSlot::snapshot4 })
    {
        const auto link = slotFolderOf (song, slot);
        SCOPED_TRACE (link.getFileName());
        ASSERT_TRUE (elsewhere.createSymbolicLink (link, true));

        // The tape room at the start and on a search, the recovery question, and the menu of the copies.
        EXPECT_EQ (buildReelInfoCards (libraryFolder).front().sizeText, sizeOnCard);
        std::ignore = buildReelInfoCards (libraryFolder, "So");
        EXPECT_THAT (finishInterruptedSaves (song), Succeeded());
        EXPECT_FALSE (hasNewerRecovery (song));
        EXPECT_EQ (stateSlotExists (song, slot), slot == ReelSaveSlot::recovery) << "that tells of the main copy";

        // The reel opens without that copy, which is refused with a reason.
        makeVersion (500);
        EXPECT_THAT (session.loadReel (song), Succeeded());
        EXPECT_EQ (takeOnTape (0), 100);
        EXPECT_THAT (session.loadReel (song, slot).getErrorMessage().toStdString(),
                     testing::HasSubstr ("not a folder of the reel's own"));

        for (const auto each : { ReelSaveSlot::recovery, ReelSaveSlot::autoSave, ReelSaveSlot::snapshot2,
                                 ReelSaveSlot::snapshot4, ReelSaveSlot::main })
            EXPECT_EQ (session.saveReel (each).wasOk(), each != slot) << (int) each;

        ASSERT_THAT (library.duplicateTapeFolder ("Song", "Song Copy"), Succeeded());
        ASSERT_THAT (library.zipTapeFolder ("Song", archive), Succeeded());
        const auto imported = library.importZipReel (archive);
        ASSERT_THAT (imported.result, Succeeded());
        ASSERT_THAT (library.renameTapeFolder ("Song", "Song Renamed"), Succeeded());
        ASSERT_THAT (library.renameTapeFolder ("Song Renamed", "Song"), Succeeded());

        for (const auto& copy : { library.folderOf ("Song Copy"), library.folderOf (imported.name) })
            EXPECT_FALSE (slotFolderOf (copy, slot).exists()) << copy.getFileName();

        // A copy brought in with such a link is deleted, and so are the copies of a reel.
        ASSERT_TRUE (elsewhere.createSymbolicLink (slotFolderOf (library.folderOf ("Song Copy"), slot), true));
        ASSERT_THAT (library.deleteReelFolder ("Song Copy"), Succeeded());
        ASSERT_THAT (library.deleteReelFolder (imported.name), Succeeded());
        deleteRecovery (song);
        deleteSlots (song);

        EXPECT_EQ (namesIn (elsewhere), outside);
        ASSERT_TRUE (archive.deleteFile() && link.deleteFile());
    }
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
TEST_F (KilledSave, AFileThatMerelyHasAJournalsNameStopsNoSweep)
{
    makeVersion (100);
    ASSERT_THAT (session.saveReel(), Succeeded());
    const auto namedLikeAJournal = song.getChildFile (".corvan-commit");
    ASSERT_TRUE (namedLikeAJournal.create());

    for (int save = 0; save < 3; ++save)
        ASSERT_FALSE (killSave (session.prepareSave(), song, { true, 1 }));

    ASSERT_GT (leftoversIn (song), 1u);
    ASSERT_THAT (session.loadReel (song), Succeeded());
    EXPECT_EQ (leftoversIn (song), 1u);
    EXPECT_TRUE (namedLikeAJournal.existsAsFile());
}

TEST_F (KilledSave, ABackupThatIsKilledLeavesADraftThatTheNextStartRemoves)
{
    makeVersion (100);
    ASSERT_THAT (session.saveReel(), Succeeded());
    const auto backups = scratchFile ("Backups");
    ASSERT_TRUE (backups.createDirectory());
    const auto target = backups.getChildFile ("Song.reel");

    // Killed as it reports its first progress, when its draft has been begun beside the target.
    ASSERT_TRUE (doAndBeKilled (
        [&]
        {
            std::ignore = library.zipTapeFolder ("Song", target,
                                                 [] (double)
                                                 {
                                                     raise (SIGKILL);
                                                     return true;
                                                 });
        }));

    ASSERT_EQ (backups.getNumberOfChildFiles (juce::File::findFiles, ".unfinished-*"), 1);
    library.sweepLeftOvers();
    EXPECT_EQ (backups.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST_F (KilledSave, CompletesTheFirstSaveOfACopyWithTracksLongerThanTheUsualReelHolds)
{
    // Ten minutes at 44.1 kHz is all that a copy without settings of its own tells of, and this take is longer.
    constexpr auto longSeconds = 700.0;
    const auto reel = library.folderOf ("Long");
    ASSERT_THAT (library.createNewReel ("Long", { 1, rate, 1200.0 }), Succeeded());
    ASSERT_THAT (session.loadReel (reel), Succeeded());
    machine.putOnTape (0, sine (440.0, longSeconds, rate));

    const auto crashed = reel.getSiblingFile ("Crashed");
    setCommitProbe (
        [&] (CommitStep step)
        {
            if (step == CommitStep::journalled)
                ASSERT_TRUE (reel.copyDirectoryTo (crashed));
        });
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    setCommitProbe ({});
    ASSERT_TRUE (reel.deleteRecursively() && crashed.moveFileTo (reel));

    EXPECT_THAT (finishInterruptedSaves (reel), Succeeded());
    const auto track = openAudioFile (trackFileIn (slotFolderOf (reel, ReelSaveSlot::recovery), 0));
    ASSERT_NE (track, nullptr);
    EXPECT_GT ((double) track->lengthInSamples, longSeconds * rate);
    EXPECT_EQ (leftoversIn (reel), 0u);
}

TEST_F (KilledSave, ADiscardedRecoveryCopyIsNotBroughtBackByTheSaveThatWasCutShort)
{
    makeVersion (100);
    ASSERT_THAT (session.saveReel(), Succeeded());
    makeVersion (200);
    saveCutShort (ReelSaveSlot::recovery, CommitStep::journalled);
    ASSERT_GT (leftoversIn (song), 0u);

    deleteRecovery (song);
    EXPECT_THAT (finishInterruptedSaves (song), Succeeded());

    EXPECT_FALSE (song.getChildFile ("Recovery").exists());
    EXPECT_FALSE (hasNewerRecovery (song));
    EXPECT_THAT (versionsInFiles (ReelSaveSlot::main), wholly (100, 100));
}

/** Every file of the folder, journals included, in an archive that is missing where it cannot be written. */
juce::File packedAsAnotherProgramWould (const juce::File& folder)
{
    const auto archive = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Packed.zip");
    juce::ZipFile::Builder builder;
    std::ignore = archive.deleteFile();

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true, "*"))
        builder.addFile (file, 0, file.getRelativePathFrom (folder));

    juce::FileOutputStream out (archive);

    if (! out.openedOk() || ! builder.writeToStream (out, nullptr))
        std::ignore = archive.deleteFile();

    return archive;
}

TEST_F (KilledSave, AnImportedArchiveIsCompletedBeforeTheReelTakesItsName)
{
    makeVersion (100);
    ASSERT_THAT (session.saveReel(), Succeeded());
    makeVersion (300);
    saveCutShort (ReelSaveSlot::main);

    // Packed as another program would, journal and all.
    const auto archive = packedAsAnotherProgramWould (song);
    ASSERT_TRUE (archive.existsAsFile());

    // Under its name, another copy of the program sharing the library could open the reel while it is being completed.
    auto movesUnderTheName = 0, moves = 0;
    setCommitProbe (
        [&] (CommitStep step)
        {
            if (step != CommitStep::moved)
                return;

            ++moves;
            movesUnderTheName += library.folderOf ("Packed").exists() ? 1 : 0;
        });
    const auto imported = library.importZipReel (archive);
    setCommitProbe ({});

    ASSERT_THAT (imported.result, Succeeded());
    EXPECT_GT (moves, 0);
    EXPECT_EQ (movesUnderTheName, 0);
    EXPECT_EQ (versionsInFolder (library.folderOf (imported.name)), Versions (savedFiles.size(), 300));
    EXPECT_EQ (leftoversIn (library.folderOf (imported.name)), 0u);
    ASSERT_TRUE (archive.deleteFile());
}

TEST_F (KilledSave, AnArchiveThatHoldsASetOfTwoSavesIsNotImported)
{
    makeVersion (100);
    ASSERT_THAT (session.saveReel(), Succeeded());
    makeVersion (300);
    saveCutShort (ReelSaveSlot::main);

    // One of the files still to take its place is lost, so the set cannot be made whole.
    const auto journal = song.findChildFiles (juce::File::findFiles, false, ".corvan-commit-*");
    ASSERT_EQ (journal.size(), 1);
    const auto secondMove = juce::StringArray::fromLines (journal[0].loadFileAsString())[3];
    ASSERT_TRUE (song.getChildFile (secondMove.upToFirstOccurrenceOf ("\t", false, false)).deleteFile());

    const auto archive = packedAsAnotherProgramWould (song);
    ASSERT_TRUE (archive.existsAsFile());

    const auto imported = library.importZipReel (archive);
    EXPECT_THAT (imported.result.getErrorMessage().toStdString(), testing::HasSubstr ("cut short"));
    EXPECT_FALSE (library.folderOf ("Packed").exists());
}

} // namespace
} // namespace corvan::test
