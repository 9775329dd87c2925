/*
 * Drives the whole program from outside, as its user would, with window titles, key presses,
 * clicks and menu choices, and judges it by exit codes, by the files it leaves and by the sound it
 * plays. A test first plants reels or leftovers on disk through the fixture's library, then
 * launches one or more copies of the program against them. Input is sent once the expected title
 * is up, since the program runs at its own pace. A title ending in an asterisk means unsaved
 * changes, so the tests read edits and saves from it.
 */
#include "harness/KilledRun.h"
#include "harness/PlantedJournal.h"
#include "harness/ScratchHome.h"
#include "harness/Signals.h"
#include "journeys/Program.h"
#include "platform/FolderHold.h"
#include "platform/FolderLock.h"
#include "platform/UserFolders.h"
#include "reels/ReelLibrary.h"
#include "support/AtomicFile.h"
#include "support/Cancelling.h"
#include "support/NotedDrafts.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace corvan::test
{
namespace
{
// Item numbers for chooseFromMenu: the first is for the file menu as it stands with no reel open,
// the second for the transport menu.
constexpr int quitWithoutReel = 2, reverseTape = 10;

class Journey : public testing::Test
{
protected:
    // The pointer lies inside the reel's own folder and bears the reel's name. Its path is what a
    // launch is given to open the reel.
    juce::File pointerOf (const juce::String& name) const
    {
        return library.folderOf (name).getChildFile (name + pointerExtension);
    }

    // Works on the disk alone, with no program running. It returns a value, so it can use EXPECT
    // but not ASSERT: a failed creation is reported and the test goes on.
    juce::File makeReel (const juce::String& name) const
    {
        EXPECT_TRUE (library.createNewReel (name, { 8, 48000.0, 300.0 }));
        return pointerOf (name);
    }

    /** The change that these journeys make to a reel. */
    static void reverse (Program& program, const juce::String& title)
    {
        // The menu item is a toggle, so calling this on a reel that was saved reversed turns it
        // forward again. The wait for the asterisk makes sure that the change has been taken
        // before the caller goes on.
        program.expectWindow (title);
        program.chooseFromMenu (Menu::transport, { reverseTape });
        program.expectWindow (title + "*");
    }

    // Looks at the settings on disk, not at the running program, so a caller must know that the
    // save is over. A file that cannot be read, or that lacks the parameter, counts as not
    // reversed.
    bool isSavedReversed (const juce::String& name) const
    {
        const auto settings = readXmlFile (settingsFileIn (library.folderOf (name)));
        const auto* parameter = settings != nullptr ? settings->getChildByAttribute ("id", "REVERSE") : nullptr;
        // The switch is stored as a number: 1.0 reads as on and 0.0 as off.
        return parameter != nullptr && parameter->getDoubleAttribute ("value") > 0.5;
    }

    const ReelLibrary library;
};

TEST_F (Journey, FirstStartInstallsItsContentWithJackAndWithNoDevice)
{
    for (const auto audio : { Audio::jack, Audio::none })
    {
        // Without this the second round would find the settings and the demo that the first one
        // installed, and would no longer be a first start.
        ASSERT_TRUE (settingsFolder().deleteRecursively() && library.folderOf ("Demo").deleteRecursively());

        Program program ({}, audio);
        program.expectWindow ("QVZ Corvan");
        waitUntil ("the demo reel", [&] { return isReelFolder (library.folderOf ("Demo")); });

        // jack_lsp lists the ports that JACK knows, so the port has to be there in the JACK round
        // and has to be missing in the other.
        EXPECT_EQ (runTool ("jack_lsp", {}).contains (":out_1"), audio == Audio::jack);

        // session.lock exists while the program runs and is gone after a normal quit, so it is
        // looked for before the quit here and once more after it.
        for (const auto* name : { "shortcuts.xml", "modern_theme.xml", "session.lock", "Skins" })
            EXPECT_TRUE (settingsFolder().getChildFile (name).exists()) << name;

        program.chooseFromMenu (Menu::file, { quitWithoutReel });
        EXPECT_EQ (program.waitForExit(), 0);
        EXPECT_FALSE (settingsFolder().getChildFile ("session.lock").exists());
    }
}

TEST_F (Journey, TheTapeRoomShowsWithinSecondsWhateverAReelHolds)
{
    makeReel ("Song");
    // The program is launched without a reel, so this journal can hold up the window just by what
    // the start itself does with the library.
    plantStallingJournal (library.folderOf ("Song"), 10);

    // Taken before the launch, so that the five seconds include starting the process.
    const auto start = std::chrono::steady_clock::now();
    Program program;
    program.expectWindow ("QVZ Corvan");
    EXPECT_LT (std::chrono::steady_clock::now() - start, 5s);
}

TEST_F (Journey, AStartRemovesTheDraftsThatAKilledRunLeftButNoneThatAnotherCopyIsWriting)
{
    makeReel ("Song");
    const auto backups = scratchFile ("Backups");
    ASSERT_TRUE (backups.createDirectory());
    // Both drafts are for the same backup file, and the test needs their names to differ: one has
    // to vanish while the other stays.
    const auto backupDraft = [&] { return unfinishedNameBeside (backups.getChildFile ("Song.reel")); };
    const auto killedBackup = backupDraft(), liveBackup = backupDraft();
    const auto killedCopy = unfinishedNameBeside (library.folderOf ("Song Copy"));
    const auto liveCopy = unfinishedNameBeside (library.folderOf ("Other"));

    // As a backup and a duplicate leave them when they are killed.
    ASSERT_TRUE (doAndBeKilled (
        [&]
        {
            // Nothing deletes the objects made with new, so no destructor removes the note, the
            // draft or the lock before the kill.
            new NotedDraft (ReelLibrary::draftNotesFolder(), killedBackup);
            (new NewFileStream (killedBackup))->write ("PK", 2);
            std::ignore = killedCopy.createDirectory();
            new FolderLock (killedCopy);
        }));

    // The same kinds of draft as above, but their owner is alive: this process keeps the note, the
    // stream and the lock until the test ends, after the program has quit.
    const NotedDraft liveNote (ReelLibrary::draftNotesFolder(), liveBackup);
    NewFileStream liveStream (liveBackup);
    ASSERT_TRUE (liveCopy.createDirectory());
    const FolderLock making (liveCopy);

    Program program;
    program.expectWindow ("QVZ Corvan");
    // The live drafts are checked after this wait, because before the clearing has run they would
    // be there in any case.
    waitUntil ("the killed run's drafts to go", [&] { return ! killedBackup.exists() && ! killedCopy.exists(); });
    EXPECT_TRUE (liveBackup.existsAsFile());
    EXPECT_TRUE (liveCopy.isDirectory());

    program.closeWindow();
    EXPECT_EQ (program.waitForExit(), 0);
}

TEST_F (Journey, AnOpenThatChecksALongSaveShowsItsProgressAndIsToldAsACancelWhenCancelled)
{
    const auto song = makeReel ("Song").getParentDirectory();
    const auto settings = settingsFileIn (song).loadFileAsString();
    plantLongSave (song, 20, longSaveTrackBytes);

    {
        // This copy's lifetime ends with the block, before the settings are compared and before
        // the next launch, which could otherwise hand its reel over to it.
        Program program (pointerOf ("Song"));
        program.expectWindow ("Checking Reel...");
        program.press ({ "Escape" });
        program.expectWindow (cancelledTitle);
    }

    EXPECT_EQ (settingsFileIn (song).loadFileAsString(), settings);

    // One that no save could have written is refused at once, and the reel opens as it was.
    const auto other = makeReel ("Other").getParentDirectory();
    const auto otherSettings = settingsFileIn (other).loadFileAsString();
    plantJournalOntoSettings (other, 800, juce::int64 { 100 } << 20);

    Program program (pointerOf ("Other"));
    program.expectWindow ("QVZ Corvan - Other");
    // The journal was aimed at the settings, so unchanged text shows that nothing of it was
    // applied.
    EXPECT_EQ (settingsFileIn (other).loadFileAsString(), otherSettings);
}

TEST_F (Journey, ANewReelIsSavedOnQuittingAndOpensAgain)
{
    constexpr juce::Point newTapeButton (160, 120);

    Program first;
    first.expectWindow ("QVZ Corvan");
    first.click (newTapeButton);
    first.expectWindow ("Create New Reel");
    first.type ("Night Song");
    first.press ({ "Return" });
    reverse (first, "QVZ Corvan - Night Song");

    first.closeWindow();
    first.expectWindow ("Save Changes?");
    // This goes to the question, not to the main window. Closing it unanswered has to call off the
    // quit and leave the reel open and unsaved, as the asterisk below confirms.
    first.closeWindow();
    first.waitUntilGone ("Save Changes?");

    first.expectWindow ("QVZ Corvan - Night Song*");
    first.closeWindow();
    first.answer ("Save Changes?", 0);
    EXPECT_EQ (first.waitForExit(), 0);
    EXPECT_TRUE (isSavedReversed ("Night Song"));

    // The first run saved the reel reversed, so here the toggle goes from on to off, and the save
    // has to replace a stored value instead of finding it there already.
    Program second (pointerOf ("Night Song"));
    reverse (second, "QVZ Corvan - Night Song");
    second.press ({ "ctrl+s" });
    // The title loses its asterisk when the save is done; reading the file sooner could find the
    // old value.
    second.expectWindow ("QVZ Corvan - Night Song");
    EXPECT_FALSE (isSavedReversed ("Night Song"));
}

TEST_F (Journey, TheDemoPlaysAtTheSpaceBar)
{
    constexpr juce::Point firstReel (100, 270);
    Program program;

    // The list is empty until the demo has been unpacked.
    const auto opensDemo = [&]
    {
        // Every poll selects the first row and presses Return anew, so an attempt that came too
        // early is simply repeated.
        program.click (firstReel);
        program.press ({ "Return" });
        return program.hasWindow ("QVZ Corvan - Demo");
    };

    program.expectWindow ("QVZ Corvan");
    waitUntil ("the demo reel", opensDemo);
    // Silence before the key is pressed shows that the music heard later comes from the space bar.
    // The limits lie far apart, 0.001 being -60 dB and 0.03 about -30 dB, so noise cannot pass for
    // music.
    EXPECT_LT (rmsOf (program.listen (1)), 0.001);

    program.press ({ "space" });
    waitUntil ("music", [&] { return rmsOf (program.listen (1)) > 0.03; });

    program.press ({ "space" });
    waitUntil ("silence", [&] { return rmsOf (program.listen (1)) < 0.001; });
    EXPECT_TRUE (program.hasWindow ("QVZ Corvan - Demo"));
}

TEST_F (Journey, WorkIsRecoveredAfterTheProgramIsKilled)
{
    Program killed (makeReel ("Song"));
    reverse (killed, "QVZ Corvan - Song");
    // The program writes this copy on its own time, without any input, hence the long limit.
    // Killed sooner, it would leave nothing to recover.
    waitUntil (
        "the recovery copy", [&] { return hasNewerRecovery (library.folderOf ("Song")); }, 180s);
    killed.kill();

    Program program (pointerOf ("Song"));
    program.answer ("Crash Recovery", 0);
    program.expectWindow ("QVZ Corvan - Song (Recovered)");
    // Saving recovered work asks first. Button 0 writes it to the reel itself, after which the
    // title is the plain one and no recovery copy is newer than the save.
    program.press ({ "ctrl+s" });
    program.answer ("Save Recovered Reel", 0);
    program.expectWindow ("QVZ Corvan - Song");

    EXPECT_TRUE (isSavedReversed ("Song"));
    EXPECT_FALSE (hasNewerRecovery (library.folderOf ("Song")));
}

TEST_F (Journey, ASecondLaunchHandsItsReelOverAndUnsavedWorkIsAskedAbout)
{
    Program program (makeReel ("First"), Audio::none);
    reverse (program, "QVZ Corvan - First");

    // The second launch finds a copy running, passes its reel on and exits with 0 by itself, so
    // everything that follows happens in the first program.
    EXPECT_EQ (Program (makeReel ("Second")).waitForExit(), 0);
    // Buttons count from 0, so this is the second one. It leads on to the question about the
    // unsaved reel, which is asked apart from this one.
    program.answer ("Open Reel", 1);
    program.answer ("Discard Changes?", 0);
    program.expectWindow ("QVZ Corvan - Second");

    EXPECT_FALSE (isSavedReversed ("First"));
}

TEST_F (Journey, AReelOpenInOneCopyIsRefusedByAnotherUntilTheFirstHasQuitOrBeenKilled)
{
    // A second account, whose library is the same folder.
    const auto otherHome = scratchFile ("Other Home");
    // With a home of its own the other account does not hand its reel to the first copy, yet this
    // file leads it to the same reel folder.
    ASSERT_TRUE (writeTextFile (otherHome.getChildFile (".config/QVZ/Corvan/library_path.txt"),
                                library.getLibraryFolder().getFullPathName()));
    const auto duo = makeReel ("Duo");

    Program first (duo);
    first.expectWindow ("QVZ Corvan - Duo");

    Program second (duo, Audio::none, otherHome);
    // A refused reel does not end the program: it stays open without one, ready for the hand-over
    // further down.
    second.answer ("Open Failed", 0);
    second.expectWindow ("QVZ Corvan");

    first.closeWindow();
    EXPECT_EQ (first.waitForExit(), 0);

    // A later launch of the same account hands its reel to the copy that runs.
    EXPECT_EQ (Program (duo, Audio::none, otherHome).waitForExit(), 0);
    second.expectWindow ("QVZ Corvan - Duo");

    Program third (duo);
    third.answer ("Open Failed", 0);
    // A killed program cannot let go of anything itself, so the hold has to end with its process
    // for the third copy to get the reel.
    second.kill();

    EXPECT_EQ (Program (duo).waitForExit(), 0);
    third.expectWindow ("QVZ Corvan - Duo");
}

/** One thing that becomes of a held reel's folder, each a case of its own, so that one that this machine cannot try
    is skipped and says why.
*/
class HeldFolderJourney : public Journey, public testing::WithParamInterface<const char*>
{
};

TEST_P (HeldFolderJourney, AReelStaysRefusedByAnotherCopyWhateverBecomesOfTheFilesAndModesOfItsFolder)
{
    const auto otherHome = scratchFile ("Other Home");
    ASSERT_TRUE (writeTextFile (otherHome.getChildFile (".config/QVZ/Corvan/library_path.txt"),
                                library.getLibraryFolder().getFullPathName()));
    const auto duo = makeReel ("Duo");
    const auto folderPath = library.folderOf ("Duo").getFullPathName().toStdString();
    // Points into folderPath, which has to stay alive and unchanged as long as the lambdas below
    // use it.
    const auto* folder = folderPath.c_str();
    const auto formerFile = library.folderOf ("Duo").getChildFile (FolderHold::formerFileName);
    const auto shell = [] (const juce::String& command) { return std::system (command.toRawUTF8()) == 0; };
    const auto immutable = [&] (bool is)
    { return shell (juce::String ("chattr ") + (is ? "+i '" : "-i '") + folder + "' 2>/dev/null"); };
    // Empty if file modes can be obeyed on this machine, otherwise the reason why not, which the
    // readOnly case then gives for being skipped.
    const auto whyNoModes = Program::whyFileModesCannotBeObeyed();

    // lose changes the folder and returns an empty text, or the reason why it could not. mend
    // undoes the change, and modes is how the second copy is to be launched.
    struct Loss
    {
        std::function<juce::String()> lose;
        std::function<void()> mend;
        FileModes modes = FileModes::asTheAccountMay;
    };

    const auto whyNot = [] (bool done, const char* why) { return done ? juce::String() : juce::String (why); };
    // With a reason already at hand, lose is not run and the folder stays untouched.
    const auto unless = [] (const juce::String& why, const std::function<juce::String()>& lose)
    { return why.isNotEmpty() ? why : lose(); };

    const std::map<juce::String, Loss> losses {
        { "formerHoldFile",
          { [&] { return whyNot (formerFile.create() && formerFile.deleteFile(), "it could not be made"); }, [] {} } },
        { "immutable",
          { [&] { return whyNot (immutable (true), "chattr cannot make a folder immutable here"); },
            [&] { immutable (false); } } },
        { "readOnly",
          { [&] { return unless (whyNoModes, [&] { return whyNot (chmod (folder, 0555) == 0, "chmod failed"); }); },
            [&] { chmod (folder, 0755); }, FileModes::obeyed } },
    };
    // at throws for an unknown key, so the names given to INSTANTIATE_TEST_SUITE_P have to match
    // the map's.
    const auto& [lose, mend, modes] = losses.at (GetParam());

    Program first (duo);
    // The first copy must have the reel open before its folder is changed, or there would be no
    // hold to test.
    first.expectWindow ("QVZ Corvan - Duo");

    if (const auto why = lose(); why.isNotEmpty())
        GTEST_SKIP() << "The reel's folder is not tried " << GetParam() << ": " << why << ".";

    {
        // Mended however the second copy fares, so that the reel and its folder can be saved and removed.
        struct Mending
        {
            // The second program is declared after this object and so is destroyed first: the
            // folder is mended when that copy is gone.
            ~Mending() { mend(); }
            const std::function<void()>& mend;
        } const mending { mend };

        Program second (duo, Audio::none, otherHome, modes);
        second.answer ("Open Failed", 0);
        second.expectWindow ("QVZ Corvan");
        second.closeWindow();
        EXPECT_EQ (second.waitForExit(), 0);
    }

    reverse (first, "QVZ Corvan - Duo");
    first.press ({ "ctrl+s" });
    first.expectWindow ("QVZ Corvan - Duo");
    EXPECT_TRUE (isSavedReversed ("Duo"));
}

// The parameter becomes part of the test's name, where gtest takes letters, digits and
// underscores, so new cases need such names too.
INSTANTIATE_TEST_SUITE_P (Journey, HeldFolderJourney, testing::Values ("formerHoldFile", "immutable", "readOnly"),
                          [] (const auto& info) { return std::string (info.param); });

TEST_F (Journey, ASaveThatFailsKeepsTheProgramAndTheWork)
{
    const auto folder = library.folderOf ("Song");

    Program program (makeReel ("Song"));
    reverse (program, "QVZ Corvan - Song");
    // create makes a plain file where the folder was, so the save finds no folder to write into
    // and cannot make one.
    ASSERT_TRUE (folder.deleteRecursively() && folder.create());

    program.closeWindow();
    program.answer ("Save Changes?", 0);
    program.answer ("Save Failed", 0);
    program.expectWindow ("QVZ Corvan - Song*");

    // With the file gone the path is free again, and the second attempt has to build the reel's
    // folder anew from what the program still holds.
    ASSERT_TRUE (folder.deleteFile());
    program.closeWindow();
    program.answer ("Save Changes?", 0);
    EXPECT_EQ (program.waitForExit(), 0);
    EXPECT_TRUE (isSavedReversed ("Song"));
}
} // namespace
} // namespace corvan::test
