/*
 * Tests how a loop bench takes in audio files and saved loops, and how it exports a loop, prints
 * it to tape and shows its help, all in this process on a whole Machine. The fixture's BenchFiles
 * reports through links that note arrivals and captions in place of a face. Dialogs do not block:
 * a test opens one, fills it in, answers it, and runs messages until the outcome shows. That
 * outcome is then read from the bench, the tape or the written files.
 */
#include "appearance/widgets/ProgressJob.h"
#include "harness/FullDisk.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "harness/Views.h"
#include "loopbench/LoopExporter.h"
#include "loopbench/LoopLengths.h"
#include "loopbench/LoopPreset.h"
#include "loopbench/files/BenchFiles.h"
#include "platform/UserFolders.h"
#include "support/AudioFiles.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
constexpr double rate = 48000.0;

struct Notice
{
    juce::String title, message;
};

/** The whole machine, its primary bench holding a second of a 400 Hz tone, and the file side of the bench's window. */
struct BenchFilesTest : testing::Test
{
    BenchFilesTest()
    {
        machine.engine.benches.enable (bench);
        // With these and the seam off, the loop sounds as it was loaded, which the close limits on
        // pitch and level below rely on.
        bench.state.noise = bench.state.wow = bench.state.flutter = 0.0f;
        bench.state.seam = false;

        juce::AudioBuffer<float> tone (1, (int) rate);
        // The temporary from sine lives until the end of this statement, long enough for the copy.
        // At 400 Hz a cycle is 120 samples, so 48,000 samples hold 400 whole cycles and the loop
        // joins without a jump.
        tone.copyFrom (0, 0, sine (400.0, 1.0, rate).data(), tone.getNumSamples());
        bench.loadAudio (tone, tone.getNumSamples(), false);
    }

    ~BenchFilesTest() override
    {
        // A test that stopped halfway can leave a dialog open, which the next test's openAlert
        // would find. Questions are cancelled and notices confirmed, one after another, while the
        // machine and the files are still alive.
        while (openAlert() != nullptr)
            answerAlert (openAlert()->getNumButtons() > 1 ? "Cancel" : "OK");
    }

    std::unique_ptr<BenchFiles> makeFiles()
    {
        // The links capture the fixture, so the result must not outlive it.
        return std::make_unique<BenchFiles> (
            machine.processor, bench,
            BenchFaceLinks { .onLoopArrived = [this] (LoopArrival arrival) { arrivals.push_back (arrival); },
                             .showLoopBinCaption = [this] (const juce::String& text) { caption = text; } });
    }

    /** A message box, not a bounce's progress. */
    static bool isNoticeOpen()
    {
        // The single button alone does not tell the two apart, so a running job rules a notice
        // out.
        return openAlert() != nullptr && openAlert()->getNumButtons() == 1 && ! ProgressJob::isAnyRunning();
    }

    /** Waits for a message box, and answers it with its only button. */
    static Notice takeNotice()
    {
        EXPECT_TRUE (runMessagesUntil (isNoticeOpen));

        // The failed wait has been reported by now. An empty notice lets the caller's comparisons
        // fail instead of reaching through a null pointer.
        if (openAlert() == nullptr)
            return {};

        // Copied before the answer, because the alert may be gone once it has been answered.
        const Notice notice { openAlert()->getName(), openAlert()->getProperties()["bodyText"].toString() };
        answerAlert ("OK");
        return notice;
    }

    static juce::AlertWindow& question (const juce::String& title)
    {
        // Throws instead of returning null, so a missing dialog ends the test with its title in
        // the message. The reference holds until the question is answered.
        if (openAlert() == nullptr || openAlert()->getName() != title)
            throw std::runtime_error ("No question is open with the title " + title.toStdString());

        return *openAlert();
    }

    juce::File loopFolder() const { return loopExportFolder (machine.processor); }

    Machine machine;
    LoopBenchHost& bench = machine.engine.benches.getPrimaryLoopBenchHost();
    std::vector<LoopArrival> arrivals;
    juce::String caption = "LOOP BIN";
    // Declared last, so that it is made after the machine, the bench and the members its links
    // write to, and destroyed before them.
    std::unique_ptr<BenchFiles> files = makeFiles();
};

/** Runs the action of the menu's item with that text. */
void chooseFrom (const juce::PopupMenu& menu, const juce::String& text)
{
    // Goes through the menu without showing it and leaves submenus out. The first item with the
    // text wins, and its action runs before this returns.
    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
        if (items.getItem().text == text)
            return items.getItem().action();

    throw std::runtime_error ("No item reads " + text.toStdString());
}

/** Two seconds: 300 Hz on the left throughout, 700 Hz on the right from the second second on. */
juce::File writeStereoFile()
{
    juce::AudioBuffer<float> audio (2, (int) (2.0 * rate));
    // A new AudioBuffer is not zeroed, and nothing else writes the first second of the right side.
    audio.clear();
    audio.copyFrom (0, 0, sine (300.0, 2.0, rate).data(), audio.getNumSamples());
    audio.copyFrom (1, (int) rate, sine (700.0, 1.0, rate).data(), (int) rate);

    const auto file = scratchFile ("Both.wav");
    EXPECT_TRUE (writeWavFile (file, audio, rate, 24).wasOk());
    return file;
}

/** Drags across the overview between those shares of its width. */
void dragAcross (LoopAudioImportComponent& content, float from, float to)
{
    // Shares are turned into points of the component: in an overview 400 wide, 0.25 lies 100 to
    // the right of its left edge.
    const auto area = content.getOverviewArea().toFloat();
    const auto at = [&] (float share)
    { return juce::Point (area.getX() + share * area.getWidth(), area.getCentreY()); };

    content.mouseDown (mouseEventOn (content, at (from), {}));
    content.mouseDrag (mouseEventOn (content, at (to), juce::ModifierKeys::leftButtonModifier));
    content.mouseUp (mouseEventOn (content, at (to), {}));
}

TEST_F (BenchFilesTest, LoadsTheDraggedSectionOfAnAudioFileSummedToMono)
{
    files->loadLoopFile (writeStereoFile());
    ASSERT_NE (files->getImportWindow(), nullptr);
    auto& content = files->getImportWindow()->getContent();

    EXPECT_TRUE (controlNamed<juce::Button> (content, "STEREO").getToggleState());
    // Of 96,000 frames these shares are 24,000 to 72,000: the last half second before the right
    // side starts, and the first half second after.
    dragAcross (content, 0.25f, 0.75f);
    EXPECT_EQ (content.getSection().getSelection(), juce::Range (24000, 72000));

    click (content, "SUM MONO");
    click (content, "LOAD TO LOOP");

    EXPECT_EQ (arrivals, std::vector { LoopArrival::audioSection });
    EXPECT_EQ (bench.state.loopLength.get(), 48000);
    EXPECT_TRUE (bench.state.mono);

    // Half a second of the left side alone, then the mean of both.
    const auto loop = bench.state.copyLoop();
    ASSERT_EQ (loop.getNumChannels(), 1);
    // Both windows keep 50 ms away from the change at half a second and from the loop's ends, so
    // neither tone leaks into the other's measurement. Taking the mean halves a tone that is on
    // one side alone.
    const auto firstHalf = between (channelOf (loop), 0.05, 0.45, rate);
    const auto secondHalf = between (channelOf (loop), 0.55, 0.95, rate);
    EXPECT_NEAR (amplitudeAt (firstHalf, 300.0, rate), 0.25, 0.01);
    EXPECT_LT (amplitudeAt (firstHalf, 700.0, rate), 0.01);
    EXPECT_NEAR (amplitudeAt (secondHalf, 700.0, rate), 0.25, 0.01);

    // The window does not go within the click but through the message loop, so its end has to be
    // waited for.
    EXPECT_TRUE (runMessagesUntil ([&] { return files->getImportWindow() == nullptr; }));
}

TEST_F (BenchFilesTest, PreviewsTheSectionAndClosesWithTheBenchsWindow)
{
    // Kept to show that a cancelled import leaves the bench's own loop alone.
    const auto before = bench.state.copyLoop();
    files->loadLoopFile (writeStereoFile());
    auto& content = files->getImportWindow()->getContent();
    auto& audition = machine.engine.benches.audition;

    click (content, "PLAY");
    EXPECT_EQ (controlNamed<juce::Button> (content, "PLAY").getButtonText(), "STOP");
    const auto heard = machine.run (0.5);
    EXPECT_GT (amplitudeAt (channelOf (heard, 0), 300.0, rate), 0.2);
    EXPECT_GT (audition.getPosition(), 0);

    click (content, "CANCEL");
    // A position of -1 means that nothing is being previewed; during a preview it counts up from
    // 0.
    EXPECT_EQ (audition.getPosition(), -1);
    EXPECT_TRUE (runMessagesUntil ([&] { return files->getImportWindow() == nullptr; }));
    EXPECT_TRUE (arrivals.empty());
    EXPECT_EQ (bench.state.copyLoop().getNumSamples(), before.getNumSamples());

    // Still open, and previewing, when the face goes.
    files->loadLoopFile (writeStereoFile());
    click (files->getImportWindow()->getContent(), "PLAY");
    // A SafePointer turns null when its component is deleted, which can be checked after the files
    // that owned the window are gone.
    const juce::Component::SafePointer<juce::Component> window (files->getImportWindow());
    files.reset();

    // No messages are run in between: destroying the files has to take the window down and stop
    // the preview at once, unlike CANCEL.
    EXPECT_EQ (window, nullptr);
    EXPECT_EQ (audition.getPosition(), -1);
}

TEST (LoopImportSections, KeepToTheLongestLoopAndTheShortestSection)
{
    juce::AudioBuffer<float> audio (1, (int) (3.0 * rate));
    audio.clear();
    // The last argument is the longest loop in seconds, here 48,000 frames, and the selection
    // starts out at that length.
    LoopImportSection section (audio, rate, 1.0);
    // Three seconds across 300 units make each unit 480 frames: 100 stands for frame 48,000 and
    // 150 for 72,000.
    constexpr float width = 300.0f;

    EXPECT_EQ (section.getSelection(), juce::Range (0, 48000));

    // Dragged past the longest loop, the other edge follows.
    section.press (100.0f, width);
    section.drag (200.0f, width);
    section.release();
    EXPECT_EQ (section.getSelection(), juce::Range (48000, 96000));

    // A drag to the left selects just as well: the range runs from the lower frame to the higher,
    // whichever was pressed first.
    section.press (100.0f, width);
    section.drag (0.0f, width);
    section.release();
    EXPECT_EQ (section.getSelection(), juce::Range (0, 48000));

    // 150 to 260 would be 72,000 to 124,800, which is 52,800 frames and too long. The dragged end
    // stays, and the start moves up to 124,800 - 48,000 = 76,800.
    section.press (150.0f, width);
    section.drag (260.0f, width);
    section.release();
    EXPECT_EQ (section.getSelection(), juce::Range (76800, 124800));

    // A click picks the shortest section, 50 ms.
    section.press (150.0f, width);
    // With no drag in between, release returns true. The section begins at the click, frame
    // 72,000, and 50 ms add 2,400 frames.
    EXPECT_TRUE (section.release());
    EXPECT_EQ (section.getSelection(), juce::Range (72000, 74400));

    // Far more steps than needed, to show that zooming in stops at 2,400 frames.
    for (int step = 0; step < 50; ++step)
        section.zoom (150.0f, width, 1.0f);

    EXPECT_DOUBLE_EQ (section.getView().getLength(), 2400.0);
    // The zoom keeps the frame under the pointer in place. The pointer is at the middle, on frame
    // 72,000, so the view starts half its length earlier, at 70,800.
    EXPECT_NEAR (section.getView().getStart(), 72000.0 - 1200.0, 1.0);
    EXPECT_EQ (section.copySection (true).getNumSamples(), 2400);

    // A file shorter than 64 frames is taken whole.
    LoopImportSection tiny (juce::AudioBuffer<float> (2, 10), rate, 1.0);
    // There is no room for a shortest section of 2,400 frames here, so the click yields all ten
    // frames.
    tiny.press (0.5f * width, width);
    tiny.release();
    EXPECT_EQ (tiny.getSelection(), juce::Range (0, 10));
    EXPECT_EQ (tiny.copySection (false).getNumChannels(), 2);
}

TEST_F (BenchFilesTest, StartsAMonoFileSummedAndRefusesWhatItCannotRead)
{
    juce::AudioBuffer<float> mono (1, 4800);
    mono.clear();
    ASSERT_TRUE (writeWavFile (scratchFile ("mono.wav"), mono, rate, 16).wasOk());

    files->loadLoopFile (scratchFile ("mono.wav"));
    auto& content = files->getImportWindow()->getContent();
    // One channel leaves nothing to choose, so STEREO is disabled and the sum is already picked.
    EXPECT_FALSE (controlNamed<juce::Button> (content, "STEREO").isEnabled());
    EXPECT_TRUE (controlNamed<juce::Button> (content, "SUM MONO").getToggleState());

    // The name is that of an audio file but the content is plain text, so the refusal has to come
    // from reading it.
    ASSERT_TRUE (scratchFile ("noise.ogg").replaceWithText ("not audio"));
    files->loadLoopFile (scratchFile ("noise.ogg"));
    const auto refused = takeNotice();
    EXPECT_EQ (refused.title, "Import Audio");
    EXPECT_EQ (refused.message, "Couldn't read that audio file.");
}

TEST_F (BenchFilesTest, KeepsLoopsInTheBinAndLoadsThemIntoAnotherBench)
{
    juce::TextButton key ("LOOP BIN");
    askToSavePreset (key, files->getLoopName(), files->makeLoopBinOptions());
    ASSERT_NE (openAlert(), nullptr);
    EXPECT_EQ (openAlert()->getName(), "Save Loop");
    EXPECT_EQ (openAlert()->getProperties()["bodyText"].toString(), "Enter a name for this loop (audio + settings):");
    // The blanks around the name must not reach the file name, the caption or the key.
    openAlert()->getTextEditor ("text")->setText ("  Beat 1 ");
    answerAlert ("Save");

    EXPECT_TRUE (settingsFolder().getChildFile ("Presets/LoopBin/Beat 1.xml").existsAsFile());
    EXPECT_EQ (caption, "Beat 1");
    EXPECT_EQ (key.getButtonText(), "Beat 1");

    // A second bench with no loop of its own, so a tone of 400 Hz in it can have come from the bin
    // alone.
    auto& other = *machine.engine.benches.createExtraLoopBench();
    machine.engine.benches.enable (other);
    BenchFiles otherFiles (machine.processor, other,
                           { .onLoopArrived = [this] (LoopArrival arrival) { arrivals.push_back (arrival); },
                             .showLoopBinCaption = [] (const juce::String&) {} });

    juce::TextButton otherKey ("LOOP BIN");
    loadPresetByName (otherKey, otherFiles.getLoopName(), otherFiles.makeLoopBinOptions(), 1);
    EXPECT_EQ (otherFiles.getLoopBinCaption(), "Beat 1");
    EXPECT_EQ (arrivals, std::vector { LoopArrival::preset });
    EXPECT_NEAR (pitchOf (channelOf (other.state.copyLoop()), rate), 400.0, 0.5);

    // A loop file brought in with IMPORT goes into the bin under a free name.
    files->loadLoopFile (settingsFolder().getChildFile ("Presets/LoopBin/Beat 1.xml"));
    // Beat 1 is taken by the loop saved above, so a number is added and that one is not
    // overwritten.
    EXPECT_EQ (caption, "Beat 1 2");
    // Both benches note their arrivals in the same list: the first entry came from the other
    // bench, this one from the fixture's.
    EXPECT_EQ (arrivals.size(), 2u);
}

TEST_F (BenchFilesTest, SavesForClosingOnlyWhenTheLoopWasWritten)
{
    // The question waits without blocking, and its answer comes once.
    const auto saveAnswering = [this] (const juce::String& name, const juce::String& button)
    {
        // The callback writes to this local by reference, so the lambda must not return before the
        // answer has come.
        std::vector<bool> told;
        files->saveLoopForClose ([&told] (bool saved) { told.push_back (saved); });
        EXPECT_TRUE (told.empty());

        question ("Save Loop").getTextEditor ("name")->setText (name);
        answerAlert (button);
        EXPECT_TRUE (runMessagesUntil ([&told] { return ! told.empty(); }));
        // Gives a second call the chance to arrive before the count is checked.
        runPendingMessages();
        EXPECT_EQ (told.size(), 1u);
        return ! told.empty() && told.front();
    };

    EXPECT_FALSE (saveAnswering ("Closing", "Cancel"));
    EXPECT_TRUE (saveAnswering ("Closing", "Save"));
    EXPECT_EQ (caption, "Closing");

    const auto folder = settingsFolder().getChildFile ("Presets/LoopBin");
    // A plain file now stands where the bin's folder should be, so the next save cannot write its
    // loop.
    ASSERT_TRUE (folder.deleteRecursively() && folder.replaceWithText ("in the way"));

    // A failed write has to answer false, just as a cancel does, or the bench would be closed and
    // its loop lost. The caption keeps the last name that was really saved.
    EXPECT_FALSE (saveAnswering ("Again", "Save"));
    const auto warning = takeNotice();
    EXPECT_EQ (warning.title, "Save Loop");
    EXPECT_TRUE (warning.message.startsWith ("The loop could not be saved.")) << warning.message;
    EXPECT_TRUE (bench.state.hasLoop());
    EXPECT_EQ (caption, "Closing");
}

TEST_F (BenchFilesTest, ExportsAWavFileFromItsDialog)
{
    // The dialog takes its proposed channels from the bench, so this has to be set before it
    // opens.
    bench.state.mono = true;
    chooseFrom (files->makeExportMenu(), "Export audio file (WAV)...");
    auto& dialog = question ("Export WAV");

    EXPECT_EQ (dialog.getComboBoxComponent ("chan")->getText(), "Mono");
    EXPECT_FALSE (dialog.getTextEditor ("custom")->isEnabled());
    // Sent synchronously, so the dialog has reacted and unlocked the length field by the next
    // line.
    dialog.getComboBoxComponent ("len")->setText ("Custom", juce::sendNotificationSync);
    EXPECT_TRUE (dialog.getTextEditor ("custom")->isEnabled());
    // Two seconds, or 96,000 frames, from a loop of one second: the export has to go round it
    // twice.
    dialog.getTextEditor ("custom")->setText ("0:02");
    dialog.getTextEditor ("name")->setText ("Drums");
    answerAlert ("EXPORT");

    const auto exported = takeNotice();
    EXPECT_EQ (exported.title, "Loop Exported");
    const auto written = readAudioFile (loopFolder().getChildFile ("Drums.wav"));
    ASSERT_TRUE (written.has_value());
    EXPECT_EQ (written->samples.getNumSamples(), 96000);
    EXPECT_EQ (written->samples.getNumChannels(), 1);
    EXPECT_NEAR (pitchOf (channelOf (written->samples), rate), 400.0, 0.5);

    // A length that cannot be read renders nothing.
    chooseFrom (files->makeExportMenu(), "Export audio file (WAV)...");
    question ("Export WAV").getComboBoxComponent ("len")->setText ("Custom", juce::sendNotificationSync);
    question ("Export WAV").getTextEditor ("custom")->setText ("abc");
    answerAlert ("EXPORT");
    EXPECT_TRUE (takeNotice().message.startsWith ("Couldn't read that length."));
    // A job that was started in spite of the unreadable length would show once these messages have
    // run.
    runPendingMessages();
    EXPECT_FALSE (ProgressJob::isAnyRunning());

    chooseFrom (files->makeExportMenu(), "Export loop file (.xml)...");
    answerAlert ("EXPORT");
    // The name was left as proposed, which is why the file is looked for as Loop.xml.
    EXPECT_EQ (takeNotice().title, "Loop Exported");
    EXPECT_NE (readXmlFile (loopFolder().getChildFile ("Loop.xml"), loopPresetTag), nullptr);
}

TEST_F (BenchFilesTest, PrintsFromItsDialogAndReportsABounceCutShort)
{
    files->printToTape();
    auto& dialog = question ("Print To Tape");
    EXPECT_EQ (dialog.getProperties()["bodyText"].toString(),
               "Prints at the counter (0.00s) with " + formatLoopTime (machine.engine.reel.getLengthSeconds())
                   + " of reel left.");
    // Index 2 of the list is Track 2, while tapeOf counts tracks from 0 and finds the same one at
    // 1.
    dialog.getComboBoxComponent ("track")->setSelectedItemIndex (2);
    answerAlert ("PRINT");

    EXPECT_EQ (takeNotice().message, "Printed 1.00s onto Track 2 at 0.00s.");
    EXPECT_GT (amplitudeAt (machine.tapeOf (1, 0.1, 0.9), 400.0, rate), 0.2);

    // Moves away from the first print, which covers 0 to 1 s, so that the tape from 4 to 7 s is
    // blank and any remnant of the failed print would show.
    machine.engine.reel.locateAllTracks (5.0);
    files->printToTape();
    {
        // The disk stays full until the notice is open, so the bounce cannot finish, and is
        // released before the checks.
        const FullDisk disk (1000);
        answerAlert ("PRINT");
        ASSERT_TRUE (runMessagesUntil (isNoticeOpen));
    }

    const auto failed = takeNotice();
    EXPECT_EQ (failed.title, "Export Loop");
    EXPECT_TRUE (failed.message.startsWith ("The loop was not printed.")) << failed.message;
    EXPECT_LT (peakOf (machine.tapeOf (0, 4.0, 7.0)), 1.0e-4f);
    EXPECT_LT (peakOf (machine.tapeOf (1, 4.0, 7.0)), 1.0e-4f);
    // A bounce cut short must not leave its temporary file behind either.
    EXPECT_FALSE (LoopPrinter::getBounceFile().exists());
}

TEST_F (BenchFilesTest, RefusesToBounceAnEmptyBench)
{
    // Switching the bench off and on again drops the tone that the fixture loaded.
    machine.engine.benches.disable (bench);
    machine.engine.benches.enable (bench);

    juce::TextButton key ("EXPORT");
    // With no loop the notice comes in place of the menu, so there is nothing to dismiss but the
    // notice.
    files->showExportMenu (key);
    EXPECT_EQ (takeNotice().message, "There is no loop recorded yet. Record one first.");
    files->printToTape();
    EXPECT_EQ (takeNotice().message, "There is no loop recorded yet. Record one first.");
}

TEST_F (BenchFilesTest, OpensOneHelpPageAtTheTop)
{
    files->showHelp();
    auto* window = files->getHelpWindow();
    ASSERT_NE (window, nullptr);
    // Asking again must bring back the window that is open, not make a second one.
    files->showHelp();
    EXPECT_EQ (files->getHelpWindow(), window);
    EXPECT_EQ (window->getName(), "Tape Loop Bench - How it works");

    const auto& page = *descendantsOf<HelpPage> (*window).front();
    EXPECT_TRUE (page.getText().startsWith ("Tape Loop Bench\n  A tape loop of your own."));
    EXPECT_TRUE (page.getText().contains ("\nSTART HERE\n  Pick a SOURCE"));
    EXPECT_TRUE (page.getText().contains ("\n  LOOP REC   You do, by playing."));
    EXPECT_TRUE (page.getText().contains ("RIGHT-CLICK  (LONG-PRESS ON IPAD)\n  Five menus live here"));
    EXPECT_TRUE (page.getText().contains ("use \"Snap it to\"."));
    // Filling in a long text can leave a view scrolled down, so the position is checked after the
    // text is in place.
    EXPECT_EQ (descendantsOf<juce::Viewport> (page).front()->getViewPositionY(), 0);

    // The key goes straight to the window, which closes within the call. From here on the raw
    // pointer must not be used, so the files are asked instead.
    window->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_EQ (files->getHelpWindow(), nullptr);
}
} // namespace
} // namespace corvan::test
