/*
 * Exports loops as WAV and as loop files, and checks what lands on disk against what the user is
 * told. The fixture loads one second of a 400 Hz tone into the primary bench and collects the
 * exporter's notices in a vector. A WAV bounce runs on after the call returns, so its tests wait
 * for the notice, a chooser or an alert, while a loop file meant for the project's folder is done
 * when the call comes back. Blocked folders, links, cancels and declined choosers are tried as
 * well, with a look at what is left behind.
 */
#include "appearance/widgets/ProgressJob.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "harness/Views.h"
#include "loopbench/LoopExporter.h"
#include "loopbench/LoopPreset.h"
#include "loopbench/LoopPrinter.h"
#include "platform/DurableFiles.h"
#include "platform/UserFolders.h"
#include "support/Cancelling.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
/** Rate, channels, bits and frames, as sox reads the file. */
juce::String soxInfo (const juce::File& file)
{
    juce::StringArray answers;

    // Run once per option, as soxi prints a single value for one. Two seconds of stereo in 24 bits
    // at 48 kHz thus read "48000 2 24 96000". The soxi program has to be installed.
    for (const auto* option : { "-r", "-c", "-b", "-s" })
    {
        juce::ChildProcess sox;
        EXPECT_TRUE (sox.start (juce::StringArray { "soxi", option, file.getFullPathName() }));
        answers.add (sox.readAllProcessOutput().trim());
    }

    return answers.joinIntoString (" ");
}

struct Exports : testing::Test
{
    Exports()
    {
        machine.engine.benches.enable (bench);
        juce::AudioBuffer<float> tone (1, 48000);
        tone.copyFrom (0, 0, sine (400.0, 1.0, 48000.0).data(), 48000);
        // Loaded once the bench is enabled, since a bench that is disabled and enabled again comes
        // back without a loop.
        bench.loadAudio (tone, 48000, true);
    }

    /** Waits for the export's notice. */
    LoopNotice exportWav (const juce::String& name, bool stereo, double seconds)
    {
        // Emptied first, or a notice from an earlier export would end the wait at once. After a
        // timeout an empty notice is returned, because back() on an empty vector is undefined.
        notices.clear();
        // The last argument chooses the target: false writes into the project's folder, true asks
        // for a place with a chooser.
        exporter.exportWav (name, stereo, seconds, false);
        EXPECT_TRUE (runMessagesUntil ([&] { return ! notices.empty(); }));
        return notices.empty() ? LoopNotice() : notices.back();
    }

    static void answerChooser (const juce::File& file)
    {
        auto* chooser = juce::Component::getCurrentlyModalComponent();
        ASSERT_NE (dynamic_cast<juce::FileChooserDialogBox*> (chooser), nullptr);
        // The full path goes into the name box, so it does not matter which folder the chooser is
        // showing. An empty File stands for Cancel.
        descendantsOf<juce::FileBrowserComponent> (*chooser).front()->setFileName (file.getFullPathName());
        click (*chooser, file == juce::File() ? "Cancel" : "Save");
    }

    juce::File loopFolder() const
    {
        // Where exports go while the reel has no name of its own. Once it is saved they go to the
        // reel's folder, and tests then ask loopExportFolder() instead.
        return machine.processor.library.getLibraryFolder().getChildFile ("Bounces/Loops");
    }

    Machine machine;
    LoopBenchHost& bench = machine.engine.benches.getPrimaryLoopBenchHost();
    juce::String loopName = "Loop Bin";
    FilePicker picker;
    std::vector<LoopNotice> notices;
    // Comes after the members it is given, so they exist before it and outlive it. It reads
    // loopName afresh, and a test can rename the loop by assigning to it.
    LoopExporter exporter { machine.processor, bench.state, loopName, picker,
                            [this] (const LoopNotice& notice) { notices.push_back (notice); } };
};

TEST_F (Exports, BounceWavFilesThatSoxReadsIntoTheLoopFolderUnderFreeNames)
{
    EXPECT_EQ (exportWav ("Drums", true, 2.0).message,
               "Drums.wav  (2.00s)\n\nSaved in the project's Bounces/Loops folder:\n" + loopFolder().getFullPathName());
    EXPECT_EQ (exportWav (" Drums ", false, 0.5).title, "Loop Exported");
    // The slash is dropped and spaces at the ends are trimmed, so the three exports ask for the
    // same name and get Drums, Drums 2 and Drums 3.
    exportWav ("Dr/ums", true, 1.0);

    // The length asked for decides, not the loop's own second: 2.0 s gives 96000 frames, two laps,
    // and 0.5 s gives 24000, half a lap.
    EXPECT_EQ (soxInfo (loopFolder().getChildFile ("Drums.wav")), "48000 2 24 96000");
    EXPECT_EQ (soxInfo (loopFolder().getChildFile ("Drums 2.wav")), "48000 1 24 24000");
    EXPECT_TRUE (loopFolder().getChildFile ("Drums 3.wav").existsAsFile());
}

TEST_F (Exports, KeepCountingFreeNamesPastTheNineHundredAndNinetyEighth)
{
    const auto folder = scratchFile ("many");
    ASSERT_TRUE (folder.createDirectory());
    ASSERT_TRUE (folder.getChildFile ("Take.wav").create());

    // The plain name counts as the first, so numbers start at 2. With 2 to 999 taken, the search
    // has to go on to 1000.
    for (int number = 2; number < 1000; ++number)
        ASSERT_TRUE (folder.getChildFile ("Take " + juce::String (number) + ".wav").create());

    EXPECT_EQ (uniqueLoopFileName (folder, "Take", ".wav"), folder.getChildFile ("Take 1000.wav"));
    EXPECT_EQ (uniqueLoopFileName (folder, "Other", ".wav"), folder.getChildFile ("Other.wav"));
}

TEST_F (Exports, WriteLoopFilesThatLoadBackUnderTheLoopsOrTheReelsName)
{
    // A blank name falls back to the default. The caption "Loop Bin" does not count as a loop's
    // name and the reel has none yet, which leaves "Loop".
    exporter.writeLoopFile ("  ", false);
    ASSERT_EQ (notices.size(), 1u);
    EXPECT_EQ (notices[0].message, "Loop.xml\n\nAudio + all bench settings, saved in the project's Bounces/Loops "
                                   "folder. Load it again with the IMPORT key.");

    auto& other = *machine.engine.benches.createExtraLoopBench();
    machine.engine.benches.enable (other);
    // Loads into a second bench, so the 400 Hz found there can have come from nowhere but the
    // file.
    applyLoopPresetXml (other, *readXmlFile (loopFolder().getChildFile ("Loop.xml"), loopPresetTag));
    EXPECT_NEAR (pitchOf (channelOf (other.state.copyLoop()), 48000.0), 400.0, 0.5);

    ASSERT_TRUE (machine.processor.session.saveReelAs ("Groove").wasOk());
    EXPECT_EQ (exporter.getDefaultName(), "Groove Loop");
    EXPECT_EQ (loopExportFolder (machine.processor),
               machine.processor.library.folderOf ("Groove").getChildFile ("Bounces/Loops"));

    loopName = "Beat: 1";
    EXPECT_EQ (exporter.getDefaultName(), "Beat 1");
    exporter.writeLoopFile ("??", false);
    EXPECT_TRUE (loopExportFolder (machine.processor).getChildFile ("Beat 1.xml").existsAsFile());
}

TEST_F (Exports, ReportWhatWasNotExported)
{
    ASSERT_TRUE (loopFolder().getParentDirectory().getParentDirectory().createDirectory());
    // A file now stands where the Bounces folder belongs, so the Loops folder below it cannot be
    // made, and both kinds of export have to report that.
    ASSERT_TRUE (loopFolder().getParentDirectory().replaceWithText ("in the way"));

    exporter.writeLoopFile ("Jam", false);
    ASSERT_EQ (notices.size(), 1u);
    EXPECT_TRUE (notices[0].isWarning);
    EXPECT_EQ (notices[0].message, "Couldn't write " + loopFolder().getChildFile ("Jam.xml").getFullPathName());

    const auto failed = exportWav ("Jam", true, 1.0);
    EXPECT_TRUE (failed.isWarning);
    EXPECT_TRUE (failed.message.startsWith ("The loop was not exported."));

    // Switching the bench off and on drops its loop. The missing loop is then reported in place of
    // the blocked folder, which is still there.
    machine.engine.benches.disable (bench);
    machine.engine.benches.enable (bench);
    EXPECT_EQ (exportWav ("Jam", true, 1.0).message, "There is no loop recorded yet.");
}

TEST_F (Exports, NeverWriteThroughALinkThatCameWithTheReel)
{
    const auto elsewhere = scratchFile ("Elsewhere");
    // With this folder in place the first link leads to a Loops folder that exists, so a check of
    // the last folder alone would find nothing unusual.
    ASSERT_TRUE (elsewhere.getChildFile ("Loops").createDirectory());

    // Tries the link at either level, first as Bounces and then as Loops. The notice has to name
    // the one that is the link.
    for (const auto& link : { loopFolder().getParentDirectory(), loopFolder() })
    {
        ASSERT_TRUE (link.getParentDirectory().createDirectory());
        ASSERT_TRUE (elsewhere.createSymbolicLink (link, true));

        notices.clear();
        exporter.writeLoopFile ("Jam", false);
        ASSERT_EQ (notices.size(), 1u);
        EXPECT_TRUE (notices[0].isWarning);
        EXPECT_TRUE (notices[0].message.contains ("'" + link.getFileName() + "' is a link")) << notices[0].message;

        const auto wav = exportWav ("Jam", true, 1.0);
        EXPECT_TRUE (wav.isWarning);
        EXPECT_TRUE (wav.message.startsWith ("The loop was not exported.")) << wav.message;

        EXPECT_EQ (elsewhere.findChildFiles (juce::File::findFiles, true).size(), 0) << link.getFileName();
        // Takes away the link, so that the next pass can make a real Bounces folder and put its
        // link inside.
        ASSERT_TRUE (link.deleteFile());
    }
}

TEST_F (Exports, BounceIntoTheFolderTheyCheckedWhateverTakesItsNameAndSayWhereThatIs)
{
    const auto outside = scratchFile ("Outside"), link = scratchFile ("Link");
    ASSERT_TRUE (outside.createDirectory() && outside.createSymbolicLink (link, true));
    // Has the same name as the export, so a bounce that followed the link would either overwrite
    // it or add a second file beside it. Both are checked at the end.
    ASSERT_TRUE (outside.getChildFile ("Jam.wav").replaceWithText ("precious"));
    ASSERT_TRUE (loopFolder().createDirectory());

    // The bounce runs on behind its progress window, and the folder is swapped before it has written anything.
    notices.clear();
    exporter.exportWav ("Jam", true, 1.0, false);
    // Runs before another message is handled. Afterwards the loop folder's path is the link to
    // Outside, and the real folder goes by the name Link.
    ASSERT_TRUE (exchangeFolders (link, loopFolder()));
    ASSERT_TRUE (runMessagesUntil ([&] { return ! notices.empty(); }));

    EXPECT_FALSE (notices.back().isWarning) << notices.back().message;
    // The bounce stays with the folder it was given and not with its path, so the notice has to
    // give the name that folder has now.
    EXPECT_TRUE (notices.back().message.endsWith ("\n" + link.getFullPathName())) << notices.back().message;
    EXPECT_EQ (soxInfo (link.getChildFile ("Jam.wav")), "48000 2 24 48000");
    EXPECT_EQ (outside.findChildFiles (juce::File::findFiles, true).size(), 1);
    EXPECT_EQ (outside.getChildFile ("Jam.wav").loadFileAsString(), "precious");
}

TEST_F (Exports, CopyToAChosenPlaceAndLeaveNoTemporaryFileBehind)
{
    const auto temporary = [] { return temporaryFolder().findChildFiles (juce::File::findFiles, false).size(); };
    const auto before = temporary();

    exporter.writeLoopFile ("Jam", true);
    answerChooser (scratchFile ("take"));
    // The name was chosen as "take", and the exporter adds the extension for the kind of file it
    // writes.
    EXPECT_NE (readXmlFile (scratchFile ("take.xml"), loopPresetTag), nullptr);

    exporter.exportWav ("Jam", true, 1.0, true);
    // The WAV is bounced before a place is asked for, so the chooser comes up later. For a loop
    // file it is there as soon as the call returns.
    ASSERT_TRUE (runMessagesUntil (
        [] {
            return dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent()) != nullptr;
        }));
    answerChooser (scratchFile ("take"));
    EXPECT_EQ (soxInfo (scratchFile ("take.wav")), "48000 2 24 48000");

    exporter.writeLoopFile ("Jam", true);
    answerChooser ({});
    // Declining the chooser must clear the temporary file away as well, and a copy to a chosen
    // place has so far given no notice.
    EXPECT_EQ (temporary(), before);
    EXPECT_TRUE (notices.empty());

    // The extension is forced, so the question is about the file that it would replace.
    ASSERT_TRUE (scratchFile ("take.xml").replaceWithText ("kept"));
    exporter.writeLoopFile ("Longer name", true);
    // "take.wav" turns into "take.xml", which exists. The alert must therefore ask about the XML
    // file, and Cancel leaves both files as they were.
    answerChooser (scratchFile ("take.wav"));
    ASSERT_NE (openAlert(), nullptr);
    EXPECT_TRUE (openAlert()->getTitle().startsWith ("Replace"));
    answerAlert ("Cancel");
    EXPECT_EQ (scratchFile ("take.xml").loadFileAsString(), "kept");
    EXPECT_EQ (temporary(), before);
    EXPECT_TRUE (scratchFile ("take.wav").existsAsFile());
}
TEST_F (Exports, ACancelledBounceIsToldOnceInTheWordsOfEveryCancelAndLeavesNoFile)
{
    const auto bounces = [this] { return loopFolder().findChildFiles (juce::File::findFiles, false).size(); };
    // Reports into the same vector as the exporter, so the checks in the loop serve for printing
    // and for exporting.
    LoopPrinter printer { machine.engine, bench.state,
                          [this] (const LoopNotice& notice) { notices.push_back (notice); } };

    // An hour of audio gives the test time to press Cancel before the work is finished. The words
    // name the job and what was left untouched.
    for (const auto& [start, words] :
         { std::pair<std::function<void()>, juce::String> {
               [this] { exporter.exportWav ("Long", true, 3600.0, false); },
               "Exporting the loop 'Long' was cancelled, and the project's Bounces/Loops folder was left as it was." },
           { [&printer] { printer.print (0, 3600.0); },
             "Printing the loop onto Track 1 was cancelled, and the tape was left as it was." } })
    {
        SCOPED_TRACE (words);
        notices.clear();
        start();
        ASSERT_TRUE (runMessagesUntil ([] { return openAlert() != nullptr; }));
        answerAlert ("Cancel");
        // Waits for the job to end and then runs what is still queued, so that a second notice
        // would have arrived before they are counted.
        ASSERT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); }));
        runPendingMessages();

        ASSERT_EQ (notices.size(), 1u) << "a cancel is told once";
        EXPECT_EQ (notices[0].title, cancelledTitle);
        EXPECT_EQ (notices[0].message, words);
    }

    EXPECT_EQ (bounces(), 0);
    // Printing goes through a bounce file of its own, which a cancel has to remove too.
    EXPECT_FALSE (LoopPrinter::getBounceFile().exists());
    // Track index 0 is the Track 1 of the message, and its first ten seconds must still be silent.
    EXPECT_LT (peakOf (machine.tapeOf (0, 0.0, 10.0)), 1.0e-4f);
}
} // namespace
} // namespace corvan::test
