/*
 * Checks when the auto-saver writes, what it writes and when it keeps quiet, with real files and
 * real failures of the disk. The tests call minutePassed() in place of a clock; the save it starts
 * goes on in the background, so messages are run until isSaving() is false before the files are
 * looked at. Recovery copy and auto-save slot are told apart throughout, and neither counts as a
 * save by the user. The StartUp tests build machines of their own, as they are about how a session
 * begins and ends.
 */
#include "SavedReel.h"

#include "harness/FullDisk.h"
#include "harness/ReadOnlyFolder.h"
#include "instruments/presets/PresetStore.h"
#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

namespace corvan::test
{
namespace
{
class AutoSaving : public SavedReel
{
protected:
    void letMinutesPass (int minutes)
    {
        for (int i = 0; i < minutes; ++i)
        {
            // One minute is finished before the next begins, so no two saves overlap. A failed
            // assertion leaves just this helper, not the test that called it.
            saver.minutePassed();
            ASSERT_TRUE (runMessagesUntil ([&] { return ! saver.isSaving(); }));
        }
    }

    // As a member of the derived class it is destroyed before the engine and the session that it
    // refers to.
    AutoSaver saver { engine, session };
};

TEST_F (AutoSaving, WritesTheRecoveryCopyEachMinuteAndTheSlotAtItsInterval)
{
    engine.parameters.autoSaveInterval.set (1.0f);
    ASSERT_THAT (session.saveReel(), Succeeded());

    letMinutesPass (5);
    EXPECT_FALSE (hasNewerRecovery (song) || stateSlotExists (song, ReelSaveSlot::autoSave)) << "nothing had changed";

    recordTake (0, 100.0);
    // The slot is due every five minutes. The first five passed with nothing to save, so minute
    // nine has written the recovery copy alone, and minute ten writes both.
    letMinutesPass (4);
    EXPECT_EQ (takeInFile (0, ReelSaveSlot::recovery), 100);
    EXPECT_FALSE (stateSlotExists (song, ReelSaveSlot::autoSave));

    recordTake (0, 200.0);
    letMinutesPass (1);
    EXPECT_EQ (takeInFile (0, ReelSaveSlot::recovery), 200);
    EXPECT_EQ (takeInFile (0, ReelSaveSlot::autoSave), 200);
    EXPECT_TRUE (engine.hasUnsavedChanges());
}

TEST_F (AutoSaving, WaitsForARecordingToEndAndThenCatchesUp)
{
    recordTake (0, 100.0);
    engine.reel.track (1).setArmed (true);
    engine.transport.setTransportState (TransportState::record);

    letMinutesPass (12);
    EXPECT_FALSE (hasNewerRecovery (song));

    machine.stop();
    // The slot fell due during the recording. It is made up for in the first free minute instead
    // of waiting for another whole interval.
    letMinutesPass (1);
    EXPECT_TRUE (hasNewerRecovery (song));
    EXPECT_TRUE (stateSlotExists (song, ReelSaveSlot::autoSave));
}

TEST_F (AutoSaving, DropsNoBlockOfPlayback)
{
    machine.makeTapeIdeal();
    machine.putOnTape (0, sine (440.0, 10.0, rate));
    machine.playFrom (1.0, 0.1);

    saver.minutePassed();

    do
    {
        // Put back before each block, so that the tone stays under the heads however long the save
        // takes.
        engine.reel.locateAllTracks (1.0);
        ASSERT_GT (peakOf (channelOf (machine.run (machine.blockSize / rate))), 0.05f);
    } while (saver.isSaving());

    EXPECT_TRUE (hasNewerRecovery (song));
}

TEST_F (AutoSaving, WarnsOnceForEachSpellOfFailuresButNotForASaveThatWasOvertaken)
{
    auto warnings = 0;
    engine.notices.onNotice = [&] (const auto&, const auto&) { ++warnings; };

    for (const auto expected : { 1, 2 })
    {
        recordTake (0, 100.0 * expected);
        // Two failures in a row make one spell and one warning. The good minute after them ends
        // the spell, so the next failure is reported again.
        onFullDisk (1000, [&] { letMinutesPass (2); });
        letMinutesPass (1);
        runPendingMessages();

        EXPECT_EQ (warnings, expected);
        EXPECT_EQ (takeInFile (0, ReelSaveSlot::recovery), 100 * expected);
    }

    {
        // The lock holds up the auto-save while this thread, which may enter a JUCE critical
        // section again, saves the reel. The auto-save then finds its work already done, which is
        // no failure to warn of.
        const juce::ScopedLock saving (engine.locks.saveLock);
        saver.minutePassed();
        ASSERT_THAT (session.saveReel(), Succeeded());
    }

    ASSERT_TRUE (runMessagesUntil ([&] { return ! saver.isSaving(); }));
    runPendingMessages();
    EXPECT_EQ (warnings, 2);
}

TEST_F (AutoSaving, GivesTheSameReasonForAFailureAsASaveOfTheReel)
{
    recordTake (0, 100.0);
    // A juce::Result cannot be made empty, so it starts as ok until the save gives the real one.
    juce::Result saved = juce::Result::ok();

    {
        const ReadOnlyFolder readOnly (song);
        saved = session.saveReel();
        letMinutesPass (1);
    }

    EXPECT_EQ (saved.getErrorMessage(), "\"track_1.wav\" could not be written. Permission denied.");
    ASSERT_TRUE (wasNoticed ("Auto-Save Failed"));
    EXPECT_TRUE (notices["Auto-Save Failed"].startsWith (saved.getErrorMessage() + "\n\n"))
        << notices["Auto-Save Failed"];
}

TEST_F (AutoSaving, FinishesItsSaveBeforeItGoes)
{
    recordTake (0, 100.0);
    // The temporary is destroyed at the end of this statement, so its destructor has to wait for
    // the save; nothing below does.
    AutoSaver (engine, session).minutePassed();
    EXPECT_TRUE (hasNewerRecovery (song));
}

TEST (StartUp, AFreshSessionIsNotSavedEvenWithPreferencesOfItsOwn)
{
    const auto preferences = R"(<SETTINGS shuttleVol="0.7" momentaryTransport="1" disableAutoDisarm="1"/>)";
    // Written before the machine is built, so that it starts up with them.
    ASSERT_TRUE (writeTextFile (settingsFolder().getChildFile ("global_settings.xml"), preferences).wasOk());

    Machine machine;
    auto& processor = machine.processor;
    const auto start = juce::Time::getMillisecondCounter();

    // Long enough for the parameter tree to catch up with the parameters.
    std::ignore = runMessagesUntil ([&] { return juce::Time::getMillisecondCounter() > start + 500; });
    EXPECT_FALSE (machine.engine.hasUnsavedChanges());

    AutoSaver saver (machine.engine, processor.session);
    saver.minutePassed();
    ASSERT_TRUE (runMessagesUntil ([&] { return ! saver.isSaving(); }));
    EXPECT_FALSE (processor.library.folderOf (untitledName).exists());
}

TEST (StartUp, AnUnnamedSessionLeavesNothingOfItselfWhenItEnds)
{
    // Held by pointer, so that it can be destroyed within the test. The folder is kept as a value,
    // because the library goes with the machine.
    auto machine = std::make_unique<Machine>();
    auto& library = machine->processor.library;
    const auto untitled = library.folderOf (untitledName);
    ASSERT_TRUE (library.createNewReel ("Song", { 2, machine->sampleRate, 60.0 }));

    const auto autoSaveAfterATake = [&]
    {
        machine->putOnTape (0, sine (440.0, 0.5, machine->sampleRate));
        AutoSaver saver (machine->engine, machine->processor.session);
        saver.minutePassed();
        EXPECT_TRUE (runMessagesUntil ([&] { return ! saver.isSaving(); }));
        EXPECT_TRUE (isReelFolder (slotFolderOf (untitled, ReelSaveSlot::recovery)));
    };

    autoSaveAfterATake();
    ASSERT_TRUE (machine->processor.session.loadReel (library.folderOf ("Song")).wasOk());
    EXPECT_FALSE (untitled.exists()) << "opening another reel";

    // Loading gave the session a name, so a new unnamed one is needed for the second half.
    machine->processor.session.resetSession();
    autoSaveAfterATake();
    machine.reset();
    EXPECT_FALSE (untitled.exists()) << "quitting";
}

TEST (StartUp, LeavesTheFactoryContentBehindButNotTheSessionLock)
{
    const auto lock = settingsFolder().getChildFile ("session.lock");

    {
        SpoolvaneDelayAudioProcessor processor;
        EXPECT_TRUE (lock.existsAsFile());
        processor.installFirstRunContent();
    }

    EXPECT_FALSE (lock.exists());
    EXPECT_FALSE (PresetStore (presetKeys::stageKeyboard).list().isEmpty());
}
} // namespace
} // namespace corvan::test
