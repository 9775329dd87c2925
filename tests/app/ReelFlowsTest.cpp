/*
 * Walks through opening, saving, ejecting, recovering and importing reels and through quitting,
 * from the command to the last alert, and checks the window title, the tape and the files after
 * each. The tests start with the reel "Song" open; an asterisk in the title marks unsaved changes.
 * Checking and reading a reel runs as a ProgressJob beside the message loop, so a test has to run
 * messages before it can see the outcome, and several tests act while the job is still at work.
 * The files in the library are shared by all steps of a test, so the order of saves and loads
 * decides what each reel holds.
 */
#include "app/Studio.h"
#include "app/shell/CommandLine.h"
#include "app/shell/MainAppMenuBar.h"
#include "harness/OtherCopy.h"
#include "harness/PlantedJournal.h"
#include "harness/ScratchHome.h"
#include "loopbench/window/LoopBenchWindow.h"
#include "reels/AutoSaver.h"
#include "support/Cancelling.h"
#include "support/CommitJournal.h"

namespace corvan::test
{
namespace
{
class ReelFlows : public Studio
{
protected:
    void recordTake() { putOnTape (0, sine (440.0, 0.1, sampleRate)); }
    // Looks for a peak above 0.4 in the tenth of a second that recordTake fills, so an erased or
    // unread track fails.
    bool hasTake() const { return peakOf (tapeOf (0, 0.0, 0.1)) > 0.4f; }
    juce::String title() const { return windowTitleFor (processor); }

    /** Opens a reel of a long take whose tracks read slowly, from the saved reel "Song", and leaves it being read. */
    void startOpeningASlowReel()
    {
        const auto longReel = makeReel ("Long");
        ASSERT_TRUE (session.loadReel (longReel));
        putOnTape (0, sine (440.0, 20.0, sampleRate));
        ASSERT_TRUE (session.saveReel());
        ASSERT_TRUE (session.loadReel (song));
        // Saved again so that "Song" has no changes, and opening the long reel goes ahead without
        // a question.
        ASSERT_TRUE (session.saveReel());

        // Set last, so that the loads above are not slowed as well. The value outlasts the test,
        // so a caller sets up its reset to 0 before it calls this.
        ReelReader::pauseMsForTests = 100;
        commands.openReel (longReel);
        // Runs what is waiting and returns, without waiting for the reading to end.
        runPendingMessages();
        ASSERT_TRUE (ProgressJob::isAnyRunning());
    }

    /** Leaves "Song" as a crash would, and opens another reel. */
    void crashWithATake()
    {
        recordTake();
        // Moves the reel's own settings five minutes back, so that the recovery copy is clearly
        // the newer of the two. Saved moments apart, their file times might not differ enough to
        // tell.
        settingsFileIn (song).setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::minutes (5));
        ASSERT_TRUE (session.saveReel (ReelSaveSlot::recovery));
        ASSERT_TRUE (session.loadReel (makeReel ("Other")));
    }

    void askToQuit()
    {
        commands.requestQuit ([this] { mayQuit = true; });
    }

    // Opens a file as if the system had handed it over, and waits until no job runs and the
    // expected outcome is there. Waiting for the job alone could end before the alert or the new
    // title appears.
    void handOver (const juce::File& file, const std::function<bool()>& isDone)
    {
        commands.openReelFile (file);
        EXPECT_TRUE (runMessagesUntil ([&] { return ! ProgressJob::isAnyRunning() && isDone(); }));
    }

    const juce::File song = library.folderOf ("Song");
    bool mayQuit = false;
};

TEST_F (ReelFlows, NeitherADismissedQuestionNorAFailedSaveLeavesTheReel)
{
    struct WayOut
    {
        std::function<void()> start;
        juce::String question, save;
    };

    makeReel ("Other");
    recordTake();
    const auto window = SomeWindow::open();
    // Puts an empty file where the reel's folder was, so that a save has nowhere to go and fails.
    ASSERT_TRUE (song.deleteRecursively() && song.create());

    // Each way out is started twice: the first question is dismissed, the second is answered with
    // a save that fails. Neither may close the reel, the window or the program.
    for (const auto& way : { WayOut { [&] { askToQuit(); }, "Save Changes?", "Save" },
                             WayOut { [&] { commands.run (command::ejectReel); }, "Eject Reel", "Save & Eject" },
                             WayOut { [&] { commands.openReel (library.folderOf ("Other")); }, "Open Reel", "Save" } })
    {
        way.start();
        dismiss (way.question);
        way.start();
        answer (way.question, way.save);
        answer ("Save Failed", "OK");

        EXPECT_EQ (title(), "QVZ Corvan - Song*") << way.question;
        EXPECT_TRUE (hasTake() && window != nullptr && ! mayQuit && ! services.isShowingTapeRoom()) << way.question;
    }

    // A snapshot lies inside the reel's folder, so its save fails too, and no further question may
    // follow.
    commands.run (command::saveSlot2);
    answer ("Save to Slot 2?", "Save State");
    answer ("Save Failed", "OK");
    EXPECT_EQ (asked(), "");
}

TEST_F (ReelFlows, AWindowThatHoldsWorkIsAskedToCloseBeforeTheReelIsLeft)
{
    makeReel ("Other");
    auto bench = SomeWindow::open (SomeWindow::Kind::holdingWork);

    askToQuit();
    commands.run (command::ejectReel);
    commands.openReel (library.folderOf ("Other"));

    // One request for each way out. The window keeps its work, so each way stops there, before any
    // question about the reel.
    EXPECT_EQ (bench->closeRequests, 3);
    EXPECT_EQ (asked(), "");
    EXPECT_TRUE (! mayQuit && ! services.isShowingTapeRoom() && session.getReelFolder() == song);

    // Kept, then minimised, which leaves it hidden: it is shown again to put its question.
    bench->setMinimised (true);
    ASSERT_TRUE (runMessagesUntil ([&] { return bench->isMinimised(); }));
    followMinimisedToolWindows();
    ASSERT_FALSE (bench->isVisible());
    askToQuit();
    EXPECT_TRUE (bench->shownWhenAsked);
    EXPECT_TRUE (runMessagesUntil ([&] { return ! bench->isMinimised(); }));
    followMinimisedToolWindows();
    EXPECT_TRUE (bench->isVisible());

    // With the window gone and nothing unsaved, quitting goes straight through.
    bench->closeToolWindow();
    askToQuit();
    EXPECT_TRUE (mayQuit);
}

TEST_F (ReelFlows, LeavingTheReelGoesOnOnceEveryBenchHasLetItsLoopGoAndStopsAtOneThatKeepsRunning)
{
    // A way to leave the reel, with its own test of whether the reel has been left.
    struct WayOut
    {
        juce::String name;
        std::function<void()> start;
        std::function<bool()> hasLeft;
    };

    makeReel ("Other");
    const auto other = library.folderOf ("Other");
    const WayOut ways[] {
        { "quit", [&] { askToQuit(); }, [&] { return mayQuit; } },
        { "eject", [&] { commands.run (command::ejectReel); }, [&] { return services.isShowingTapeRoom(); } },
        { "open", [&] { commands.openReel (other); }, [&] { return session.getReelFolder() == other; } },
    };

    const auto openBenchesWithLoops = [this]
    {
        const auto tone = sine (440.0, 0.5, sampleRate);
        juce::AudioBuffer<float> audio (1, (int) tone.size());
        audio.copyFrom (0, 0, tone.data(), audio.getNumSamples());
        // Safe pointers turn null when a bench is deleted, which is how the test tells a closed
        // bench from a kept one.
        std::vector<juce::Component::SafePointer<LoopBenchWindow>> benches { showPrimaryLoopBench (processor),
                                                                             addLoopBench (processor) };

        // A bench asks before it closes only because it holds a loop, so each gets half a second
        // of tone.
        for (auto& bench : benches)
            bench->getHost().loadAudio (audio, audio.getNumSamples(), false);

        settle();
        return benches;
    };

    const auto closeBench = "Close Tape Loop Bench";

    for (const auto& way : ways)
    {
        // The way before has left "Song" or set mayQuit, so both are put back before the next one
        // starts.
        commands.openReel (song);
        settle();
        mayQuit = false;

        // Keeping a bench cancels, whether it is asked first or second, and the first is not asked again.
        for (const auto discardedFirst : { false, true })
        {
            const auto benches = openBenchesWithLoops();
            way.start();

            // The benches are asked one after the other. Once the first is discarded, the answer
            // below goes to the second; otherwise it goes to the first, and the second is not
            // asked at all.
            if (discardedFirst)
                answer (closeBench, "Discard & Close");

            answer (closeBench, "Keep Running");
            EXPECT_EQ (asked(), "") << way.name;
            EXPECT_FALSE (way.hasLeft()) << way.name;
            // A bench that was discarded before the other was kept stays closed, so cancelling
            // does not bring it back.
            EXPECT_EQ (std::ranges::count (benches, nullptr), discardedFirst ? 1 : 0) << way.name;
            closeAllToolWindows();
        }

        // One bench is discarded and the other saved, and the reel is left only after both.
        const auto benches = openBenchesWithLoops();
        way.start();
        answer (closeBench, "Discard & Close");
        EXPECT_FALSE (way.hasLeft()) << way.name;
        answer (closeBench, "Save & Close");
        // Choosing to save only opens the question for a name, so the bench still holds its loop
        // and the reel stays.
        EXPECT_FALSE (way.hasLeft()) << way.name;
        // The name of the way is part of the loop's name, so that the second and third rounds do
        // not meet a loop saved before.
        answerWithText ("Save Loop", "Beat " + way.name, "Save");

        EXPECT_TRUE (runMessagesUntil (way.hasLeft)) << way.name;
        EXPECT_TRUE (benches[0] == nullptr && benches[1] == nullptr) << way.name;
        EXPECT_EQ (asked(), "") << way.name;
    }
}

TEST_F (ReelFlows, ReturnSavesBeforeEjecting)
{
    recordTake();
    const auto window = SomeWindow::open();
    commands.run (command::ejectReel);
    // Called through juce::Component, where keyPressed is public; being virtual, it still reaches
    // the alert's own handling.
    static_cast<juce::Component*> (openAlert())->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_TRUE (runMessagesUntil ([&] { return services.isShowingTapeRoom(); }));

    EXPECT_EQ (window, nullptr);
    EXPECT_EQ (title(), "QVZ Corvan");
    EXPECT_EQ (menus.getNames(), juce::StringArray ("File", "Setup", "Help"));

    // Emptied in memory first, so that the take found below can only have come from the saved
    // reel.
    engine.reel.clearTrack (0);
    commands.openReel (song);
    settle();
    EXPECT_TRUE (hasTake());
}

TEST_F (ReelFlows, DiscardedWorkKeepsItsRecoveryCopyUntilAnotherReelHasOpened)
{
    const auto recovery = slotFolderOf (song, ReelSaveSlot::recovery);
    // An opening tag that breaks off cannot be read as XML, so opening this reel fails.
    ASSERT_TRUE (settingsFileIn (makeReel ("Damaged")).replaceWithText ("<PARAM"));
    recordTake();
    ASSERT_TRUE (session.saveReel (ReelSaveSlot::recovery));

    // Throwing work away takes two answers, the choice itself and its confirmation.
    const auto discardFor = [&] (const juce::String& name)
    {
        commands.openReel (library.folderOf (name));
        answer ("Open Reel", "Don't Save");
        answer ("Discard Changes?", "Yes, Discard");
    };

    // The open fails after the user has agreed to discard, so "Song" stays open with its changes
    // and its recovery copy. Only the successful open further down removes the copy.
    discardFor ("Damaged");
    answer ("Open Failed", "OK");
    EXPECT_EQ (title(), "QVZ Corvan - Song*");
    EXPECT_TRUE (recovery.exists());

    discardFor (makeReel ("Other").getFileName());
    EXPECT_EQ (title(), "QVZ Corvan - Other");
    EXPECT_FALSE (recovery.exists());
}

TEST_F (ReelFlows, ARecoveryCopyIsOfferedWhenItsFirstSaveWasCutShort)
{
    const auto recovery = slotFolderOf (song, ReelSaveSlot::recovery), crashed = scratchFile ("Crashed");
    recordTake();

    // The program dies just before the first file takes its place, when the copy has no settings yet.
    setCommitProbe (
        [&] (CommitStep step)
        {
            // Copies the folder at the moment the journal is written, which is the state a crash
            // at that point would leave behind.
            if (step == CommitStep::journalled)
                ASSERT_TRUE (recovery.copyDirectoryTo (crashed));
        });
    crashWithATake();
    setCommitProbe ({});
    // Swaps the finished recovery copy for the one cut short. The take can then be recovered only
    // if the journal is followed.
    ASSERT_TRUE (recovery.deleteRecursively() && crashed.moveFileTo (recovery));

    commands.openReel (song);
    answer ("Crash Recovery", "Recover");
    EXPECT_TRUE (hasTake());
}

TEST_F (ReelFlows, ARecoveryCopyIsOfferedUntilItIsTakenAndACopyGetsAFreeName)
{
    crashWithATake();
    // Occupies the first name that a copy of "Song" would get, which is why the copy below ends in
    // "(2)".
    makeReel ("Song Copy");

    handOver (song.getChildFile ("Song.reel"), [] { return openAlert() != nullptr; });
    // Dismissing the question, like cancelling the discard below, keeps both the copy and the open
    // reel, so the next attempt offers the recovery again.
    dismiss ("Crash Recovery");
    commands.openReel (song);
    answer ("Crash Recovery", "Discard");
    answer ("Discard Unsaved Work?", "Cancel");
    EXPECT_EQ (title(), "QVZ Corvan - Other");

    commands.openReel (song);
    answer ("Crash Recovery", "Recover");
    EXPECT_EQ (title(), "QVZ Corvan - Song (Recovered)");
    EXPECT_TRUE (hasTake());

    commands.run (command::saveReel);
    answer ("Save Recovered Reel", "Save as Copy");
    EXPECT_EQ (title(), "QVZ Corvan - Song Copy (2)");
    // The recovered take went into the copy, and the folder of "Song" still has no track of it.
    EXPECT_FALSE (trackFileIn (song, 0).exists());
}

TEST_F (ReelFlows, AReelThatAnotherCopyHasOpenIsRefusedBeforeAnyQuestionAndItsRecoveryCopyKept)
{
    const auto recovery = slotFolderOf (song, ReelSaveSlot::recovery);
    crashWithATake();
    // Leaves "Other" with unsaved changes, which would normally raise a question. The refusal has
    // to come before it, or the user might discard work for a reel that cannot be opened.
    recordTake();

    {
        // The other copy's live recovery copy looks just like one that a crash left.
        OtherCopy other (song);
        ASSERT_TRUE (other.isHolding());

        commands.openReel (song);
        ASSERT_EQ (asked(), "Open Failed");
        EXPECT_EQ (openAlert()->getProperties()["bodyText"], "'Song' is open in another copy of Corvan.");
        answer ("Open Failed", "OK");

        EXPECT_EQ (title(), "QVZ Corvan - Other*");
        // Being refused must not touch the recovery copy, which here stands for the other copy's
        // current work.
        EXPECT_TRUE (hasNewerRecovery (song));
    }

    // The other copy let go at the end of the block, so the same request now runs through all its
    // questions: first the changes in "Other", then the recovery copy of "Song".
    commands.openReel (song);
    answer ("Open Reel", "Don't Save");
    answer ("Discard Changes?", "Yes, Discard");
    answer ("Crash Recovery", "Discard");
    answer ("Discard Unsaved Work?", "Yes, Discard");
    EXPECT_EQ (title(), "QVZ Corvan - Song");
    EXPECT_FALSE (recovery.exists());
}

TEST_F (ReelFlows, AReelThatThisCopyHasLeftIsFreeAtOnceForAnotherCopyHoweverItWasLeft)
{
    struct WayOut
    {
        const char* name;
        std::function<void()> leave;
        // The reel that should be free afterwards. For the failed open it is the damaged one,
        // since "Song" is still open then.
        juce::File left;
    };

    const auto damaged = makeReel ("Damaged");
    ASSERT_TRUE (settingsFileIn (damaged).replaceWithText ("<PARAM"));
    makeReel ("Other");
    AutoSaver saver (engine, session);

    for (const auto& way : { WayOut { "eject", [&] { commands.run (command::ejectReel); }, song },
                             WayOut { "another reel", [&] { commands.openReel (library.folderOf ("Other")); }, song },
                             WayOut { "a failed open",
                                      [&]
                                      {
                                          commands.openReel (damaged);
                                          answer ("Open Failed", "OK");
                                      },
                                      damaged },
                             WayOut { "save as",
                                      [&]
                                      {
                                          commands.run (command::saveReelAs);
                                          answerWithText ("Save As...", "Copy", "Save");
                                      },
                                      song } })
    {
        SCOPED_TRACE (way.name);
        commands.openReel (song);
        settle();
        ASSERT_EQ (title(), "QVZ Corvan - Song");

        // Changed, kept by the minute's recovery copy, then saved, which removes that copy.
        recordTake();
        engine.changes.markDirty();
        // Does the work of a passing minute at once. The save runs in the background, so its end
        // is waited for before the copy is looked for.
        saver.minutePassed();
        ASSERT_TRUE (runMessagesUntil ([&] { return ! saver.isSaving(); }));
        ASSERT_TRUE (hasNewerRecovery (song));
        commands.run (command::saveReel);
        settle();
        ASSERT_FALSE (hasNewerRecovery (song));

        way.leave();
        settle();
        // A temporary, so its hold on the reel ends with this statement and does not stand in the
        // way of the next round.
        EXPECT_TRUE (OtherCopy (way.left).isHolding()) << "still held by this copy, which had left it";
        library.folderOf ("Copy").deleteRecursively();
    }
}

TEST_F (ReelFlows, AReelAskedForWhileAnotherIsCheckedIsRefusedInWordsAndTheFirstOpens)
{
    const auto other = makeReel ("Other"), third = makeReel ("Third");

    commands.openReel (other);
    // The job counts as running as soon as openReel returns, before any message has been handled,
    // so the second request already meets it.
    ASSERT_TRUE (ProgressJob::isAnyRunning());
    commands.openReel (third);
    runPendingMessages();

    ASSERT_NE (openAlert(), nullptr);
    EXPECT_EQ (openAlert()->getName(), "Open Failed");
    EXPECT_EQ (openAlert()->getProperties()["bodyText"],
               "'Third' was not opened, since 'Other' is still being checked: open it again after.");
    answer ("Open Failed", "OK");
    EXPECT_EQ (title(), "QVZ Corvan - Other");

    // The refusal was only for the time of the check: the same reel opens once that is over.
    commands.openReel (third);
    settle();
    EXPECT_EQ (title(), "QVZ Corvan - Third");
}

TEST_F (ReelFlows, SaveAsRefusesNamesThatWouldLoseAReel)
{
    makeReel ("Other");

    // "Other" is another reel's name, "../Song" would lead out of the library's folder, and
    // "(Recovered)" is the ending the program gives to the title of a recovered reel.
    for (const auto& [name, refusal] : { std::pair { "Other", "Name Taken" },
                                         { "Untitled", "Name Not Allowed" },
                                         { "../Song", "Name Not Allowed" },
                                         { "Take (Recovered)", "Name Not Allowed" } })
    {
        commands.run (command::saveReelAs);
        answerWithText ("Save As...", name, "Save");
        answer (refusal, "OK");
    }

    commands.keyPressed ({ 'S', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, 0 });
    // Spaces around the name are dropped, while the one within it stays.
    answerWithText ("Save As...", "  Second Take ", "Save");
    EXPECT_EQ (title(), "QVZ Corvan - Second Take");
}

TEST_F (ReelFlows, LoadingAStateClosesOnlyTheWindowsOfTheRackAndDrawsTheFaceAfresh)
{
    const juce::StringArray loadSlot2 { "Edit", "Snapshots (Save States)", "Load Slot 2" };
    // An empty slot cannot be chosen in the menu. The command itself can still be run, as slot 3
    // shows at the end.
    EXPECT_FALSE (itemAt (loadSlot2).isEnabled);

    recordTake();
    choose ({ "Edit", "Snapshots (Save States)", "Save State to Slot 2" });
    answer ("Save to Slot 2?", "Save State");
    answer ("State Saved", "OK");

    choose ({ "Track", "Erase Audio from Track..." });
    // The first alert picks the track, here the first one, and the second confirms the erasing.
    answer ("Erase Audio", "OK");
    answer ("Erase Track 1?", "ERASE");
    EXPECT_FALSE (hasTake());

    // Sees the face brought up to date and drawn again, as it is after a save.
    struct RefreshProbe : juce::Component
    {
        void lookAndFeelChanged() override { ++refreshes; }
        int refreshes = 0;
    } probe;

    // Added without being made visible; a change of look is passed down to hidden children as
    // well. As a local component it leaves the editor by itself when the test ends.
    services.getEditor().addChildComponent (probe);

    const auto plain = SomeWindow::open(), ofRack = SomeWindow::open (SomeWindow::Kind::ofRack);
    choose (loadSlot2);
    answer ("Load Slot 2?", "Load State");
    answer ("State Loaded", "OK");

    EXPECT_TRUE (hasTake() && plain != nullptr && ofRack == nullptr);
    EXPECT_GT (probe.refreshes, 0);
    // The loaded mix differs from the saved reel, so the title names the slot and marks the reel
    // as changed.
    EXPECT_EQ (title(), "QVZ Corvan - Song  [SLOT 2]*");

    commands.run (command::loadSlot3);
    answer ("Load Slot 3?", "Load State");
    answer ("State Not Loaded", "OK");
}

TEST_F (ReelFlows, AReelThatAJobUsesIsRefusedWhicheverWayItsFolderIsReached)
{
    // A library whose folder is reached through a link as well, as a user's music folder often is.
    const auto reel = session.getReelFolder();
    const auto alias = scratchFile ("Linked library");
    ASSERT_TRUE (reel.getParentDirectory().createSymbolicLink (alias, true));
    const auto sameReel = alias.getChildFile (reel.getFileName());
    ASSERT_TRUE (sameReel.isDirectory());

    ASSERT_TRUE (session.saveReel (ReelSaveSlot::snapshot2));
    // Plants a save in the slot that takes long to check, so that loading it is still under way
    // when the reel is asked for again.
    plantLongSave (slotFolderOf (reel, ReelSaveSlot::snapshot2), 2, longSaveTrackBytes);
    commands.run (command::loadSlot2);
    ASSERT_EQ (asked(), "Load Slot 2?");
    answerAlert ("Load State");
    ASSERT_TRUE (ProgressJob::isAnyRunning());

    // The path differs from that of the open reel although both lead to one folder, so comparing
    // the paths as text would miss that the job is using it.
    commands.openReel (sameReel);
    runPendingMessages();
    ASSERT_NE (openAlert(), nullptr);
    const auto title = openAlert()->getName();
    const auto words = openAlert()->getProperties()["bodyText"].toString();
    EXPECT_EQ (title, "Open Failed") << words;
    EXPECT_TRUE (words.contains ("is still under way")) << words;

    // What is left under way, whichever it is, is let end: a check is cancelled, a save is waited for.
    answerAlert (title == "Open Reel" ? "Save" : "OK");

    // Twenty steps at most, so that a job or an alert that never ends cannot hang the run. A title
    // ending in "..." belongs to a progress window, which is left to finish by itself, except for
    // the check, which is cancelled.
    for (int step = 0; step < 20 && (ProgressJob::isAnyRunning() || openAlert() != nullptr); ++step)
    {
        std::ignore = runMessagesUntil ([] { return openAlert() != nullptr || ! ProgressJob::isAnyRunning(); },
                                        std::chrono::seconds (10));

        if (const auto* alert = openAlert(); alert != nullptr && alert->getName() == "Checking Reel...")
            answerAlert ("Cancel");
        else if (alert != nullptr && ! alert->getName().endsWith ("..."))
            answerAlert (alert->getName() == "Open Reel" ? "Save" : "OK");
        else
            runPendingMessages();
    }

    settle();
}

TEST_F (ReelFlows, LoadingAStateChecksALongSaveOfTheReelWhileTheWindowAnswersAndIsToldOnceWhenCancelled)
{
    ASSERT_TRUE (session.saveReel (ReelSaveSlot::snapshot2));
    const auto state = slotFolderOf (session.getReelFolder(), ReelSaveSlot::snapshot2);
    // Kept for a comparison at the end, since a cancelled check must leave the saved state's
    // settings as they were.
    const auto settings = settingsFileIn (state).loadFileAsString();
    plantLongSave (state, 2, longSaveTrackBytes);
    const auto before = title();

    commands.run (command::loadSlot2);
    ASSERT_EQ (asked(), "Load Slot 2?");
    answerAlert ("Load State");

    // Before the check's window shows, neither another state nor the reel itself may be loaded beside it. Nothing here
    // waits for the job to end.
    const auto refusal = [] (const juce::String& title)
    {
        runPendingMessages();
        EXPECT_TRUE (openAlert() != nullptr && openAlert()->getName() == title);
        const auto words = openAlert() != nullptr ? openAlert()->getProperties()["bodyText"].toString() : "";
        answerAlert ("OK");
        return words;
    };

    commands.run (command::loadSlot3);
    runPendingMessages();
    // Confirms the question about slot 3; the refusal follows only after this answer.
    answerAlert ("Load State");
    EXPECT_TRUE (refusal ("State Not Loaded").contains ("\"Checking Reel\" is still under way"));

    commands.openReel (session.getReelFolder());
    EXPECT_TRUE (
        refusal ("Open Failed").contains ("was not opened, since \"Checking Reel\" is still under way on 'Song'"));
    ASSERT_TRUE (ProgressJob::isAnyRunning());

    const auto isChecking = [] { return openAlert() != nullptr && openAlert()->getName() == "Checking Reel..."; };
    ASSERT_TRUE (runMessagesUntil (isChecking, std::chrono::seconds (5)));
    answerAlert ("Cancel");
    ASSERT_EQ (asked(), cancelledTitle);
    EXPECT_EQ (openAlert()->getProperties()["bodyText"],
               "Loading Slot 2 was cancelled, and the mix in memory was left as it was.");
    answerAlert ("OK");
    settle();
    // A second report of the same cancelling would be open here.
    EXPECT_EQ (openAlert(), nullptr);

    EXPECT_EQ (settingsFileIn (state).loadFileAsString(), settings);
    EXPECT_EQ (title(), before);
}

TEST_F (ReelFlows, AReelWhoseTracksReadSlowlyOpensWhileTheWindowAnswersAndACancelLeavesTheOpenReelAsItWas)
{
    constexpr auto takeSeconds = 20.0;
    // The longest the message loop may go without a beat. Reading a track on the message thread
    // would hold it up for seconds.
    constexpr auto answersWithin = std::chrono::milliseconds (200);

    const auto longReel = makeReel ("Long");
    ASSERT_TRUE (session.loadReel (longReel));
    putOnTape (0, sine (440.0, takeSeconds, sampleRate));
    putOnTape (1, sine (660.0, takeSeconds, sampleRate));
    ASSERT_TRUE (session.saveReel());
    ASSERT_TRUE (session.loadReel (song));
    // A take on "Song" lets the test see after the cancel that the tape, too, and not just the
    // title, is still that of the open reel.
    recordTake();
    ASSERT_TRUE (session.saveReel());
    const auto before = title();

    // About three seconds for each of the two tracks, which are read side by side.
    ReelReader::pauseMsForTests = 100;
    // Runs however the test ends, including a failed ASSERT, which returns early. The pause would
    // otherwise slow the tests that follow.
    const juce::ScopeGuard quickAgain { [] { ReelReader::pauseMsForTests = 0; } };

    {
        // Lives only as long as this block, so that the second open is measured afresh.
        const Heartbeat heartbeat;
        commands.openReel (longReel);

        const auto isChecking = [] { return openAlert() != nullptr && openAlert()->getName() == "Checking Reel..."; };
        ASSERT_TRUE (runMessagesUntil (isChecking, std::chrono::seconds (10)));
        EXPECT_LT (heartbeat.longestGap(), answersWithin);
        answerAlert ("Cancel");

        ASSERT_EQ (asked(), cancelledTitle);
        EXPECT_EQ (openAlert()->getProperties()["bodyText"],
                   "Opening 'Long' was cancelled, and everything was left as it was.");
        answer (cancelledTitle, "OK");
        EXPECT_EQ (title(), before);
        EXPECT_TRUE (hasTake() && session.getReelFolder() == song);
        EXPECT_LT (heartbeat.longestGap(), answersWithin);
    }

    const Heartbeat heartbeat;
    commands.openReel (longReel);
    settle();
    EXPECT_LT (heartbeat.longestGap(), answersWithin);
    EXPECT_EQ (title(), "QVZ Corvan - Long");

    // Looks at 19 to 19.5 s of 20, so that tracks read only in part fail.
    for (const auto track : { 0, 1 })
        EXPECT_GT (peakOf (tapeOf (track, takeSeconds - 1.0, takeSeconds - 0.5)), 0.4f) << track;
}

TEST_F (ReelFlows, AnEjectWhileAReelIsStillBeingReadIsNotUndoneByTheOpen)
{
    const juce::ScopeGuard quickAgain { [] { ReelReader::pauseMsForTests = 0; } };

    // Within the second before the check's window shows, the face still answers its keys.
    ASSERT_NO_FATAL_FAILURE (startOpeningASlowReel());
    commands.run (command::ejectReel);
    runPendingMessages();
    ASSERT_TRUE (services.isShowingTapeRoom()) << "the eject waited for the reading";

    // The eject ends the open, but the job may need a while to stop. Only after it has stopped can
    // a late finish no longer put the long reel in place of the tape room.
    ASSERT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); }, std::chrono::seconds (30)));
    settle();
    EXPECT_TRUE (services.isShowingTapeRoom()) << "the eject was undone: " << title();
    EXPECT_TRUE (session.isUntitled()) << session.getReelFolder().getFullPathName();
    EXPECT_EQ (asked(), cancelledTitle) << "the open that the eject ended was not told";
}

TEST_F (ReelFlows, DiscardingTheOpenReelWhileAnotherReelIsStillBeingReadLeavesTheWindowAnswering)
{
    const juce::ScopeGuard quickAgain { [] { ReelReader::pauseMsForTests = 0; } };
    ASSERT_NO_FATAL_FAILURE (startOpeningASlowReel());

    // Changed while the other reel is read, so that leaving it asks whether to keep the changes.
    recordTake();
    engine.changes.markDirty();
    // Started after the reels are prepared, so that it measures only the eject. Waiting for the
    // reader on the message thread would show as a gap far above the limit.
    const Heartbeat heartbeat;
    commands.run (command::ejectReel);
    runPendingMessages();
    answerAlert ("Eject (Discard Changes)");
    EXPECT_LT (heartbeat.longestGap(), std::chrono::milliseconds (200));
    // Lets the reading end before the test does, as the job would otherwise still be using the
    // fixture's reels.
    ASSERT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); }, std::chrono::seconds (30)));
    settle();
}

TEST_F (ReelFlows, AStateWhoseTracksReadSlowlyLoadsWhileTheWindowAnswersAndACancelLeavesTheReelAsItWas)
{
    constexpr auto takeSeconds = 20.0;
    constexpr auto answersWithin = std::chrono::milliseconds (200);

    putOnTape (0, sine (440.0, takeSeconds, sampleRate));
    ASSERT_TRUE (session.saveReel (ReelSaveSlot::snapshot2));
    // Goes back to the saved reel, which never got the long take. From here on the take exists
    // only in slot 2, and hasLongTake tells whether the slot was loaded.
    ASSERT_TRUE (session.loadReel (song));
    const auto before = title();
    const auto hasLongTake = [this] { return peakOf (tapeOf (0, takeSeconds - 1.0, takeSeconds - 0.5)) > 0.4f; };

    ReelReader::pauseMsForTests = 100;
    const juce::ScopeGuard quickAgain { [] { ReelReader::pauseMsForTests = 0; } };

    {
        const Heartbeat heartbeat;
        commands.run (command::loadSlot2);
        answerAlert ("Load State");

        const auto isChecking = [] { return openAlert() != nullptr && openAlert()->getName() == "Checking Reel..."; };
        ASSERT_TRUE (runMessagesUntil (isChecking, std::chrono::seconds (10)));
        answerAlert ("Cancel");

        ASSERT_EQ (asked(), cancelledTitle);
        EXPECT_EQ (openAlert()->getProperties()["bodyText"],
                   "Loading Slot 2 was cancelled, and the mix in memory was left as it was.");
        answer (cancelledTitle, "OK");
        EXPECT_EQ (title(), before);
        // Nothing of the state may have reached the tape, although its reading had begun.
        EXPECT_FALSE (hasLongTake());
        EXPECT_LT (heartbeat.longestGap(), answersWithin);
    }

    const Heartbeat heartbeat;
    commands.run (command::loadSlot2);
    answer ("Load Slot 2?", "Load State");
    EXPECT_LT (heartbeat.longestGap(), answersWithin);
    answer ("State Loaded", "OK");
    EXPECT_TRUE (hasLongTake());
}

TEST_F (ReelFlows, AReadOnlyReelRefusesSavesAndImportsAndOffersOnlyToDiscard)
{
    // This reel's rate differs from that of the running device, so it opens for reading only.
    commands.openReel (makeReel ("Old", 44100.0));
    settle();
    recordTake();

    for (const auto id : { command::saveReel, command::saveSlot3, command::importAudio })
    {
        commands.run (id);
        answer ("Read Only Mode", "OK");
    }

    askToQuit();
    // Quitting still offers to save, but the save fails and the program stays open.
    answer ("Save Changes?", "Save");
    answer ("Save Failed", "OK");
    EXPECT_FALSE (mayQuit);

    commands.run (command::ejectReel);
    // Only two buttons, as "Save & Eject" is left out for a reel that cannot be saved.
    EXPECT_EQ (openAlert()->getNumButtons(), 2);
    answer ("Eject Reel", "Eject (Discard Changes)");
    EXPECT_TRUE (services.isShowingTapeRoom());
}

TEST_F (ReelFlows, OnlyAnImportedArchiveIsDeletedFromTheTemporaryFolder)
{
    const auto temporary = juce::File::getSpecialLocation (juce::File::tempDirectory);
    // The same archive in two places, so that only its folder can decide whether it is deleted
    // after the import.
    const auto archive = temporary.getChildFile ("Song.zip"), kept = scratchFile ("Song.zip");
    const auto pointer = temporary.getChildFile ("Lost.reel"), foreign = temporary.getChildFile ("Photos.zip");

    ASSERT_TRUE (library.zipTapeFolder ("Song", archive) && archive.copyFileTo (kept) && pointer.create());
    juce::ZipFile::Builder photos;
    // A proper zip file without a reel in it, so the import fails and the user's file has to stay.
    photos.addFile (kept, 0, "photo.jpg");
    ASSERT_TRUE (photos.writeToStream (*foreign.createOutputStream(), nullptr));

    // "Song" is already in the library, so each import takes the next free number and replaces
    // nothing.
    handOver (archive, [&] { return title() == "QVZ Corvan - Song (2)"; });
    handOver (kept, [&] { return title() == "QVZ Corvan - Song (3)"; });
    handOver (pointer, [] { return openAlert() != nullptr; });
    answer ("Missing Audio Files", "OK");
    handOver (foreign, [] { return openAlert() != nullptr; });
    answer ("Import Failed", "OK");

    EXPECT_FALSE (archive.exists());
    EXPECT_TRUE (kept.exists() && pointer.exists() && foreign.exists());
}

TEST_F (ReelFlows, AFolderThatIsNoReelOfItsOwnIsRefusedInWordsAndAPointerInACopyOpensItsReel)
{
    // A user's reel that bears the name of a copy's folder, which a save of the library's folder as a reel deleted.
    const auto named = makeReel ("Recovery");
    const auto root = library.getLibraryFolder(), state = slotFolderOf (song, ReelSaveSlot::snapshot2);
    ASSERT_TRUE (session.saveReel (ReelSaveSlot::snapshot2));

    // Gives the library's folder and the slot's folder the settings and the pointer file of a
    // reel. Looking for these files alone would then take both for reels.
    for (const auto& planted : { root, state })
    {
        ASSERT_TRUE (settingsFileIn (song).copyFileTo (settingsFileIn (planted)));
        ASSERT_TRUE (writePointerFile (planted, planted.getFileName()));
    }

    ASSERT_TRUE (session.loadReel (makeReel ("Other")));

    for (const auto& way :
         std::vector<std::function<void()>> {
             [&] { commands.openReel (root); }, [&] { commands.openReel (state); },
             [&] { handOver (root.getChildFile ("Reels.reel"), [] { return openAlert() != nullptr; }); } })
    {
        way();
        answer ("Open Failed", "OK");
        EXPECT_EQ (title(), "QVZ Corvan - Other");
    }

    // A pointer file inside a slot's folder leads to the reel the slot belongs to, not to the
    // slot.
    handOver (state.getChildFile ("State_2.reel"), [&] { return title() == "QVZ Corvan - Song"; });
    EXPECT_EQ (session.getReelFolder(), song);
    EXPECT_TRUE (session.saveReel());
    // The save after that must have removed neither the reel called "Recovery" nor the state in
    // the slot.
    EXPECT_TRUE (settingsFileIn (named).existsAsFile() && settingsFileIn (state).existsAsFile());
}

TEST_F (ReelFlows, ALinkBesideTheReelsToTheLibrarysOwnFolderIsRefusedAndItsSaveLosesNoReel)
{
    const auto named = makeReel ("Recovery");
    const auto root = library.getLibraryFolder(), link = root.getChildFile ("Loop");
    ASSERT_TRUE (settingsFileIn (song).copyFileTo (settingsFileIn (root)));
    // The link lies among the reels but leads back to the folder that holds them, so only
    // following it shows what it is.
    ASSERT_TRUE (root.createSymbolicLink (link, true));
    ASSERT_TRUE (session.loadReel (makeReel ("Other")));

    // As its card in the tape room, the command line and a drop would open it.
    commands.openReel (link);
    // Waits for either outcome, an alert or a new title. The checks after it tell which came.
    std::ignore = runMessagesUntil ([&] { return openAlert() != nullptr || title() != "QVZ Corvan - Other"; });
    EXPECT_EQ (title(), "QVZ Corvan - Other") << "the library's own folder was opened as a reel";

    if (openAlert() != nullptr)
        answer ("Open Failed", "OK");
    else
        EXPECT_TRUE (session.saveReel());

    EXPECT_TRUE (settingsFileIn (named).existsAsFile()) << "a save of the library's folder deleted the reel 'Recovery'";
}

TEST_F (ReelFlows, TheCommandLineNamesAReelByPathOrUrl)
{
    const auto pointer = makeReel ("Two Words").getChildFile ("Two Words.reel");
    const auto path = pointer.getFullPathName();

    // The bare path, the quoted path after a space, and a URL with its space written as %20 must
    // all give the same file.
    for (const auto& text : { path, " " + path.quoted(), "file://" + path.replace (" ", "%20") })
        EXPECT_EQ (reelPathNamedBy (text), pointer) << text;

    // No text, a file that does not exist, and an existing file that is no pointer: none of them
    // names a reel.
    for (const auto& text : { juce::String(), path + "x.reel", settingsFileIn (song).getFullPathName() })
        EXPECT_FALSE (reelPathNamedBy (text)) << text;
}

TEST_F (ReelFlows, AFolderOnTheCommandLineIsNotOpenedButTellsWhatToName)
{
    const auto reel = makeReel ("Ten Minutes"), plain = scratchFile ("Photos");
    ASSERT_TRUE (plain.createDirectory());

    // For a reel's folder the message names the pointer file inside it, which could have been
    // opened; for any other folder it names the folder itself.
    for (const auto& [folder, named] : { std::pair { reel, reel.getChildFile ("Ten Minutes.reel") }, { plain, plain } })
    {
        ASSERT_EQ (reelPathNamedBy (folder.getFullPathName().quoted()), folder);
        handOver (folder, [] { return openAlert() != nullptr; });

        EXPECT_THAT (openAlert()->getProperties()["bodyText"].toString().toStdString(),
                     testing::HasSubstr ("'" + named.getFullPathName().toStdString() + "'"));
        answer ("Folder Not Opened", "OK");
        EXPECT_EQ (title(), "QVZ Corvan - Song");
    }
}
} // namespace
} // namespace corvan::test
