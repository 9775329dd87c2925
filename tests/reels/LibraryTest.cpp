/*
 * Drives the library of reels through real folders, archives and links in a scratch tree and
 * checks what is left on disk. The tests start from a saved reel named "Song" and call the
 * library, the session or the card builders. Many compare a map of a folder's contents taken
 * before and after, so that a refused or failed call is shown to change nothing. Later tests look
 * at the same folders as the tape room does, through shelf slots and cards, including damaged,
 * huge and locked reels. Where a call might block or run on, it is given a time limit.
 */
#include "SavedReel.h"

#include "harness/FullDisk.h"
#include "harness/ScratchHome.h"
#include "platform/FileTimes.h"
#include "reels/ReelFolderLock.h"
#include "reels/ReelShelf.h"
#include "support/XmlFiles.h"

#include <thread>

#include <sys/stat.h>

namespace corvan::test
{
namespace
{
using testing::ElementsAre;
using testing::Not;

class Library : public SavedReel
{
protected:
    // Makes an archive in the scratch folder, outside the library, with the entry names stored
    // just as given, even "../Song/settings.xml". Each entry holds 5000 zero bytes, so a
    // "settings.xml" from here is no readable XML; tests that use it rely on names and files, not
    // on settings.
    static juce::File archiveOf (const juce::String& fileName, const juce::StringArray& entries)
    {
        juce::ZipFile::Builder builder;

        // Level 0 stores the bytes without compression. Zeros would otherwise shrink to almost
        // nothing, and the tests that allow 100 bytes of disk need entries that are far larger.
        // The builder takes ownership of each stream.
        for (const auto& entry : entries)
            builder.addEntry (new juce::MemoryInputStream (juce::MemoryBlock (5000, true), true), 0, entry, {});

        const auto file = scratchFile (fileName);
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and so cannot
        // stand in a function that returns a file.
        EXPECT_THAT (writeFile (file, [&] (auto& out) { return builder.writeToStream (out, nullptr); }), Succeeded());
        return file;
    }

    /** What a copy of the song named so holds: its pointer bears its own name. */
    static std::map<juce::String, std::size_t> asCopyNamed (const juce::String& name, const juce::File& original)
    {
        auto contents = contentsOf (original);

        // A map's key cannot be changed in place, so the node is taken out, renamed and put back
        // with its value untouched. For a copy named "Copy", "Song.reel" becomes "Copy.reel" and
        // all other entries must match the original's.
        if (auto pointer = contents.extract (original.getFileName() + ".reel"))
        {
            pointer.key() = name + ".reel";
            contents.insert (std::move (pointer));
        }

        return contents;
    }

    // Gives the names in the order in which the cards come, so a test can check filtering and
    // sorting with one ElementsAre. The cards are built anew from the folder at each call.
    std::vector<juce::String> listed (const juce::String& search = {}, ReelOrder order = ReelOrder::name) const
    {
        std::vector<juce::String> names;

        for (const auto& card : buildReelInfoCards (library.getLibraryFolder(), search, order))
            names.push_back (card.name);

        return names;
    }
};

TEST_F (Library, IsWhereTheUserPutItForAsLongAsThatExists)
{
    // The chosen folder does not exist yet, so the first attempt must fail and leave the usual
    // place in force. The same call succeeds once the folder has been made.
    const auto usual = scratchFile ("Music/QVZ/Corvan/Reels"), chosen = scratchFile ("Chosen");
    EXPECT_THAT (library.setTapeLibraryFolder (chosen), Not (Succeeded()));
    EXPECT_EQ (library.getLibraryFolder(), usual);

    chosen.createDirectory();
    ASSERT_THAT (library.setTapeLibraryFolder (chosen), Succeeded());
    // A new object is asked, not the fixture's, so the choice must have been stored where another
    // instance finds it.
    EXPECT_EQ (ReelLibrary().getLibraryFolder(), chosen);

    // The stored choice still names this folder, but with the folder gone a new instance must fall
    // back to the usual place.
    chosen.deleteRecursively();
    EXPECT_EQ (ReelLibrary().getLibraryFolder(), usual);
}

TEST_F (Library, NoNameReachesOutsideItOrOntoAnotherReel)
{
    ASSERT_THAT (library.createNewReel ("Other", {}), Succeeded());
    // Names that differ in case alone count as the same reel, even where the file system would
    // keep both.
    EXPECT_THAT (library.createNewReel ("other", {}), Not (Succeeded()));
    // Takes in the whole scratch tree, not just the library, so that a folder made or removed
    // above the library by a name such as "../Reels" would show as well.
    const auto before = contentsOf (scratchFile ({}));

    // The first six are empty, special or lead elsewhere: "Song/.." is the library's folder
    // itself, which a delete must not reach. The last three are plain file names, but ones that
    // the shelf does not list, so a reel so named would vanish from view.
    for (const auto* name : { "", ".", "..", "~", "../Reels", "Song/..", "Untitled", "A (Recovered)", ".unfinished-1" })
    {
        SCOPED_TRACE (name);
        EXPECT_THAT (library.createNewReel (name, {}), Not (Succeeded()));
        EXPECT_THAT (library.renameTapeFolder ("Song", name), Not (Succeeded()));
        EXPECT_THAT (library.renameTapeFolder (name, "Free"), Not (Succeeded()));
        EXPECT_THAT (library.duplicateTapeFolder ("Song", name), Not (Succeeded()));
        EXPECT_THAT (library.deleteReelFolder (name), Not (Succeeded()));
    }

    EXPECT_THAT (library.renameTapeFolder ("Song", "Other"), Not (Succeeded()));
    EXPECT_THAT (library.duplicateTapeFolder ("Song", "Other"), Not (Succeeded()));
    // All 47 refused calls, five for each of the nine names and the two above, must have left the
    // tree as it was.
    EXPECT_EQ (contentsOf (scratchFile ({})), before);
}

TEST_F (Library, DuplicatesRenamesAndDeletesWholeReels)
{
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    ASSERT_THAT (library.duplicateTapeFolder ("Song", "Copy"), Succeeded());
    EXPECT_EQ (contentsOf (library.folderOf ("Copy")), asCopyNamed ("Copy", song));
    // The recovery was saved after the reel, and the copy must still tell which of the two came
    // later; a copy that gave its files times in another order would lose that.
    EXPECT_TRUE (hasNewerRecovery (library.folderOf ("Copy")));

    ASSERT_THAT (library.renameTapeFolder ("Song", "Song 2"), Succeeded());
    const auto pointer = library.folderOf ("Song 2").getChildFile ("Song 2.reel");
    EXPECT_TRUE (pointer.existsAsFile());
    // Pointers and backup archives may both end in ".reel", so the two are told apart by something
    // other than the extension.
    EXPECT_FALSE (ReelLibrary::isArchive (pointer));
    // No file of this name was made in the scratch folder: outside a reel, the pointer's name
    // alone leads to the reel in the library.
    EXPECT_EQ (library.findReelOfPointer (scratchFile ("Song 2.reel")).folder, library.folderOf ("Song 2"));
    // Inside a reel the place counts and not the name. No "Song" is left by now, so going by the
    // name would find nothing.
    EXPECT_EQ (library.findReelOfPointer (library.folderOf ("Copy").getChildFile ("Song.reel")).folder,
               library.folderOf ("Copy"));
    // After the rename the old name leads nowhere, and the answer is an empty file.
    EXPECT_EQ (library.findReelOfPointer (scratchFile ("Song.reel")).folder, juce::File());

    ASSERT_THAT (library.deleteReelFolder ("Copy"), Succeeded());
    EXPECT_THAT (listed(), ElementsAre ("Song 2"));
}

TEST_F (Library, ACopyOrAnImportedBackupHasAPointerOfItsOwnNameAndAPointerOpensTheReelItLiesIn)
{
    ASSERT_THAT (library.createNewReel ("Other", {}), Succeeded());
    const auto backup = scratchFile ("Duo.reel");
    ASSERT_THAT (library.zipTapeFolder ("Other", backup), Succeeded());
    ASSERT_THAT (library.duplicateTapeFolder ("Song", "Song Copy"), Succeeded());
    // The backup was made of "Other", yet the import is named after the archive's file, which is
    // "Duo".
    const auto imported = library.importZipReel (backup).name;
    ASSERT_EQ (imported, "Duo");

    for (const auto& [copy, source] : { std::pair { juce::String ("Song Copy"), "Song" }, { imported, "Other" } })
    {
        const auto folder = library.folderOf (copy);
        const auto pointer = folder.getChildFile (copy + ".reel");
        EXPECT_TRUE (pointer.existsAsFile()) << copy;
        // The source's pointer must not come along under its old name, or the folder would hold
        // two.
        EXPECT_FALSE (folder.getChildFile (juce::String (source) + ".reel").exists()) << copy;
        EXPECT_EQ (library.findReelOfPointer (pointer).folder, folder) << copy;

        // As a copy of an older release left it.
        const auto stale = folder.getChildFile (juce::String (source) + ".reel");
        ASSERT_TRUE (pointer.copyFileTo (stale));
        // Both sources still exist in the library, so a lookup by name would open "Song" or
        // "Other" in place of the copy that holds the pointer.
        EXPECT_EQ (library.findReelOfPointer (stale).folder, folder) << copy;
    }

    EXPECT_EQ (library.findReelOfPointer (scratchFile ("Song.reel")).folder, song);
}

TEST_F (Library, OnlyAReelsOwnFolderIsOpenedAsOneAndAPointerInsideAReelStandsForIt)
{
    ASSERT_THAT (session.saveReel (ReelSaveSlot::snapshot2), Succeeded());
    const auto root = library.getLibraryFolder(), state = slotFolderOf (song, ReelSaveSlot::snapshot2);
    const auto deep = song.getChildFile ("Bounces/Old"), outside = scratchFile ("Take 3");
    const auto outsideState = slotFolderOf (outside, ReelSaveSlot::recovery), link = scratchFile ("Linked");
    ASSERT_TRUE (deep.createDirectory() && song.copyDirectoryTo (outside));
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    ASSERT_TRUE (slotFolderOf (song, ReelSaveSlot::recovery).copyDirectoryTo (outsideState));
    // A second path to the library, through which its reels and their inner folders can be reached
    // as well.
    ASSERT_TRUE (root.createSymbolicLink (link, true));

    // Anybody may put settings and pointers where a reel's would be: the library's own folder, the one that holds it,
    // and a copy's folder.
    for (const auto& planted : { root, root.getParentDirectory(), state, outsideState, deep })
    {
        // Each of these folders now bears the settings and the pointer that a reel has, so the
        // refusals below must come from where the folder lies and not from what it lacks.
        ASSERT_TRUE (settingsFileIn (song).copyFileTo (settingsFileIn (planted)));
        ASSERT_THAT (writePointerFile (planted, planted.getFileName()), Succeeded());
    }

    const auto openedAs = [&] (const juce::File& folder) { return library.checkReelFolder (folder); };

    // A real reel opens inside the library or outside it, and "Linked/Song" comes back under the
    // plain path of the song. The other folders are refused by whichever path they are named.
    for (const auto& [place, expected] : { std::pair { song, song },
                                           { link.getChildFile ("Song"), song },
                                           { outside, outside },
                                           { root, juce::File() },
                                           { root.getParentDirectory(), juce::File() },
                                           { state, juce::File() },
                                           { link.getChildFile ("Song/State_2"), juce::File() },
                                           { deep, juce::File() },
                                           { outsideState, juce::File() } })
    {
        const auto found = openedAs (place);
        EXPECT_EQ (found.folder, expected) << place.getFullPathName();
        // An empty folder and a failed status must go together, so a caller may test either.
        EXPECT_EQ (found.status.failed(), expected == juce::File()) << place.getFullPathName();
    }

    EXPECT_EQ (openedAs (state).status.getErrorMessage(),
               "'State_2' lies inside the reel 'Song' and is no reel of its own, so it was not opened.");
    EXPECT_EQ (openedAs (root).status.getErrorMessage(),
               "'Reels' is the library's own folder, which holds the reels and is none of them, so it was not opened.");

    const auto pointerIn = [] (const juce::File& folder)
    { return folder.getChildFile (folder.getFileName() + ".reel"); };

    // A folder inside a reel is refused when it is opened itself, but a pointer in it leads up to
    // the reel that holds it: "Song/State_2/State_2.reel" and "Song/Bounces/Old/Old.reel" both
    // give the song. Above the reels there is nothing to lead up to.
    for (const auto& [pointer, expected] : { std::pair { pointerIn (state), song },
                                             { pointerIn (deep), song },
                                             { link.getChildFile ("Song/State_2/State_2.reel"), song },
                                             { pointerIn (outsideState), outside },
                                             { pointerIn (root), juce::File() },
                                             { pointerIn (root.getParentDirectory()), juce::File() } })
    {
        const auto found = library.findReelOfPointer (pointer);
        EXPECT_EQ (found.folder, expected) << pointer.getFullPathName();
        EXPECT_EQ (found.status.failed(), expected == juce::File()) << pointer.getFullPathName();
    }
}

TEST_F (Library, ALinkToTheLibraryOrToACopyInsideAReelOpensNoReel)
{
    ASSERT_THAT (session.saveReel (ReelSaveSlot::snapshot2), Succeeded());
    const auto root = library.getLibraryFolder(), state = slotFolderOf (song, ReelSaveSlot::snapshot2);
    const auto outside = scratchFile ("Take 3"), outsideState = slotFolderOf (outside, ReelSaveSlot::snapshot2);
    // Copied after the snapshot was saved, so this reel outside the library has a "State_2" of its
    // own.
    ASSERT_TRUE (song.copyDirectoryTo (outside));

    for (const auto& planted : { root, state, outsideState })
    {
        ASSERT_TRUE (settingsFileIn (song).copyFileTo (settingsFileIn (planted)));
        ASSERT_THAT (writePointerFile (planted, planted.getFileName()), Succeeded());
    }

    // Links that anybody may make, in the library beside its reels and outside it, to folders that are no reels.
    const auto toRoot = root.getChildFile ("Loop"), toState = root.getChildFile ("Evil");
    const auto toOutsideState = scratchFile ("Elsewhere"), inLibraryToOutsideState = root.getChildFile ("Far");
    ASSERT_TRUE (root.createSymbolicLink (toRoot, true));
    ASSERT_TRUE (state.createSymbolicLink (toState, true));
    ASSERT_TRUE (outsideState.createSymbolicLink (toOutsideState, true));
    ASSERT_TRUE (outsideState.createSymbolicLink (inLibraryToOutsideState, true));
    const auto toAbove = root.getChildFile ("Up"), toOutside = root.getChildFile ("Kept");
    ASSERT_TRUE (root.getParentDirectory().createSymbolicLink (toAbove, true));
    ASSERT_TRUE (outside.createSymbolicLink (toOutside, true));

    for (const auto& link : { toRoot, toState, toOutsideState, inLibraryToOutsideState, toAbove })
    {
        const auto found = library.checkReelFolder (link);
        EXPECT_EQ (found.folder, juce::File()) << link.getFullPathName() << " opens as a reel";
        EXPECT_TRUE (found.status.failed()) << link.getFullPathName();

        const auto pointed = library.findReelOfPointer (link.getChildFile (link.getFileName() + ".reel"));
        // The pointer may well lead to a real reel, such as the one around the link's target; what
        // it must not do is give back the link as a reel.
        EXPECT_NE (pointed.folder, link) << link.getFullPathName() << ": its pointer opens the link as a reel";
    }

    // The message names the link as the user sees it, but the reel that its target lies in, so the
    // link has to be followed before the place is judged.
    EXPECT_EQ (library.checkReelFolder (toState).status.getErrorMessage(),
               "'Evil' lies inside the reel 'Song' and is no reel of its own, so it was not opened.");
    EXPECT_EQ (library.checkReelFolder (toOutsideState).status.getErrorMessage(),
               "'Elsewhere' lies inside the reel 'Take 3' and is no reel of its own, so it was not opened.");

    // A link that the user made to a whole reel is that reel, and the tape room shows a card for nothing else.
    EXPECT_EQ (library.checkReelFolder (toOutside).folder, toOutside);
    EXPECT_THAT (listed(), ElementsAre ("Kept", "Song"));
}

TEST_F (Library, ACopyOrABackupLeavesOutWhatCannotBeReadAndTheFileThatAnEarlierReleaseHeldItBy)
{
    ASSERT_TRUE (song.getChildFile (FolderHold::formerFileName).create());
    // Opening a pipe to read waits until somebody writes to it, and reading through the link to
    // /dev/zero has no end. A copy that opened either would hang, hence the time limit below.
    ASSERT_EQ (mkfifo (song.getChildFile ("pipe").getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (song.getChildFile ("zero"), false));
    const auto backup = scratchFile ("Song.zip");

    auto copied = false;
    ASSERT_TRUE (endsWithin (std::chrono::seconds (20),
                             [&] {
                                 copied = library.duplicateTapeFolder ("Song", "Copy").wasOk()
                                          && library.zipTapeFolder ("Song", backup).wasOk();
                             }));
    EXPECT_TRUE (copied);

    // Importing the backup again shows what the archive held. Both results must still count as
    // reels, so leaving files out may not cost the settings.
    for (const auto& copy : { library.folderOf ("Copy"), library.folderOf (library.importZipReel (backup).name) })
    {
        EXPECT_TRUE (isReelFolder (copy));
        EXPECT_FALSE (copy.getChildFile ("pipe").exists());
        EXPECT_FALSE (copy.getChildFile ("zero").exists());
        EXPECT_FALSE (copy.getChildFile (FolderHold::formerFileName).exists());
    }
}

TEST_F (Library, ABackupImportsAsTheSameReelAndSurvivesAFailedSuccessor)
{
    recordTake (0, 440.0);
    ASSERT_THAT (session.saveReel(), Succeeded());
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    // Puts the settings an hour behind the recovery. Times in a zip entry are classically kept in
    // steps of two seconds, so saves a moment apart might come back as equal and the recovery
    // would no longer be newer.
    ASSERT_TRUE (
        setModificationTime (settingsFileIn (song), juce::Time::getCurrentTime() - juce::RelativeTime::hours (1)));

    const auto backup = scratchFile ("Song.reel");
    ASSERT_THAT (library.zipTapeFolder ("Song", backup), Succeeded());
    // Both attempts aim at the backup that already exists: one runs out of disk after 1000 bytes,
    // the other is cancelled by a progress callback that returns false. The imports below then
    // show that the first backup is still whole.
    EXPECT_THAT (onFullDisk (1000, [&] { return library.zipTapeFolder ("Song", backup); }), Not (Succeeded()));
    EXPECT_THAT (library.zipTapeFolder ("Song", backup, [] (double) { return false; }), Not (Succeeded()));

    // "Song" is taken, so each import moves on to the next free number and none replaces a reel.
    EXPECT_EQ (library.importZipReel (backup).name, "Song (2)");
    EXPECT_EQ (library.importZipReel (backup).name, "Song (3)");
    EXPECT_EQ (contentsOf (library.folderOf ("Song (3)")), asCopyNamed ("Song (3)", song));
    EXPECT_TRUE (hasNewerRecovery (library.folderOf ("Song (3)")));
}

TEST_F (Library, AnImportAlwaysGetsANameThatIsListed)
{
    // Names that would not be listed get a number or lose their leading dot. Just the last
    // extension is dropped, so "Take #1.final.zip" keeps ".final". From "...zip" there remain two
    // dots, which leave no name, and a stock one is used. The order matters: the second "Take
    // #1.final" gets its "(2)" from the first.
    for (const auto& [fileName, reelName] : { std::pair { "Untitled.zip", "Untitled (2)" },
                                              { "A (Recovered).zip", "A (Recovered) (2)" },
                                              { "Take #1.final.zip", "Take #1.final" },
                                              { "Take #1.final.zip", "Take #1.final (2)" },
                                              { ".unfinished-1.zip", "unfinished-1" },
                                              { "...zip", "Untitled Tape" } })
    {
        EXPECT_EQ (library.importZipReel (archiveOf (fileName, { "settings.xml" })).name, reelName);
        EXPECT_THAT (listed(), testing::Contains (reelName));
    }
}

TEST_F (Library, AFailedImportLeavesNothing)
{
    const auto text = scratchFile ("Text.zip");
    ASSERT_THAT (writeTextFile (text, "Not an archive"), Succeeded());
    // The first entry is harmless and the second would land on the settings of "Song". The archive
    // must be refused as a whole, with the first entry gone too.
    const auto escaping = archiveOf ("Escaping.zip", { "settings.xml", "../Song/settings.xml" });
    const auto sound = archiveOf ("Sound.zip", { "settings.xml" });
    const auto before = contentsOf (library.getLibraryFolder());

    // All three imports run before the first check. The last one has a good archive but room for
    // 100 bytes, so it fails while unpacking and has to clear up what it began.
    for (const auto& import : { library.importZipReel (text), library.importZipReel (escaping),
                                onFullDisk (100, [&] { return library.importZipReel (sound); }) })
    {
        EXPECT_THAT (import.result, Not (Succeeded()));
        EXPECT_EQ (import.name, "");
    }

    EXPECT_EQ (contentsOf (library.getLibraryFolder()), before);
}

TEST_F (Library, ABuiltInReelComesWholeOrNotAtAllAndNeverOverTheUsersOwn)
{
    juce::MemoryBlock bytes;
    archiveOf ("Demo.zip", { "settings.xml", "track_1.wav" }).loadFileAsData (bytes);
    // Built from the address of the block's data, so the block has to stay alive and unchanged
    // while the reel is installed.
    const EmbeddedFile demo { "Demo.zip", bytes.getData(), bytes.getSize() };
    const auto before = contentsOf (library.getLibraryFolder());

    // A reel of that name exists already, which counts as success and writes nothing: the user's
    // own is kept.
    EXPECT_THAT (library.installBuiltInReel ("Song", demo), Succeeded());
    EXPECT_THAT (onFullDisk (100, [&] { return library.installBuiltInReel ("Demo", demo); }), Not (Succeeded()));
    EXPECT_EQ (contentsOf (library.getLibraryFolder()), before);

    ASSERT_THAT (library.installBuiltInReel ("Demo", demo), Succeeded());
    // The marker and the pointer are not in the archive, so the installation adds them. The keys
    // stand in the order of the map, which puts "." before capitals and capitals before small
    // letters.
    EXPECT_THAT (contentsOf (library.folderOf ("Demo")),
                 ElementsAre (testing::Key (".installed_ok"), testing::Key ("Demo.reel"), testing::Key ("settings.xml"),
                              testing::Key ("track_1.wav")));
}

TEST_F (Library, TheShelfKeepsPlacesAndFillsTheFirstGap)
{
    const auto folder = library.getLibraryFolder();
    const auto layout = folder.getChildFile ("shelf_layout.xml");

    // "Untitled" is skipped in this exact spelling while "untitled" counts as a reel;
    // "(RECOVERED)" is skipped whatever its case. None of these folders has settings, and "C" and
    // "untitled" get a place all the same.
    for (const auto* name : { "C", "untitled", "Untitled", "A (RECOVERED)", ".unfinished-1" })
        folder.getChildFile (name).createDirectory();

    ASSERT_THAT (writeTextFile (layout, "<X><Y name='Song'/><Y name='Gone' slot='1'/><Y name='C' slot='2'/></X>"),
                 Succeeded());
    std::map<juce::String, int> slots;

    for (const auto& entry : loadShelfLayout (folder))
        slots[entry.name] = entry.slot;

    // "C" keeps slot 2. "Gone" has no folder, so its slot 1 is free. "Song", which has no slot in
    // the file, stands at 0, and "untitled", which the file does not name, takes the first gap, 1.
    EXPECT_EQ (slots, (std::map<juce::String, int> { { "Song", 0 }, { "untitled", 1 }, { "C", 2 } }));
    // Loading also writes the tidied layout back: the root is now "LAYOUT" and the entry for the
    // missing folder is gone.
    EXPECT_EQ (readXmlFile (layout, "LAYOUT")->getNumChildElements(), 3);

    const auto written = layout.getFileIdentifier();
    loadShelfLayout (folder);
    // The identifier belongs to the file on disk and would change if a new file took its place. A
    // second load finds nothing to tidy and must leave the file alone.
    EXPECT_EQ (layout.getFileIdentifier(), written);
}

TEST_F (Library, CardsDescribeFilterAndSortTheReels)
{
    ASSERT_THAT (library.createNewReel ("HARD ROCK", { 24, 48000.0, 3600.0 }), Succeeded());
    // Makes the folder by writing a file of 3 MB into it, with no settings. Its card then shows 8
    // tracks, 44.1 kHz and 10 minutes, but no RAM.
    ASSERT_THAT (writeFile (library.folderOf ("apple rock").getChildFile ("State_2/x"), juce::MemoryBlock (3 << 20)),
                 Succeeded());
    ASSERT_THAT (writeTextFile (settingsFileIn (song), "<damaged"), Succeeded());

    // Comes after all the writing, since making files in a folder moves its time. Months count
    // from 0 here, so 2 is March.
    for (const auto& [name, day] : { std::pair { "apple rock", 5 }, { "Song", 6 }, { "HARD ROCK", 7 } })
        ASSERT_TRUE (setModificationTime (library.folderOf (name), juce::Time (2024, 2, day, 15, 4)));

    // The spaces around the search are dropped and case is ignored, both in the search and in the
    // order: by plain character codes "HARD ROCK" would stand first.
    EXPECT_THAT (listed (" rock "), ElementsAre ("apple rock", "HARD ROCK"));
    EXPECT_THAT (listed ({}, ReelOrder::recent), ElementsAre ("HARD ROCK", "Song", "apple rock"));

    std::vector<juce::String> texts;

    for (const auto& card : buildReelInfoCards (library.getLibraryFolder()))
        texts.push_back (juce::StringArray (card.dateText, card.tracksText, card.rateText, card.lengthText,
                                            card.ramText, card.sizeText)
                             .joinIntoString ("|"));

    // With no order given the newest comes first. The RAM is 24 tracks x 48000 x 3600 s x 4 bytes
    // = 16588800000 bytes, which is 15820.3 MB. The damaged reel still shows its date and size,
    // and its empty texts keep their place between the bars.
    EXPECT_THAT (texts,
                 ElementsAre ("Mar 07, 2024  -  03:04 PM|24 Tracks|48.0 kHz|60 Min|15820.3 MB|0 MB",
                              "Mar 06, 2024  -  03:04 PM|||Damaged: the settings cannot be read|Unknown RAM|0 MB",
                              "Mar 05, 2024  -  03:04 PM|8 Tracks|44.1 kHz|10 Min|Unknown RAM|3 MB"));
}

TEST_F (Library, ACardOfAReelThatCannotBeOpenedSaysThatItIsDamagedInTheWordsOfTheRefusal)
{
    // Each claim spoils one attribute and leaves out the others, which by themselves do no harm.
    // The tests above take 24 tracks, so 25 is the first number too many; "nan" must be caught
    // too, although it compares false with any limit.
    for (const auto* claim : { "reelLength='1e12'", "numTracks='-5'", "reelLength='nan'", "sampleRate='1e12'",
                               "numTracks='25'", "reelLength='0'" })
    {
        ASSERT_THAT (writeTextFile (settingsFileIn (song), juce::String ("<PARAMETERS ") + claim + "/>"), Succeeded());
        const auto cards = buildReelInfoCards (library.getLibraryFolder());
        ASSERT_EQ (cards.size(), 1u);

        EXPECT_EQ (juce::StringArray (cards[0].lengthText, cards[0].tracksText, cards[0].rateText, cards[0].ramText)
                       .joinIntoString ("|"),
                   "Damaged: impossible length, sample rate or number of tracks|||Unknown RAM")
            << claim;
        EXPECT_EQ (session.loadReel (song).getErrorMessage(),
                   "'Song' has an impossible length, sample rate or number of tracks.")
            << claim;
    }
}
TEST_F (Library, ACardOfSettingsThatDeclareEntitiesSaysAtOnceThatTheReelIsDamaged)
{
    // 125 bytes that expand to a hundred characters, and to gigabytes with a few more levels.
    const juce::String levels[] = {
        R"(<!DOCTYPE PARAMETERS [ <!ENTITY a "aaaaaaaaaa"> <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"> ]>)",
        R"(<PARAMETERS numTracks="&b;"/>)",
    };

    // The second form puts a declaration and a comment in front, so looking for the DOCTYPE at the
    // very start of the file would not be enough.
    for (const auto& settings : { levels[0] + levels[1], "<?xml version='1.0'?><!-- x -->" + levels[0] + levels[1] })
    {
        ASSERT_THAT (writeTextFile (settingsFileIn (song), settings), Succeeded());
        // Shared with the lambda, which holds its own reference, so the result has somewhere to go
        // even if the call outlives this scope.
        const auto cards = std::make_shared<std::vector<ReelInfoCard>>();
        EXPECT_TRUE (endsWithin (std::chrono::seconds (2), [cards, folder = library.getLibraryFolder()]
                                 { *cards = buildReelInfoCards (folder); }));

        ASSERT_EQ (cards->size(), 1u);
        EXPECT_EQ (cards->front().lengthText + "|" + cards->front().tracksText, "Damaged: the settings cannot be read|")
            << settings;
        EXPECT_THAT (session.loadReel (song), Not (Succeeded()));
    }
}

TEST_F (Library, ACardIsReadAtOnceFromTheOpeningTagOfTheSettingsWhileAnybodyCopiesTheReelAndHoweverLongTheyRun)
{
    // Plug-in states may make the settings long; these only claim to be, with a gap that takes no disk space.
    const auto settings = settingsFileIn (song);
    ASSERT_THAT (writeTextFile (settings, "<PARAMETERS numTracks='12' sampleRate='48000' reelLength='300'>"),
                 Succeeded());
    // Lengthens the file to 200 MB with zero bytes after a tag that is never closed. A full parse
    // would be slow and would fail, so the card has to come from the opening tag.
    ASSERT_EQ (truncate (settings.getFullPathName().toRawUTF8(), 200 << 20), 0);

    // As another copy of the program does while it backs the reel up or duplicates it.
    std::atomic<bool> copying = false, done = false;
    std::thread copier (
        [&]
        {
            // Held until the thread ends. The flag is set after the lock is taken, so whoever sees
            // the flag knows that the reel is locked.
            const ReelFolderLock whole (song);
            copying = true;

            while (! done)
                std::this_thread::sleep_for (std::chrono::milliseconds (10));
        });

    // Without this wait the cards might be read before the lock is held, and the test would pass
    // without proving anything.
    while (! copying)
        std::this_thread::yield();

    const auto cards = std::make_shared<std::vector<ReelInfoCard>>();
    // EXPECT and not ASSERT: returning here would destroy a thread that has not been joined, which
    // ends the whole program. For the same reason the fatal check on the number of cards waits
    // until after the join.
    EXPECT_TRUE (endsWithin (std::chrono::seconds (2),
                             [cards, folder = library.getLibraryFolder()] { *cards = buildReelInfoCards (folder); }));
    // Has to come before the join, as the copier loops until it sees this.
    done = true;
    copier.join();

    ASSERT_EQ (cards->size(), 1u);
    EXPECT_EQ (cards->front().tracksText + " " + cards->front().lengthText, "12 Tracks 5 Min");
}

TEST_F (Library, AShelfReadsAgainOnlyTheReelsThatChanged)
{
    // One shelf serves the whole test, since what it remembers from one list to the next is what
    // is tested.
    ReelShelf shelf;
    const auto recovery = slotFolderOf (song, ReelSaveSlot::recovery);
    const auto settings = settingsFileIn (song);
    ASSERT_THAT (writeFile (recovery.getChildFile ("track_1.wav"), juce::MemoryBlock (1 << 20)), Succeeded());

    const auto card = [&] { return shelf.list (library.getLibraryFolder()).cards.at (0); };

    // Long enough ago that a change cannot share the times of the folders or the settings.
    const auto settle = [&]
    {
        for (const auto& file : { song, recovery, settings })
            ASSERT_TRUE (setModificationTime (file, juce::Time (2024, 2, 5, 15, 4)));
    };

    settle();
    EXPECT_EQ (card().sizeText, "1 MB");

    // Which changes the time of no folder, and so is not looked for.
    {
        // The stream opens an existing file at its end, so this makes the track 2 MB long while
        // the shelf goes on saying 1 MB.
        juce::FileOutputStream grown (recovery.getChildFile ("track_1.wav"));
        ASSERT_TRUE (grown.write (juce::MemoryBlock (1 << 20, true).getData(), 1 << 20));
    }

    EXPECT_EQ (card().sizeText, "1 MB");

    // Empties and refills the same file, so no folder's time moves and the settings' own time is
    // the one sign of the change.
    const auto rewriteSettings = [&]
    {
        juce::FileOutputStream stream (settings);
        stream.setPosition (0);
        ASSERT_TRUE (stream.truncate().wasOk());
        stream << "<PARAMETERS numTracks='12'/>";
    };

    // The steps build on each other. The first adds one byte, but makes the shelf measure the
    // folder again and so find the 2 MB from before. The last leaves just that one byte, which
    // shows as 0 MB.
    const std::vector<std::tuple<const char*, std::function<void()>, juce::String>> changes {
        { "a file added to a copy's folder",
          [&] { ASSERT_TRUE (recovery.getChildFile ("track_2.wav").replaceWithData ("x", 1)); }, "2 MB 2 Tracks" },
        { "the settings rewritten where they are", rewriteSettings, "2 MB 12 Tracks" },
        { "a file taken from a copy's folder",
          [&] { ASSERT_TRUE (recovery.getChildFile ("track_1.wav").deleteFile()); }, "0 MB 12 Tracks" },
    };

    for (const auto& [change, make, told] : changes)
    {
        make();
        // Asks for the card twice, so the answer right after the change and the repeated one have
        // to agree.
        EXPECT_EQ (card().sizeText + " " + card().tracksText, told) << change;
        settle();
    }

    // The last settle moved the times once more with the contents unchanged, and the card must
    // still say the same.
    EXPECT_EQ (card().sizeText + " " + card().tracksText, "0 MB 12 Tracks");
}
} // namespace
} // namespace corvan::test
