/*
 * Drives mixdown, stem export, live mix and bounce to tape, partly through the panel's buttons and
 * partly by calling the job starters directly, then reads back the files, the tape and the notices
 * that result. Jobs make progress while the test pumps the message loop, so a test clicks, answers
 * the chooser or alert, waits for the job and only then inspects what it left. Ranges typed into a
 * panel are kept in the parameter tree, which lets a test reopen the panel and see what was
 * remembered. The later tests put links in the place of folders around an export, to show where
 * its bytes land.
 */
#include "appearance/widgets/ProgressJob.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "harness/Views.h"
#include "platform/DurableFiles.h"
#include "support/AudioFiles.h"
#include "support/Cancelling.h"
#include "tools/transfer/ExportPanel.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
using Seconds = juce::Range<double>;

// Holds one machine and at most one panel over it. The order of the fields matters: the two
// references are bound through `machine`, so it comes first, and the panel is declared after it so
// that it is destroyed while the processor it was given still exists.
class Export : public testing::Test
{
protected:
    Export() { machine.makeTapeIdeal(); }

    // Puts one second of tone on track 0 so that it ends at `seconds`: 20.0 fills the tape from 19
    // to 20. A value below 1.0 would ask for a start before the tape begins.
    void recordUpTo (double seconds) { machine.putOnTape (0, sine (440.0, 1.0, 48000.0, 0.2f), seconds - 1.0); }

    // Destroys any earlier panel and builds a new one, so sliders fetched from the old one must
    // not be used afterwards. `closed` keeps its value, and a test that opens several panels has
    // to reset it itself.
    void open()
    {
        panel.emplace (machine.processor, [this] { closed = true; });
    }
    juce::Slider& bar (const juce::String& name) { return controlNamed<juce::Slider> (*panel, name); }
    Seconds shownRange() { return { bar ("START TIME").getValue(), bar ("END TIME").getValue() }; }

    // Goes through the slider's own text parser, as typing would, and notifies synchronously, so
    // that what the panel does in response has happened by the time this returns.
    void type (const juce::String& barName, const juce::String& text)
    {
        bar (barName).setValue (bar (barName).getValueFromText (text), juce::sendNotificationSync);
    }

    /** Waits for the job, and dismisses the notice that follows it. Returns that notice's title. */
    static juce::String outcome()
    {
        EXPECT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); }));
        // The title is taken before the answer below dismisses the alert. With no alert open it is
        // empty, which fails the comparison in the calling test.
        const auto title = openAlert() != nullptr ? openAlert()->getName() : "";
        answerAlert ("OK");
        return title;
    }

    /** Cancels the open file chooser, or takes the file typed into it. */
    static void answerChooser (const juce::File& file, const juce::String& taking = "Save")
    {
        const auto* chooser = juce::Component::getCurrentlyModalComponent();
        // A fatal assertion returns from this helper only; the calling test carries on and fails
        // at its next check.
        ASSERT_NE (dynamic_cast<const juce::FileChooserDialogBox*> (chooser), nullptr);

        descendantsOf<juce::FileBrowserComponent> (*chooser).front()->setFileName (file.getFullPathName());
        // A default-constructed file stands for pressing Cancel. Any other file is accepted with
        // the button named by `taking`, which is "Choose" when the dialog picks a folder for
        // stems.
        click (*chooser, file == juce::File() ? "Cancel" : taking);
    }

    Machine machine;
    Engine& engine = machine.engine;
    juce::ValueTree& state = engine.parameters.parameterTree.state;
    std::optional<ExportPanel> panel;
    bool closed = false;
};

// With an empty tape the range still runs to 5 seconds. Raising a send moves the end from 5 to 13,
// which is 8 seconds of tail. Audio that stops 5 seconds before the end of the tape can only get
// those 5, and the description must give the shortened figure.
TEST_F (Export, TheProposedEndLeavesRoomForTailsAsFarAsThereIsTape)
{
    EXPECT_EQ (ExportRange (engine).get(), Seconds (0.0, 5.0));
    EXPECT_EQ (ExportRange (engine).describeEnd(), "Ends at your last recorded audio.");

    engine.parameters.track (0).aux1Send.set (0.5f);
    EXPECT_EQ (ExportRange (engine).get(), Seconds (0.0, 13.0));

    recordUpTo (engine.reel.getLengthSeconds() - 5.0);
    EXPECT_EQ (ExportRange (engine).describeEnd(), "Ends 5s past your audio, to catch reverb and echo tails.");
}

// The stored end is judged against the audio there was when it was typed. 19.5 lies half a second
// from audio ending at 20, so it counts as "the end of the audio" and becomes 30 once more is
// recorded. 12 lies far from 30, so it is a choice and survives the next recording.
TEST_F (Export, AnEndNearTheAudioFollowsItAndACustomOneStays)
{
    recordUpTo (20.0);
    open();
    type ("END TIME", "0:19.5");

    recordUpTo (30.0);
    open();
    EXPECT_EQ (shownRange(), Seconds (0.0, 30.0));
    type ("END TIME", "0:12");

    recordUpTo (40.0);
    open();
    EXPECT_EQ (shownRange(), Seconds (0.0, 12.0));

    // A stored range that ends before it starts is dropped as a whole, and the panel falls back to
    // the range it would propose, here up to the audio at 40.
    state.setProperty ("BounceStart", 200.0, nullptr).setProperty ("BounceEnd", 100.0, nullptr);
    open();
    EXPECT_EQ (shownRange(), Seconds (0.0, 40.0));
}

// Typed and shown times are relative to the zero point, while the slider values and the stored
// properties are absolute. With zero at 10, "-0:03" is stored as 7.0.
TEST_F (Export, TimesCountFromZeroAndPushEachOther)
{
    engine.status.zeroOffsetSeconds = 10.0;
    open();

    type ("START TIME", "-0:03");
    EXPECT_EQ (bar ("START TIME").getTextFromValue (bar ("START TIME").getValue()), "-00:03.000");
    EXPECT_NEAR (state["BounceStart"], 7.0, 1.0e-6);
    // The start passed the proposed end of 5, so the end is pushed to 0.1 seconds after it. The
    // same gap holds the other way below: an end of 10 - 8 = 2.0 pushes the start back to 1.9.
    EXPECT_NEAR (shownRange().getEnd(), 7.1, 1.0e-6);

    type ("END TIME", "-0:08");
    EXPECT_NEAR (shownRange().getStart(), 1.9, 1.0e-6);
}

TEST_F (Export, MarkersSetTheRangeWhenTheyMoveButNotWhenThePanelOpens)
{
    recordUpTo (20.0);
    open();

    // Gives the open panel 150 ms of running messages in which it could wrongly take the markers
    // as moved. The range must still reach the audio's end at 20 and not the markers' 0 to 5.
    auto ticked = false;
    juce::Timer::callAfterDelay (150, [&] { ticked = true; });
    ASSERT_TRUE (runMessagesUntil ([&] { return ticked; }));
    EXPECT_EQ (shownRange(), Seconds (0.0, 20.0));

    click (*panel, "USE IN / OUT MARKERS");
    EXPECT_EQ (shownRange(), Seconds (0.0, 5.0));

    // The out marker moves first. It stood at 5, so moving the in marker to 31 before it would
    // leave the markers reversed for a moment, and the panel could see them that way.
    engine.status.loopOutSeconds = 33.0;
    engine.status.loopInSeconds = 31.0;
    ASSERT_TRUE (runMessagesUntil ([&] { return shownRange() == Seconds (31.0, 33.0); }));
    EXPECT_EQ ((double) state["BounceStart"], 31.0);
}

// Before the reel is saved, the mixdown goes to a Bounces folder shared by the library, under the
// name My_Mix. Once it is saved as Demo, both proposals move inside the reel's own folder, which
// is what the tests with links further down rely on.
TEST_F (Export, ProposesFilesBesideTheReel)
{
    auto& processor = machine.processor;
    const auto inLibrary = [&] (const char* path) { return processor.library.getLibraryFolder().getChildFile (path); };

    EXPECT_EQ (proposedMixdownFile (processor), inLibrary ("Bounces/My_Mix - Mixdown.wav"));
    EXPECT_EQ (proposedStemsFolder (processor), inLibrary ("My_Mix/Stems_My_Mix"));

    ASSERT_TRUE (processor.session.saveReelAs ("Demo"));
    EXPECT_EQ (proposedMixdownFile (processor), inLibrary ("Demo/Bounces/Demo - Mixdown.wav"));
    EXPECT_EQ (proposedStemsFolder (processor), inLibrary ("Demo/Stems_Demo"));
}

// The user types mix.aiff but the export writes mix.wav, so the question has to be asked about
// mix.wav. Checking only the typed name would find nothing and overwrite the existing file
// silently.
TEST_F (Export, AsksBeforeReplacingTheFileUnderItsFinalName)
{
    const auto existing = scratchFile ("mix.wav");
    ASSERT_TRUE (existing.replaceWithText ("precious"));
    recordUpTo (2.0);
    open();

    click (*panel, "OFFLINE EXPORT");
    answerChooser (scratchFile ("mix.aiff"));
    answerAlert ("Cancel");
    EXPECT_EQ (existing.loadFileAsString(), "precious");

    click (*panel, "OFFLINE EXPORT");
    answerChooser (scratchFile ("mix.aiff"));
    answerAlert ("Replace");
    EXPECT_EQ (outcome(), "Export Complete");
    // The audio ends at 2 seconds but the proposed range is 5 seconds long, hence 5 * 48000
    // samples. It also shows that the text has been replaced by real audio.
    EXPECT_EQ (readAudioFile (existing).value().samples.getNumSamples(), 5 * 48000);
    EXPECT_TRUE (closed);
}

// The order of the jobs matters. The first finds no cancelled.wav and leaves a short one; the
// second is asked to replace that file, and the last two have no business with it. From the second
// on, its bytes must equal what the first job left.
TEST_F (Export, ACancelledExportIsToldOnceInTheWordsOfEveryCancel)
{
    // Long enough to be cancelled while it is still rendering. What each leaves is for the words to say: a short file
    // where there was none, the file that it would have replaced, stems of both kinds, or the tape as it was.
    recordUpTo (engine.reel.getLengthSeconds() - 5.0);
    const auto target = scratchFile ("cancelled.wav"), stems = scratchFile ("Stems");
    ASSERT_TRUE (stems.createDirectory());
    juce::MemoryBlock shortFile;

    struct Job
    {
        const char *button, *answer, *words;
    };

    for (const auto& [button, answer, words] :
         { Job {
               "OFFLINE EXPORT", "Save",
               "Exporting 'cancelled.wav' was cancelled, and the short 'cancelled.wav' written by then was left as it "
               "was." },
           Job { "OFFLINE EXPORT", "Save",
                 "Exporting 'cancelled.wav' was cancelled, and the 'cancelled.wav' that was there before was left as "
                 "it was." },
           Job { "EXPORT STEMS", "Choose",
                 "Exporting stems to 'Stems' was cancelled, and each new stem holds what was rendered by then; any "
                 "that was there before was left as it was." },
           Job { "BOUNCE TO TAPE", "BOUNCE",
                 "Bouncing the mix to Track 1 was cancelled, and the tape was left as it "
                 "was." } })
    {
        SCOPED_TRACE (words);
        open();
        click (*panel, button);

        // Bouncing asks its question in an alert, while the other jobs open a file chooser.
        // Wrapping `answer` in a string compares the text and not the pointers.
        if (juce::String (answer) == "BOUNCE")
            answerAlert (answer);
        else
            answerChooser (juce::String (answer) == "Choose" ? stems : target, answer);

        if (openAlert() != nullptr && openAlert()->getName() == "Replace File?")
            answerAlert ("Replace");

        // The progress window is recognised by a title ending in "...". Waiting for it ensures
        // that Cancel is pressed on the running job and not on an earlier question.
        ASSERT_TRUE (
            runMessagesUntil ([] { return openAlert() != nullptr && openAlert()->getName().endsWith ("..."); }));
        answerAlert ("Cancel");
        // Cancelling is only a request, so the job is given time to stop. Pending messages run
        // afterwards, so that a notice posted at the very end is open before it is checked.
        ASSERT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); }));
        runPendingMessages();

        // Temporary files must be gone from both folders, even from the one that the current job
        // did not write to.
        for (const auto& folder : { scratchFile (""), stems })
            EXPECT_TRUE (folder.findChildFiles (juce::File::findFiles, false, ".unfinished-*").isEmpty());

        ASSERT_NE (openAlert(), nullptr) << "the cancel was told nowhere";
        EXPECT_EQ (openAlert()->getName(), cancelledTitle);
        EXPECT_EQ (openAlert()->getProperties()["bodyText"].toString(), words);
        // The wording alone must be enough for `isCancel` to recognise a cancel, since the result
        // built here carries nothing but the text.
        EXPECT_TRUE (isCancel (juce::Result::fail (openAlert()->getProperties()["bodyText"].toString())));
        answerAlert ("OK");
        runPendingMessages();
        EXPECT_EQ (openAlert(), nullptr) << "a cancel is told once";

        if (shortFile.isEmpty())
        {
            ASSERT_TRUE (target.loadFileAsData (shortFile));
            // A plain WAV header takes 44 bytes, so anything larger shows that some audio was
            // written before the cancel.
            EXPECT_GT (shortFile.getSize(), 44u);
        }
        else
        {
            juce::MemoryBlock now;
            EXPECT_TRUE (target.loadFileAsData (now) && now == shortFile) << "the file that was there is kept";
        }
    }

    // Stems rendered in part are kept, as the notice for that job says.
    EXPECT_FALSE (stems.findChildFiles (juce::File::findFiles, false, "*.wav").isEmpty());
}

TEST_F (Export, ACancelledChooserClosesThePanel)
{
    for (const auto* job : { "OFFLINE EXPORT", "LIVE MIX", "EXPORT STEMS" })
    {
        open();
        click (*panel, job);
        answerChooser ({});
        // `open` does not reset `closed`, so it is read and cleared in one step; otherwise the
        // first job's success would hide a failure of the next.
        EXPECT_TRUE (std::exchange (closed, false)) << job;
    }
}

// The parent of mix.wav is a regular file, so it cannot be opened as a folder. Each starter still
// has to run to its end and report a failure under its own title, with no success notice.
TEST_F (Export, WhatWasNotWrittenIsNotReportedAsDone)
{
    ASSERT_TRUE (scratchFile ("file").create());
    const auto nowhere = scratchFile ("file/mix.wav");

    const auto unopened = std::make_shared<const OpenFolder> (nowhere.getParentDirectory());
    ASSERT_FALSE (unopened->isOpen());

    startMixdown (engine, nowhere, unopened, { 0.0, 1.0 });
    EXPECT_EQ (outcome(), "Export Failed");

    startStemExport (engine, unopened, { 0.0, 1.0 });
    EXPECT_EQ (outcome(), "Stem Export Failed");

    startLiveMixdown (machine.processor.liveBounce, nowhere, unopened);
    EXPECT_EQ (outcome(), "Mixdown Failed");

    // This one needs no folder, so it is made to fail by its track number instead. Its callback
    // must not run, as the panel would then close over a bounce that did not happen.
    startBounceToTape (engine, { .range = { 0.0, 1.0 }, .track = 30 }, [this] { closed = true; });
    EXPECT_EQ (outcome(), "Bounce Failed");
    EXPECT_FALSE (closed);
}

// The chosen name ends in .wav but song.ogg is written. Both rounds render the file, yet only the
// second answer hands it on, so exactly one upload is recorded.
TEST_F (Export, ForTheLoungeWritesOggAndAsksWhatToCallIt)
{
    recordUpTo (2.0);
    open();

    std::vector<std::pair<juce::File, juce::String>> uploads;
    panel->onLoungeUpload = [&] (const juce::File& file, const juce::String& title)
    { uploads.emplace_back (file, title); };

    for (const auto* answer : { "Discard", "Upload to Lounge" })
    {
        panel->chooseMixdownFile (ExportPanel::Mixdown::offline, true);
        answerChooser (scratchFile ("song.wav"));

        if (openAlert() != nullptr && openAlert()->getName() == "Replace File?")
            answerAlert ("Replace");

        // A progress window is an alert too, so waiting for an open alert alone could catch that
        // one. The job must have ended as well before the title is read.
        ASSERT_TRUE (runMessagesUntil ([] { return openAlert() != nullptr && ! ProgressJob::isAnyRunning(); }));
        EXPECT_EQ (openAlert()->getName(), "Upload to Lounge");
        answerAlert (answer);
    }

    const auto written = scratchFile ("song.ogg");
    ASSERT_EQ (uploads.size(), 1u);
    EXPECT_EQ (uploads[0], std::pair (written, juce::String ("My Artist Name - My Song")));
    EXPECT_FALSE (scratchFile ("song.wav").exists());

    const auto heard = readAudioFile (written);
    ASSERT_TRUE (heard);
    // The tone was recorded at 0.2. The tolerance of 0.05 leaves room for lossy coding but would
    // catch silence or a wrong gain.
    EXPECT_NEAR (peakOf (channelOf (heard->samples)), 0.2f, 0.05f);
}

TEST_F (Export, WritesNothingThroughALinkThatCameWithTheReelYetFillsAFolderThatTheUserChoseElsewhere)
{
    auto& processor = machine.processor;
    recordUpTo (2.0);
    ASSERT_TRUE (processor.session.saveReelAs ("Demo"));

    const auto elsewhere = scratchFile ("Elsewhere");
    const auto precious = elsewhere.getChildFile ("01_Track_1.wav");
    ASSERT_TRUE (elsewhere.createDirectory() && precious.replaceWithText ("precious"));
    const auto reel = processor.session.getReelFolder();

    // The call is made on the target and is given the link to create, so Bounces and Stems_Demo
    // inside the reel now both lead to `elsewhere`.
    for (const auto* name : { "Bounces", "Stems_Demo" })
        ASSERT_TRUE (elsewhere.createSymbolicLink (reel.getChildFile (name), true));

    EXPECT_EQ (openExportFolder (processor, proposedStemsFolder (processor)).status.getErrorMessage(),
               "'Stems_Demo' is a link or a special file and not a folder of the reel's own, so nothing was saved "
               "there.");
    EXPECT_TRUE (openExportFolder (processor, proposedMixdownFile (processor).getParentDirectory())
                     .status.getErrorMessage()
                     .startsWith ("'Bounces'"));

    for (const auto& [job, failure] : { std::pair { "OFFLINE EXPORT", "Export Failed" },
                                        { "LIVE MIX", "Mixdown Failed" },
                                        { "EXPORT STEMS", "Stem Export Failed" } })
    {
        open();
        click (*panel, job);
        const auto stems = juce::String (job) == "EXPORT STEMS";
        answerChooser (stems ? proposedStemsFolder (processor) : proposedMixdownFile (processor),
                       stems ? "Choose" : "Save");

        if (openAlert() != nullptr && openAlert()->getName() == "Replace File?")
            answerAlert ("Replace");

        EXPECT_EQ (outcome(), failure) << job;
        EXPECT_FALSE (processor.liveBounce.isBouncing()) << job;
        // The single file is `precious`. The search is recursive, so a stray file in a new
        // subfolder would be counted too.
        EXPECT_EQ (elsewhere.findChildFiles (juce::File::findFiles, true).size(), 1) << job;
        EXPECT_EQ (precious.loadFileAsString(), "precious") << job;
    }

    // Here the user picks the outside folder itself and not a link inside the reel, so the same
    // destination is accepted and receives the stems.
    open();
    click (*panel, "EXPORT STEMS");
    answerChooser (elsewhere, "Choose");

    if (openAlert() != nullptr && openAlert()->getName() == "Replace File?")
        answerAlert ("Replace");

    EXPECT_EQ (outcome(), "Stems Exported");
    EXPECT_GT (elsewhere.findChildFiles (juce::File::findFiles, true).size(), 1);
}

// An export must hold on to the folder that was opened and not look its path up again. The check
// is made first and the swap comes after it, which is the moment when a second lookup would follow
// the link to `outside`.
TEST_F (Export, WritesOnlyInTheFolderItCheckedWhateverTakesItsNameAndSaysWhereThatIs)
{
    auto& processor = machine.processor;
    recordUpTo (2.0);
    ASSERT_TRUE (processor.session.saveReelAs ("Long"));

    const auto outside = scratchFile ("Outside"), link = scratchFile ("Link");
    ASSERT_TRUE (outside.createDirectory() && outside.createSymbolicLink (link, true));

    for (const auto* job : { "stems", "mixdown" })
    {
        const auto isStems = juce::String (job) == "stems";
        const auto place =
            isStems ? proposedStemsFolder (processor) : proposedMixdownFile (processor).getParentDirectory();
        const auto precious = outside.getChildFile (isStems ? "01_Track_1.wav" : "Long - Mixdown.wav");
        ASSERT_TRUE (precious.replaceWithText ("precious"));

        // The folder is checked, then another copy of the program, or anybody, puts a link in its place.
        const auto own = openExportFolder (processor, place);
        ASSERT_TRUE (own.status) << job;
        // After the exchange, `place` is the link that leads outside, and `link` is the name of
        // the real folder that was checked. The files are therefore expected under `link`, and the
        // notice must give that path and not the old one.
        ASSERT_TRUE (exchangeFolders (link, place)) << job;

        if (isStems)
            startStemExport (engine, own.folder, { 0.0, 1.0 });
        else
            startMixdown (engine, proposedMixdownFile (processor), own.folder, { 0.0, 1.0 });

        ASSERT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); }));
        ASSERT_NE (openAlert(), nullptr);
        EXPECT_TRUE (openAlert()->getName() == "Stems Exported" || openAlert()->getName() == "Export Complete");
        const auto message = openAlert()->getProperties()["bodyText"].toString();
        answerAlert ("OK");

        EXPECT_EQ (outside.findChildFiles (juce::File::findFiles, true).size(), 1) << job;
        EXPECT_EQ (precious.loadFileAsString(), "precious") << job;
        EXPECT_GE (link.findChildFiles (juce::File::findFiles, false).size(), 1) << job;
        EXPECT_TRUE (message.contains (link.getFullPathName())) << message;
        EXPECT_FALSE (message.contains (place.getFullPathName())) << message;

        // Undoes the swap and removes the bait, so that the second job again starts with a real
        // folder in place and exactly one file outside.
        ASSERT_TRUE (exchangeFolders (link, place));
        ASSERT_TRUE (precious.deleteFile());
    }
}

// Here the swap comes before the folder is opened, and it hits the whole reel folder and not one
// inside it. Opening may be refused or may succeed; either is accepted as long as nothing appears
// outside.
TEST_F (Export, WritesNothingOutsideWhenTheOpenReelsOwnFolderIsSwappedForALink)
{
    auto& processor = machine.processor;
    recordUpTo (2.0);
    ASSERT_TRUE (processor.session.saveReelAs ("Long"));

    const auto reel = processor.session.getReelFolder();
    const auto outside = scratchFile ("Outside"), link = scratchFile ("Link");
    const auto precious = outside.getChildFile ("keep.txt");
    ASSERT_TRUE (outside.createDirectory() && precious.replaceWithText ("precious"));
    ASSERT_TRUE (outside.createSymbolicLink (link, true));

    // Anybody puts a link to a folder of theirs in the open reel's place, before any export is asked for.
    ASSERT_TRUE (exchangeFolders (link, reel));

    for (const auto* job : { "stems", "mixdown" })
    {
        const auto isStems = juce::String (job) == "stems";
        const auto place =
            isStems ? proposedStemsFolder (processor) : proposedMixdownFile (processor).getParentDirectory();

        if (const auto own = openExportFolder (processor, place); own.status.wasOk())
        {
            if (isStems)
                startStemExport (engine, own.folder, { 0.0, 1.0 });
            else
                startMixdown (engine, proposedMixdownFile (processor), own.folder, { 0.0, 1.0 });

            ASSERT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); }));
            answerAlert ("OK");
        }

        // Folders are counted as well as files, because an empty Bounces or stems folder created
        // through the link would also be a write outside.
        EXPECT_EQ (outside.findChildFiles (juce::File::findFiles | juce::File::findDirectories, true).size(), 1)
            << job << ": written in the folder that took the open reel's place";
    }

    // A save into the same place is refused, as it is no longer the reel that was opened.
    EXPECT_FALSE (processor.session.saveReel());
    EXPECT_EQ (outside.findChildFiles (juce::File::findFiles | juce::File::findDirectories, true).size(), 1);
}

TEST_F (Export, BouncesOntoTheChosenPairAndOutlivesACancelledDialog)
{
    // Looks the switch up anew on each call, since every click on BOUNCE TO TAPE opens another
    // dialog and the earlier switch is gone with its own.
    const auto auxSwitch = [] { return descendantsOf<juce::ToggleButton> (*openAlert()).front(); };
    recordUpTo (2.0);
    open();

    click (*panel, "BOUNCE TO TAPE");
    auxSwitch()->setToggleState (true, juce::dontSendNotification);
    answerAlert ("Cancel");
    EXPECT_FALSE (closed);

    click (*panel, "BOUNCE TO TAPE");
    // The choice made in the dialog that was cancelled is offered again, although nothing was
    // bounced.
    EXPECT_TRUE (auxSwitch()->getToggleState());

    auto& destination = *openAlert()->getComboBoxComponent ("dest");
    destination.setSelectedItemIndex (3);
    // Eight single tracks and the seven pairs of neighbours make 15 entries.
    EXPECT_EQ (destination.getNumItems(), 15);
    EXPECT_EQ (destination.getText(), "Track 2 & Track 3 (Stereo)");
    answerAlert ("BOUNCE");

    EXPECT_EQ (outcome(), "Bounce Complete");
    EXPECT_TRUE (closed);

    // Tracks are numbered from 0 here, so "Track 2 & Track 3" are 1 and 2; track 3 must stay
    // silent. The window from 1.2 to 1.8 lies well inside the tone, which runs from 1 to 2
    // seconds.
    for (const auto track : { 1, 2, 3 })
        EXPECT_EQ (amplitudeAt (machine.tapeOf (track, 1.2, 1.8), 440.0, 48000.0) > 0.1, track < 3) << track;
}
} // namespace
} // namespace corvan::test
