/*
 * Drives the tape room page as a user would, by its buttons, search field, list and dialogs,
 * against a library in a scratch folder. Listings and jobs end on later turns of the message loop,
 * so the tests run messages until a listing or job is over before they look at its result. What
 * the page asks of its owner is caught by two callbacks: one notes the reels to be opened, the
 * other gives the result of a save. Later tests bring in a second copy of the program, or hold up
 * a listing, to check what the page shows meanwhile.
 */
#include "appearance/widgets/ProgressJob.h"
#include "harness/FullDisk.h"
#include "harness/Messages.h"
#include "harness/OtherCopy.h"
#include "harness/PlantedJournal.h"
#include "harness/ScratchHome.h"
#include "harness/Views.h"
#include "platform/FileTimes.h"
#include "platform/FolderHold.h"
#include "support/Cancelling.h"
#include "support/XmlFiles.h"
#include "taperoom/NewReelDialog.h"
#include "taperoom/TapeRoomComponent.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace corvan::test
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// Each test starts with a library that holds one reel, 'Song', already listed on the page.
class TapeRoom : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (library.createNewReel ("Song", {}).wasOk());
        relist();
    }

    void TearDown() override
    {
        // A notice that a test did not expect, or forgot to answer, fails it here.
        EXPECT_EQ (openAlert(), nullptr);
        // Jobs are finished first, then the windows closed, then the messages that both left are
        // delivered, all while the page still exists to receive them.
        ProgressJob::finishAll();
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        runPendingMessages();
    }

    juce::ListBox& list() { return *descendantsOf<juce::ListBox> (page).front(); }

    /** As the editor has the page listed again, and until its cards have come. */
    void relist()
    {
        // This just starts the listing; the cards are there once isListing() is false again.
        page.buildReelInfoCards();
        waitForCards();
    }

    void waitForCards()
    {
        ASSERT_TRUE (runMessagesUntil ([this] { return ! page.isListing(); }));
    }

    void search (const juce::String& text)
    {
        descendantsOf<juce::TextEditor> (page).front()->setText (text);
        // Lets the page take in the new text before the caller looks at the list.
        runPendingMessages();
    }

    /** Presses a button of the page, types a name into its dialog, and confirms. */
    /** Renames 'Song' to 'Ballad' with a long save in it to check, so that the rename is under way for a while. */
    void startRenamingALongSave()
    {
        // Planted before the rename is asked for, as it is the checking of this save that keeps
        // the job busy.
        plantLongSave (library.folderOf ("Song"), 20, longSaveTrackBytes);
        list().selectRow (0);
        click (page, "RENAME");
        descendantsOf<juce::TextEditor> (*openAlert()).front()->setText ("Ballad");
        answerAlert ("Rename");
        ASSERT_TRUE (runMessagesUntil ([] { return ProgressJob::isAnyRunning(); }));
    }

    // Waits for the job and for the listing that follows. Where the name is refused there is no
    // job to wait for, and the notice is left open for dismissNotice().
    void enterName (const juce::String& button, const juce::String& name, const juce::String& confirm)
    {
        click (page, button);
        descendantsOf<juce::TextEditor> (*openAlert()).front()->setText (name);
        answerAlert (confirm);
        finishJob();
        waitForCards();
    }

    static void finishJob()
    {
        ASSERT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); }));
    }

    /** Returns the title of the notice. */
    static juce::String dismissNotice()
    {
        // Read before the answer, which takes the alert away. With no alert the title is empty, so
        // the caller's comparison fails instead of the test crashing.
        const auto title = openAlert() != nullptr ? openAlert()->getName() : juce::String();
        answerAlert ("OK");
        return title;
    }

    // Reads the library folder itself, not the page's cards, so it tells what is on disk whatever
    // the page is searching for or still listing.
    std::vector<juce::String> shelf() const
    {
        std::vector<juce::String> names;

        for (const auto& card : buildReelInfoCards (library.getLibraryFolder(), {}, ReelOrder::name))
            names.push_back (card.name);

        return names;
    }

    // The file name matters, as an archive that is opened or dropped gets its reel's name from it:
    // 'A.zip' becomes 'A'.
    juce::File archiveOfSong (const juce::String& fileName) const
    {
        EXPECT_TRUE (library.zipTapeFolder ("Song", scratchFile (fileName)).wasOk());
        return scratchFile (fileName);
    }

    // These three come before the page because it is built on the library and its callbacks use
    // the other two; members are destroyed in reverse order, so the page goes first.
    ReelLibrary library;
    std::vector<juce::File> opened;
    juce::Result saveResult = juce::Result::ok();

    // The second callback stands for the save that the page asks for before a backup; a test sets
    // saveResult to make it fail.
    TapeRoomComponent page { library, [this] (const juce::File& reel) { opened.push_back (reel); },
                             [this] (const juce::File&) { return saveResult; } };
};
} // namespace

TEST_F (TapeRoom, HoldsNoTextEditorWhileHiddenAndKeepsItsSearch)
{
    page.setVisible (true);
    search ("nothing like it");
    EXPECT_EQ (list().getModel()->getNumRows(), 0);

    page.setVisible (false);
    EXPECT_THAT (descendantsOf<juce::TextEditor> (page), IsEmpty());

    // Lists again while the text field does not exist: still no rows, so the search is kept apart
    // from the field.
    relist();
    EXPECT_EQ (list().getModel()->getNumRows(), 0);

    page.setVisible (true);
    EXPECT_EQ (descendantsOf<juce::TextEditor> (page).front()->getText(), "nothing like it");
    // Matches 'Song', as the search takes no notice of case.
    search ("so");
    EXPECT_EQ (list().getModel()->getNumRows(), 1);
}

TEST_F (TapeRoom, CreatesAndOpensAReelOfTheChosenFormat)
{
    // Would hide the new reel, whose name does not contain it.
    search ("song");
    click (page, "NEW TAPE");

    auto& dialog = *openAlert();
    const auto estimate = [&] { return descendantsOf<juce::Label> (dialog).back()->getText(); };
    EXPECT_EQ (estimate(), "EST. RAM: 807.5 MB   |   DISK: 403.7 MB");

    // A name of nothing but spaces counts as none, and the reel becomes 'Untitled Tape'.
    dialog.getTextEditor ("name")->setText ("  ");
    // Sent synchronously, so the estimate has changed by the time it is read below.
    dialog.getComboBoxComponent ("len")->setText ("30 Minutes", juce::sendNotificationSync);
    dialog.getComboBoxComponent ("tracks")->setText ("24 Tracks", juce::sendNotificationSync);
    // 24 tracks of 1800 s at 44100 samples make 1,905,120,000 samples: at 4 bytes each in memory
    // 7.10 GB, at 2 bytes on disk 3.55 GB, counting 1024 to the step.
    EXPECT_EQ (estimate(), "EST. RAM: 7.10 GB   |   DISK: 3.55 GB");
    answerAlert ("Create");

    ASSERT_THAT (opened, ElementsAre (library.folderOf ("Untitled Tape")));
    waitForCards();
    // Read back from the reel's settings file, so the choice is known to have reached the disk and
    // not just the dialog.
    const auto format = ReelFormat::from (*readXmlFile (settingsFileIn (opened[0])));
    EXPECT_EQ (std::tuple (format.numTracks, format.lengthSeconds, format.sampleRate),
               std::tuple (24, 1800.0, 44100.0));
    EXPECT_GE (list().getSelectedRow(), 0) << "the search that hid it is given up";
}

TEST_F (TapeRoom, TheDeviceLineLeadsToTheDeviceWindowAndBack)
{
    std::function<void()> onClosed;
    page.onShowAudioSetup = [&] (auto continuation) { onClosed = continuation; };

    click (page, "NEW TAPE");
    answerAlert ("");
    // The dialog has closed and handed over a continuation; nothing more happens until the device
    // window's owner runs it.
    ASSERT_TRUE (onClosed != nullptr);
    EXPECT_EQ (openAlert(), nullptr);

    // Plays the part of the device window closing, which must bring the dialog back.
    onClosed();
    EXPECT_EQ (openAlert()->getName(), "Create New Reel");
    answerAlert ("Cancel");
    EXPECT_THAT (shelf(), ElementsAre ("Song"));
}

TEST_F (TapeRoom, EveryDialogRefusesTakenReservedAndUnsafeNames)
{
    ASSERT_TRUE (library.createNewReel ("Other", {}).wasOk());
    // The folder exists, yet the name is refused below as not allowed, not as taken: the check for
    // reserved names goes first.
    ASSERT_TRUE (library.getLibraryFolder().getChildFile ("Untitled").createDirectory());
    // Leaves 'Song' as the one row, so that row 0 is the reel that is renamed and duplicated.
    search ("song");
    list().selectRow (0);

    for (const auto& [button, confirm] :
         { std::pair { "NEW TAPE", "Create" }, { "RENAME", "Rename" }, { "DUPLICATE", "Duplicate" } })
    {
        // The spaces around the name are dropped before it is compared, or it would pass as a new
        // one.
        enterName (button, " Other ", confirm);
        EXPECT_EQ (dismissNotice(), "Name Taken");

        for (const auto* name : { "Untitled", "Song (Recovered)", "../Out", "~" })
        {
            enterName (button, name, confirm);
            EXPECT_EQ (dismissNotice(), "Name Not Allowed") << name;
        }
    }

    // Differs from 'Other' in case alone, which is not enough to make a second reel.
    enterName ("NEW TAPE", "OTHER", "Create");
    EXPECT_EQ (dismissNotice(), "Name Taken");

    EXPECT_THAT (shelf(), ElementsAre ("Other", "Song"));
    EXPECT_THAT (opened, IsEmpty());
}

TEST_F (TapeRoom, RenamesDuplicatesAndDeletesTheSelectedReel)
{
    const auto& load = controlNamed<juce::Button> (page, "LOAD TAPE");
    EXPECT_FALSE (load.isVisible());

    list().selectRow (0);
    EXPECT_TRUE (load.isVisible());

    enterName ("RENAME", "Ballad", "Rename");
    // Nothing is selected again here: the selection has followed the reel to its new name.
    enterName ("DUPLICATE", "Ballad Copy", "Duplicate");
    EXPECT_THAT (shelf(), ElementsAre ("Ballad", "Ballad Copy"));

    search ("copy");
    list().selectRow (0);
    click (page, "DELETE TAPE");
    // Component declares this call public, and as it is virtual the alert's own version runs, as
    // when a user closes the window without an answer.
    static_cast<juce::Component*> (openAlert())->userTriedToCloseWindow();
    runPendingMessages();
    EXPECT_EQ (shelf().size(), 2u) << "a dismissed question cancels";

    click (page, "DELETE TAPE");
    answerAlert ("Delete Forever");
    EXPECT_THAT (shelf(), ElementsAre ("Ballad"));

    // The selection goes with its reel's card, once the listing that the delete asked for has come.
    waitForCards();
    EXPECT_FALSE (load.isVisible());
}

// While the rename runs, no folder has the name 'Ballad' yet, so a look at the disk alone would
// find it free.
TEST_F (TapeRoom, RefusesInWordsANewTapeUnderTheNameThatARenameUnderWayGoesTo)
{
    // Imported, a backup of that name would take it too.
    const auto backup = archiveOfSong ("Ballad.reel");
    ASSERT_NO_FATAL_FAILURE (startRenamingALongSave());
    ASSERT_EQ (openAlert(), nullptr) << "the rename's window shows only after a second";

    click (page, "NEW TAPE");
    descendantsOf<juce::TextEditor> (*openAlert()).front()->setText ("Ballad");
    answerAlert ("Create");
    runPendingMessages();

    // The notice's wording is kept in this property of the alert, apart from its title.
    const auto words = openAlert() != nullptr ? openAlert()->getProperties()["bodyText"].toString() : "";
    EXPECT_TRUE (words.contains ("is still under way")) << "told: " << words;

    if (openAlert() != nullptr)
        answerAlert ("OK");

    page.openTapeFile (backup);
    runPendingMessages();
    ASSERT_NE (openAlert(), nullptr);
    EXPECT_TRUE (openAlert()->getProperties()["bodyText"].toString().contains ("is still under way"))
        << "told: " << openAlert()->getProperties()["bodyText"].toString();
    EXPECT_EQ (dismissNotice(), "Import Failed");

    // Neither the new tape nor the import may have left a folder under the name that the rename is
    // heading for.
    EXPECT_FALSE (library.folderOf ("Ballad").exists());
    EXPECT_THAT (opened, IsEmpty());

    // The window comes late by design, so its title is waited for before Cancel is pressed.
    ASSERT_TRUE (
        runMessagesUntil ([] { return openAlert() != nullptr && openAlert()->getName() == "Renaming Tape..."; }));
    answerAlert ("Cancel");
    finishJob();

    // Clears whatever the cancel has to say, as TearDown() fails on an alert that is left open.
    // What a cancel says is checked in the next test.
    while (openAlert() != nullptr)
        answerAlert ("OK");
}

TEST_F (TapeRoom, RefusesInWordsEveryActionOnAReelThatAJobUsesAndTellsItsCancelOnce)
{
    // Long to check, so that the rename's job is still under way, its window not shown yet, when the others are asked.
    ASSERT_NO_FATAL_FAILURE (startRenamingALongSave());

    // A null 'typed' means that the dialog asks for no name, and a null 'confirm' that the button
    // acts without a dialog.
    struct Action
    {
        const char *button, *typed, *confirm, *refusal;
    };

    for (const auto& [button, typed, confirm, refusal] :
         { Action { "DELETE TAPE", nullptr, "Delete Forever", "Tape Not Deleted" },
           Action { "DUPLICATE", "Song Copy", "Duplicate", "Tape Not Duplicated" },
           Action { "RENAME", "Other", "Rename", "Tape Not Renamed" },
           Action { "BACKUP ZIP", nullptr, nullptr, "Backup Failed" } })
    {
        SCOPED_TRACE (button);
        ASSERT_EQ (openAlert(), nullptr) << "the rename's window shows only after a second";
        click (page, button);

        if (typed != nullptr)
            descendantsOf<juce::TextEditor> (*openAlert()).front()->setText (typed);

        if (confirm != nullptr)
            answerAlert (confirm);

        // The refusal may come by way of the message loop, so the loop is run before the notice is
        // looked for.
        runPendingMessages();
        ASSERT_NE (openAlert(), nullptr);
        EXPECT_TRUE (openAlert()->getProperties()["bodyText"].toString().contains ("'Song' was not "))
            << openAlert()->getProperties()["bodyText"].toString();
        // The notice is put away within the round, so that the next one starts with no alert open.
        EXPECT_EQ (dismissNotice(), refusal);
    }

    EXPECT_TRUE (library.folderOf ("Song").isDirectory());
    EXPECT_FALSE (library.folderOf ("Song Copy").exists());

    // With the refusals dismissed, the next alert to appear is the rename's own window.
    ASSERT_TRUE (runMessagesUntil ([] { return openAlert() != nullptr; }));
    answerAlert ("Cancel");
    finishJob();

    ASSERT_NE (openAlert(), nullptr);
    EXPECT_EQ (openAlert()->getProperties()["bodyText"].toString(),
               "Renaming 'Song' was cancelled, and 'Song' was left as it was.");
    EXPECT_EQ (dismissNotice(), cancelledTitle);
    // Gives a second notice, if one were on its way, the chance to show itself.
    runPendingMessages();
    EXPECT_EQ (openAlert(), nullptr) << "a cancel is told once";
    EXPECT_THAT (shelf(), ElementsAre ("Song"));
}

TEST_F (TapeRoom, SaysSoWhenACopyOrTheSaveBeforeABackupFails)
{
    list().selectRow (0);

    {
        // The disk is full just within this block, so the notice and the shelf are checked with
        // room on it again.
        const FullDisk disk;
        enterName ("DUPLICATE", "Song Copy", "Duplicate");
    }

    EXPECT_EQ (dismissNotice(), "Tape Not Duplicated");
    EXPECT_THAT (shelf(), ElementsAre ("Song"));

    // This time the failure comes from the page's save callback and not from the disk.
    saveResult = juce::Result::fail ("The disk is full.");
    click (page, "BACKUP ZIP");
    EXPECT_EQ (dismissNotice(), "Backup Failed");
}

TEST_F (TapeRoom, OpensFoldersPointersAndArchives)
{
    // A reel outside the library, which is to be opened where it lies and not copied in.
    const auto outside = scratchFile ("Take 3");
    ASSERT_TRUE (library.folderOf ("Song").copyDirectoryTo (outside));
    ASSERT_TRUE (writePointerFile (outside, "Take 3").wasOk());
    // A pointer file in a folder without any reel data, for the last check.
    ASSERT_TRUE (writePointerFile (scratchFile ("Mail"), "Lost").wasOk());

    // Five are opened but four reels come of them: the folder, then its pointer file, both lead to
    // 'Take 3', the archive is shelved as 'Song (2)' because 'Song' is taken, and 'Mail' gives
    // none.
    for (const auto& file : { library.folderOf ("Song").getChildFile ("Song.reel"), outside,
                              outside.getChildFile ("Take 3.reel"), archiveOfSong ("Song.zip"), scratchFile ("Mail") })
    {
        page.openTapeFile (file);
        finishJob();
    }

    // Opens nothing, as a reel is selected by its exact name, case included.
    page.selectReel ("song");
    page.selectReel ("Song");

    EXPECT_THAT (opened, ElementsAre (library.folderOf ("Song"), outside, outside, library.folderOf ("Song (2)"),
                                      library.folderOf ("Song")));

    page.openTapeFile (scratchFile ("Mail/Lost.reel"));
    EXPECT_EQ (dismissNotice(), "Missing Audio");
}

TEST_F (TapeRoom, ShelvesDroppedArchivesWithoutOpeningThemAndReportsABadOne)
{
    const auto hostile = scratchFile ("Hostile.zip");
    juce::ZipFile::Builder builder;
    // The entry's path climbs out of the folder that it would be unpacked into, so the import must
    // refuse the archive.
    builder.addFile (archiveOfSong ("A.zip"), 0, "../escape");

    {
        // The block closes the stream, so the whole archive is on disk before it is dropped.
        juce::FileOutputStream stream (hostile);
        ASSERT_TRUE (builder.writeToStream (stream, nullptr));
    }

    // The bad archive stands between two good ones, to show that the import goes on after it; the
    // ending in capitals must count as well.
    const juce::StringArray paths { scratchFile ("A.zip").getFullPathName(), hostile.getFullPathName(),
                                    archiveOfSong ("B.REEL").getFullPathName(), "/take.wav" };

    EXPECT_FALSE (page.isInterestedInFileDrag ({ paths[3] }));
    // One archive among the dragged files is enough for the drag to be taken, even with a sound
    // file beside it.
    ASSERT_TRUE (page.isInterestedInFileDrag (paths));

    page.filesDropped (paths, 0, 0);
    finishJob();

    EXPECT_EQ (dismissNotice(), "Import Failed");
    EXPECT_THAT (shelf(), ElementsAre ("A", "B", "Song"));
    EXPECT_THAT (opened, IsEmpty());
}

TEST_F (TapeRoom, TellsWithinSecondsWhenAnotherCopyOpensLeavesOrLosesAReel)
{
    // Asks the page for its cards each time, as a listing may have put new ones in place of the
    // old.
    const auto heldText = [this] { return page.getCards().at (0).heldText; };
    const auto tellsWithin2s = [&] (const juce::String& expected)
    { return runMessagesUntil ([&] { return heldText() == expected; }, std::chrono::seconds (2)); };

    page.setVisible (true);

    // A copy that is killed cannot tidy up after itself, so its hold has to be seen to end without
    // its help.
    for (const auto killed : { false, true })
    {
        SCOPED_TRACE (killed ? "killed" : "quit");
        OtherCopy other (library.folderOf ("Song"));
        ASSERT_TRUE (other.isHolding());
        EXPECT_TRUE (tellsWithin2s ("'Song' is open in another copy of Corvan."));

        killed ? other.kill() : other.quit();
        EXPECT_TRUE (tellsWithin2s ("")) << heldText();
    }
}

TEST_F (TapeRoom, ACardComesBackToWhatTheWatchSeesAfterAListingOfItsOwnSawAHoldThatHasGone)
{
    const auto heldText = [this] { return page.getCards().at (0).heldText; };
    page.setVisible (true);
    // The condition is never true, so this simply runs messages for 300 ms, time for the watch to
    // look once and find the reel free.
    std::ignore = runMessagesUntil ([] { return false; }, std::chrono::milliseconds (300));
    page.setVisible (false);

    {
        // Taken and let go between two looks of the watch, and seen only by the page's own listing.
        OtherCopy other (library.folderOf ("Song"));
        ASSERT_TRUE (other.isHolding());
        page.buildReelInfoCards();
        ASSERT_TRUE (runMessagesUntil ([&] { return heldText().isNotEmpty(); }, std::chrono::seconds (2)));
        other.quit();
    }

    // The watch found the reel free before and finds it free again. If it told the page just of
    // changes, the card would go on saying that the reel is held.
    page.setVisible (true);
    EXPECT_TRUE (runMessagesUntil ([&] { return heldText().isEmpty(); }, std::chrono::seconds (2))) << heldText();
}

TEST_F (TapeRoom, TheSelectionStaysOnItsReelWhenAnotherCopyAddsOneAtTheTop)
{
    // An old time puts 'Song' below the reel made next, whatever the resolution of the file
    // system's clock.
    ASSERT_TRUE (setModificationTime (library.folderOf ("Song"), juce::Time (2024, 2, 5, 15, 4)));
    relist();
    list().selectRow (0);

    // As another copy of the program that shares the library makes it; the tape room is listed again as it shows.
    ASSERT_TRUE (ReelLibrary().createNewReel ("Newer", {}).wasOk());
    relist();
    ASSERT_EQ (page.getCards().at (0).name, "Newer");

    // The letter is in both 'Newer' and 'Song', so both rows stay and 'Song' is in row 1, though
    // it was selected in row 0.
    search ("n");
    EXPECT_EQ (list().getSelectedRow(), 1);
    click (page, "DELETE TAPE");
    // The question names the reel that would go, which proves more than the row number does.
    EXPECT_EQ (openAlert()->getProperties()["bodyText"].toString().upToFirstOccurrenceOf ("?", true, false),
               "Are you absolutely sure you want to delete 'Song'?");
    answerAlert ("Cancel");

    search ("x");
    EXPECT_EQ (list().getSelectedRow(), -1) << "a reel that is not listed is not selected";
}

TEST_F (TapeRoom, NeverWaitsForAListingUnderWayAndSelectsTheReelItAwaitsWhenItsCardsCome)
{
    // The watch's listing is held up at the first reel it asks about, for 3 s unless it is let go earlier.
    static std::atomic<bool> isHeldUp, isLetGo;
    // Static variables outlive the test, so a repeated run would otherwise find them set.
    isHeldUp = false;
    isLetGo = false;
    FolderHold::failureForTests = [] (const char*)
    {
        // Holds up just the threads in the background. The page's own calls on the message thread
        // go through, or the test would block itself.
        if (! juce::MessageManager::existsAndIsCurrentThread())
            for (isHeldUp = true; ! isLetGo;)
                std::this_thread::sleep_for (std::chrono::milliseconds (1));

        return 0;
    };

    // Ends the hold after about 3 s in any case, so a page that does wait fails the time check
    // below instead of hanging. On destruction the thread is asked to stop and joined, and lets go
    // at once.
    const std::jthread letGoLater (
        [&] (std::stop_token stop)
        {
            for (int waitedMs = 0; waitedMs < 3000 && ! stop.stop_requested(); ++waitedMs)
                std::this_thread::sleep_for (std::chrono::milliseconds (1));

            isLetGo = true;
        });

    // Declared after the thread, so it goes first: the hook is removed before the thread is
    // joined.
    const juce::ScopeGuard reset { [] { FolderHold::failureForTests = nullptr; } };

    // Made behind the page's back and before it is shown, so it has no card until the held listing
    // ends.
    ASSERT_TRUE (library.createNewReel ("Ballad", {}).wasOk());
    page.setVisible (true);

    // Waits without running messages, which is enough because the listing runs on another thread.
    while (! isHeldUp)
        std::this_thread::sleep_for (std::chrono::milliseconds (1));

    const auto start = std::chrono::steady_clock::now();
    page.selectReel ("Ballad");
    // Far below the 3 s hold, so a page that waited for the listing could not pass.
    EXPECT_LT (std::chrono::steady_clock::now() - start, std::chrono::seconds (1));

    EXPECT_THAT (opened, ElementsAre (library.folderOf ("Ballad")));
    // Shows that the reel was opened while the listing was still held up, not after it had ended.
    EXPECT_TRUE (page.isListing());

    isLetGo = true;
    waitForCards();
    ASSERT_EQ (page.getCards().size(), 2u);
    // Without a selection the row is -1, which as an unsigned index would be out of range below.
    ASSERT_GE (list().getSelectedRow(), 0);
    EXPECT_EQ (page.getCards().at ((std::size_t) list().getSelectedRow()).name, "Ballad");
}
} // namespace corvan::test
