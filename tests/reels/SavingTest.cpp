/*
 * Drives a session through saving, save-as, snapshots, recovery copies and reloading, then
 * compares the files on disk with what the engine holds. The fixture supplies an open reel named
 * Song with its machine, engine and library. Takes are told apart by pitch: a test records a
 * distinct frequency, saves or loads, and asks for the pitch on the tape or in the track file,
 * where 0 means no take. Where a step has to leave the disk alone, folder contents are compared
 * before and after it.
 */
#include "SavedReel.h"

#include "harness/FullDisk.h"
#include "harness/ScratchHome.h"
#include "platform/FileTimes.h"
#include "support/XmlFiles.h"

namespace corvan::test
{
namespace
{
using Saving = SavedReel;
using testing::Not;

// Gives each kind of state a value that is easy to recognise, saves it, and opens the reel in a
// second machine. A new kind of saved state needs a line in both halves of this test.
TEST_F (Saving, ARecordedReelComesBackAsItWasInAnotherRun)
{
    machine.makeTapeIdeal();
    machine.record (1, sine (440.0, 2.0, rate));
    engine.parameters.age.set (0.5f);
    // The engine runs with the new age before the defect is painted by hand further down, so the
    // painted value is set last and is the one to be saved.
    machine.run (0.1);

    engine.parameters.track (1).pan.set (-0.5f);
    // The ampersand and the angle brackets have meaning in XML, so the name only comes back whole
    // if it is escaped on writing and unescaped on reading.
    engine.parameters.setTrackName (1, "Voice & <Guitar>");
    engine.metronome.setProjectTempo (97.0, 3, 4);
    engine.automation.fillLane (1, std::vector { 0.25f, 0.75f });
    engine.automation.setAutomationMode (1, AutomationMode::read);
    engine.reel.track (1).getDefects().set (11999, 7, 0.625f);
    engine.routing.tracks[1].inputSource = 1;
    engine.loopPoints.setLoopEnd (9.0);
    engine.status.zeroOffsetSeconds = 1.5;
    engine.reel.locateAllTracks (2.5);

    ASSERT_THAT (session.saveReel(), Succeeded());
    EXPECT_FALSE (engine.hasUnsavedChanges());

    // A second machine shares no engine state with the first, so whatever it shows must have come
    // from the files.
    Machine next;
    ASSERT_THAT (next.processor.session.loadReel (song), Succeeded());
    next.parameters.flush();
    EXPECT_FALSE (next.engine.hasUnsavedChanges());

    EXPECT_EQ (next.processor.session.getReelName(), "Song");
    EXPECT_EQ (next.engine.reel.getNumTracks(), 2);
    EXPECT_EQ (next.engine.reel.getLengthSamples(), 60 * 48000);
    EXPECT_DOUBLE_EQ (next.engine.reel.getPositionSeconds(), 2.5);
    EXPECT_DOUBLE_EQ (next.engine.status.zeroOffsetSeconds, 1.5);
    EXPECT_DOUBLE_EQ (next.engine.status.loopOutSeconds, 9.0);
    EXPECT_DOUBLE_EQ (next.engine.tempo.projectTempo, 97.0);
    EXPECT_FLOAT_EQ (next.parameters.track (1).pan.get(), -0.5f);
    EXPECT_TRUE (next.parameters.isUnityGain());
    EXPECT_EQ (next.parameters.getTrackName (1), "Voice & <Guitar>");
    EXPECT_EQ (next.engine.routing.tracks[1].inputSource, 1);
    EXPECT_EQ (next.engine.automation.getAutomationMode (1), AutomationMode::read);
    EXPECT_EQ (next.engine.automation.copyLane (1), engine.automation.copyLane (1));

    const auto recorded = machine.tapeOf (1, 0.0, 3.0);
    // Without this check, two silent tapes would pass the comparison below.
    ASSERT_GT (peakOf (recorded), 0.1f);
    // Track files hold 16-bit samples, one step of which is 1/32768. The tolerance of 1/32000 is
    // just wider than that step, so rounding passes and a larger error does not.
    EXPECT_THAT (next.tapeOf (1, 0.0, 3.0), testing::Pointwise (testing::FloatNear (1.0f / 32000), recorded));

    // The tape's age must not generate new defects over the painted one.
    next.playFrom (0.0, 0.1);
    EXPECT_EQ (next.engine.reel.track (1).getDefects().get (11999, 7), 0.625f);
}

// Pins down names, sizes and text formats exactly, because other programs read these files. Values
// are compared as strings, so "48000" in place of "48000.0" would already fail.
TEST_F (Saving, WritesTheFilesThatOtherVersionsRead)
{
    recordTake (0, 440.0);
    ASSERT_THAT (session.saveReelAs ("Copy"), Succeeded());
    const auto copy = library.folderOf ("Copy");

    EXPECT_EQ (copy.getChildFile ("Copy.reel").loadFileAsString(), "QVZ Corvan Session Pointer\r\n");
    // A header of 104 bytes, then two bytes for each sample: 24000 of the take and 48000 of the
    // silence that a save adds, 144104 bytes in all.
    EXPECT_EQ (copy.getChildFile ("track_1.wav").getSize(), 104 + 2 * (24000 + 48000));
    // The empty track still gets its second of silence: 104 + 2 * 48000 = 96104.
    EXPECT_EQ (copy.getChildFile ("track_2.wav").getSize(), 96104);
    EXPECT_NE (readXmlFile (copy.getChildFile ("automation.xml"), "AUTOMATION"), nullptr);

    const auto settings = readXmlFile (copy.getChildFile ("settings.xml"), "PARAMETERS");
    ASSERT_NE (settings, nullptr);
    EXPECT_EQ (settings->getStringAttribute ("sampleRate"), "48000.0");
    EXPECT_EQ (settings->getStringAttribute ("reelLength"), "60.0");
    EXPECT_EQ (settings->getStringAttribute ("mixBusSchema"), "1");
    // The position counts as well as the presence: the rack state has to be the last child.
    EXPECT_EQ (settings->getChildElement (settings->getNumChildElements() - 1)->getTagName(), "RACK_STATE");

    // The reel came without them, so the parameters took their defaults.
    auto numParameters = 0, numWithoutValue = 0;

    for (const auto* parameter : settings->getChildWithTagNameIterator ("PARAM"))
    {
        ++numParameters;
        numWithoutValue += parameter->hasAttribute ("value") ? 0 : 1;
    }

    // The lower bound keeps the loop above from passing on an empty or badly shortened list.
    EXPECT_GT (numParameters, 400);
    EXPECT_EQ (numWithoutValue, 0);
    EXPECT_EQ (settings->getChildByAttribute ("id", "TIME")->getStringAttribute ("value"), "200.0");
    EXPECT_EQ (settings->getChildByAttribute ("id", "FORMAT")->getStringAttribute ("value"), "2.0");

    juce::FileInputStream defects (copy.getChildFile ("defects.gz"));
    juce::MemoryBlock cells;
    juce::GZIPDecompressorInputStream (defects).readIntoMemoryBlock (cells);
    // Two tracks, one after the other. Each takes 4 bytes for a count and 384000 for its cells,
    // which fits 12000 * 8 floats of 4 bytes, with 11999 and 7 as the highest indices.
    ASSERT_EQ (cells.getSize(), 2u * 384004u);
    // The count in front is little-endian whatever the byte order of the machine.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (cells.getData()), 12000u);
}

TEST_F (Saving, GivesEveryParameterItsValueWhereAnOlderVersionWroteNone)
{
    // Differs from the default of 200, so the value seen after loading must come from the load and
    // not be a leftover of the session.
    engine.parameters.headGapMs.set (500.0f);
    // Two parameters are listed without a value and the others are absent altogether. Both forms
    // have to load, and both have to end up with a value in the next save.
    ASSERT_THAT (writeTextFile (settingsFileIn (song), "<PARAMETERS numTracks='2' sampleRate='48000' reelLength='60'>"
                                                       "<PARAM id='LEGACY_MATH'/><PARAM id='TIME'/></PARAMETERS>"),
                 Succeeded());
    ASSERT_THAT (session.loadReel (song), Succeeded());
    EXPECT_EQ (engine.parameters.headGapMs.get(), 200.0f);

    // Saved under a new name, so the settings are read from a file that this version wrote and not
    // from the text above.
    ASSERT_THAT (session.saveReelAs ("Again"), Succeeded());
    const auto settings = readXmlFile (settingsFileIn (library.folderOf ("Again")), "PARAMETERS");
    ASSERT_NE (settings, nullptr);

    for (const auto* parameter : settings->getChildWithTagNameIterator ("PARAM"))
        EXPECT_TRUE (parameter->hasAttribute ("value")) << parameter->getStringAttribute ("id");

    EXPECT_EQ (settings->getChildByAttribute ("id", "LEGACY_MATH")->getStringAttribute ("value"), "0.0");
    EXPECT_EQ (settings->getChildByAttribute ("id", "TIME")->getStringAttribute ("value"), "200.0");
}

// Guards the file length in both directions. If loading took the added second for recorded tape,
// each cycle would add 96000 bytes; if it cut off trailing silence, the five quiet seconds of the
// take would be lost.
TEST_F (Saving, ATrackFileKeepsItsLengthHoweverOftenTheReelIsOpenedAndSavedAgain)
{
    // A take that ends in silence, as a player leaves it who waits for the room to die away.
    machine.putOnTape (0, sine (440.0, 3.0, rate));
    machine.putOnTape (0, std::vector<float> (5 * 48000), 3.0);
    ASSERT_THAT (session.saveReel(), Succeeded());

    const auto sizesIn = [] (const juce::File& folder) {
        return std::vector { trackFileIn (folder, 0).getSize(), trackFileIn (folder, 1).getSize() };
    };

    const auto saved = sizesIn (song);
    // Eight seconds written and one added make 104 + 2 * 9 * 48000 = 864104 bytes for track 0.
    // Track 1 has only the added second.
    ASSERT_EQ (saved, (std::vector<juce::int64> { 104 + 2 * (8 + 1) * 48000, 96104 }));

    // Taken before the first reload, so later extents are measured against the original recording
    // and not against one that has already drifted.
    const auto recorded = engine.reel.getLongestExtent();
    const auto expectReopened = [&] (const juce::String& step)
    {
        EXPECT_EQ (engine.reel.track (0).getBuffer().getWrittenExtent(), recorded) << step;
        // The silence in the file of an empty track must not come back as recorded tape.
        EXPECT_EQ (engine.reel.track (1).getBuffer().getWrittenExtent(), 0) << step;
        EXPECT_EQ (takeOnTape (0), 440) << step;
    };

    // Each step rewrites every track file of one copy of the reel and opens that copy.
    for (int cycle = 1; cycle <= 3; ++cycle)
    {
        const auto copy = "Copy " + juce::String (cycle);
        ASSERT_THAT (session.saveReelAs (copy), Succeeded());
        EXPECT_EQ (sizesIn (library.folderOf (copy)), saved) << copy;
        ASSERT_THAT (session.loadReel (library.folderOf (copy)), Succeeded());
        expectReopened (copy);

        ASSERT_THAT (session.saveReel (ReelSaveSlot::snapshot2), Succeeded());
        EXPECT_EQ (sizesIn (slotFolderOf (session.getReelFolder(), ReelSaveSlot::snapshot2)), saved) << copy;
        ASSERT_THAT (session.loadSlot (ReelSaveSlot::snapshot2), Succeeded());
        expectReopened (copy + ", snapshot");
        // The session now holds the snapshot's audio, and this save carries it into the main copy,
        // whose length must not change by that detour.
        ASSERT_THAT (session.saveReel(), Succeeded());
        EXPECT_EQ (sizesIn (session.getReelFolder()), saved) << copy << ", after the snapshot";

        ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
        EXPECT_EQ (sizesIn (slotFolderOf (session.getReelFolder(), ReelSaveSlot::recovery)), saved) << copy;
        ASSERT_THAT (session.loadSlot (ReelSaveSlot::recovery), Succeeded());
        expectReopened (copy + ", recovery");
        ASSERT_THAT (session.saveReel(), Succeeded());
        EXPECT_EQ (sizesIn (library.folderOf (copy)), saved) << copy << ", recovered";
        ASSERT_THAT (session.loadReel (library.folderOf (copy)), Succeeded());

        // The long file and the short one have to change places: 96104 bytes for track 0 and
        // 864104 for track 1. A save that took the swapped tracks for unchanged would leave the
        // old sizes.
        ASSERT_TRUE (engine.swapper.swapTracks (0, 1));
        ASSERT_THAT (session.saveReel(), Succeeded());
        EXPECT_EQ (sizesIn (library.folderOf (copy)), (std::vector { saved[1], saved[0] })) << copy << ", swapped";
        ASSERT_TRUE (engine.swapper.swapTracks (0, 1));
        ASSERT_THAT (session.saveReel(), Succeeded());
        ASSERT_THAT (session.loadReel (library.folderOf (copy)), Succeeded());
        expectReopened (copy + ", swapped back");
    }
}

TEST_F (Saving, EverySampleThatNobodyChangedSurvivesAnyNumberOfSavesBitForBit)
{
    // Every value that a track file holds, once each, and the second of silence that a save adds.
    std::vector<float> everyValue (65536);
    // Holds 65536 values and 48000 zeros, 113536 samples, as the file will. The same samples go to
    // the tape as floats without the zeros, since the save adds those itself.
    std::vector<int> wholeValues (everyValue.size() + 48000, 0);

    for (int value = -32768; value < 32768; ++value)
    {
        everyValue[(std::size_t) (value + 32768)] = (float) value / 32768.0f;
        // The writer takes 32-bit integers with the sample in the upper half, hence the factor
        // 65536. The ends still fit: -32768 becomes -2147483648, and 32767 becomes 2147418112.
        wholeValues[(std::size_t) (value + 32768)] = value * 65536;
    }

    // What the framework's own writer makes of exactly these values: the same header, depth and samples.
    juce::MemoryBlock expected;
    {
        // The inner scope matters: the writer owns its stream and completes the header when it is
        // destroyed, so the block may be read only after that.
        const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
            new juce::MemoryOutputStream (expected, false), rate, 1, 16, {}, 0));
        // The writer expects the list of channels to end with a null pointer.
        const int* channels[] { wholeValues.data(), nullptr };
        ASSERT_TRUE (writer != nullptr && writer->write (channels, (int) wholeValues.size()));
    }

    // Checks the file and the tape separately, as errors in writing and in reading that cancel
    // each other out would go unseen if only the tape were compared.
    const auto expectKept = [&] (const juce::File& folder, const juce::String& step)
    {
        juce::MemoryBlock saved;
        ASSERT_TRUE (trackFileIn (folder, 0).loadFileAsData (saved)) << step;
        EXPECT_TRUE (saved == expected) << step;

        std::vector<float> onTape (everyValue.size());
        engine.reel.track (0).getBuffer().read (0, onTape);
        // Compares bit patterns because == takes 0.0 and -0.0 for equal.
        EXPECT_TRUE (std::ranges::equal (
            onTape, everyValue,
            [] (float a, float b) { return std::bit_cast<std::uint32_t> (a) == std::bit_cast<std::uint32_t> (b); }))
            << step;
    };

    machine.putOnTape (0, everyValue);

    // Each round writes and reads every sample three times: under a new name, in a snapshot, and back from that.
    for (int round = 1; round <= 3; ++round)
    {
        const auto copy = "Round " + juce::String (round);
        ASSERT_THAT (session.saveReelAs (copy), Succeeded());
        ASSERT_THAT (session.loadReel (library.folderOf (copy)), Succeeded());
        expectKept (library.folderOf (copy), copy);

        ASSERT_THAT (session.saveReel (ReelSaveSlot::snapshot2), Succeeded());
        ASSERT_THAT (session.loadSlot (ReelSaveSlot::snapshot2), Succeeded());
        expectKept (slotFolderOf (library.folderOf (copy), ReelSaveSlot::snapshot2), copy + ", snapshot");

        ASSERT_THAT (session.saveReel(), Succeeded());
        ASSERT_THAT (session.loadReel (library.folderOf (copy)), Succeeded());
        expectKept (library.folderOf (copy), copy + ", saved from the snapshot");
    }
}

// The first save brings both track files up to date, so that afterwards the new take on track 1 is
// the only audio left to write.
TEST_F (Saving, RewritesOnlyTheTracksThatChanged)
{
    ASSERT_THAT (session.saveReel(), Succeeded());
    // A new file moved into the place of an old one has an identifier of its own. If it is the
    // same after the second save, track 0 was not replaced.
    const auto untouched = trackFileIn (song, 0).getFileIdentifier();

    recordTake (1, 440.0);
    ASSERT_THAT (session.saveReel(), Succeeded());

    EXPECT_EQ (trackFileIn (song, 0).getFileIdentifier(), untouched);
    EXPECT_EQ (takeInFile (1), 440);
}

TEST_F (Saving, EachSlotKeepsItsOwnTakeAndLoadsAsAChangeButTheRecoveryCopy)
{
    // A pitch for each slot, and 100 Hz for the main copy, so a slot that was written or read in
    // place of another shows up as the wrong number.
    const std::map<ReelSaveSlot, int> takes { { ReelSaveSlot::recovery, 200 },
                                              { ReelSaveSlot::autoSave, 300 },
                                              { ReelSaveSlot::snapshot2, 400 },
                                              { ReelSaveSlot::snapshot3, 500 },
                                              { ReelSaveSlot::snapshot4, 600 } };
    recordTake (0, 100.0);
    ASSERT_THAT (session.saveReel(), Succeeded());

    for (const auto& [slot, hz] : takes)
    {
        recordTake (0, hz);
        ASSERT_THAT (session.saveReel (slot), Succeeded());
        // Saving into a slot does not settle the changes, since the main copy still holds the 100
        // Hz take.
        EXPECT_TRUE (engine.hasUnsavedChanges());
    }

    for (const auto* name : { "Recovery", "State_1_Auto", "State_2", "State_3", "State_4" })
        EXPECT_TRUE (isReelFolder (song.getChildFile (name))) << name;

    for (const auto& [slot, hz] : takes)
    {
        ASSERT_THAT (session.loadSlot (slot), Succeeded());
        EXPECT_EQ (takeOnTape (0), hz);
        // What comes from a snapshot or the auto-save differs from the main copy and so counts as
        // a change. The recovery copy is exempt and marks the session by its name instead.
        EXPECT_EQ (engine.hasUnsavedChanges(), slot != ReelSaveSlot::recovery);
        EXPECT_EQ (session.getReelName(), slot == ReelSaveSlot::recovery ? "Song (Recovered)" : "Song");
    }

    // The map is walked in the order of its keys, so the slot loaded last is the one with the
    // highest value.
    EXPECT_EQ (session.getActiveStateSlot(), ReelSaveSlot::snapshot4);
    EXPECT_TRUE (hasNewerRecovery (song));

    // Opening the main copy turns the recovery down, which is why its folder has to be gone
    // afterwards.
    ASSERT_THAT (session.loadSlot (ReelSaveSlot::main), Succeeded());
    EXPECT_EQ (takeOnTape (0), 100);
    EXPECT_FALSE (song.getChildFile ("Recovery").exists());
}

TEST_F (Saving, ARecoveredSessionReplacesEveryTrackOfItsOwnReel)
{
    recordTake (0, 100.0);
    recordTake (1, 100.0);
    ASSERT_THAT (session.saveReel(), Succeeded());

    recordTake (0, 200.0);
    engine.reel.clearTrack (1);
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    ASSERT_THAT (session.loadSlot (ReelSaveSlot::recovery), Succeeded());
    // With no change pending, a save that wrote only changed tracks would write nothing here. The
    // save below must replace both files all the same, since the main copy still holds the old
    // takes.
    ASSERT_FALSE (engine.hasUnsavedChanges());
    // Save-as normally refuses the name of an existing reel, but a recovered session may take back
    // that of the reel it belongs to.
    ASSERT_THAT (session.saveReelAs ("Song"), Succeeded());

    EXPECT_EQ (session.getReelName(), "Song");
    EXPECT_EQ (takeInFile (0), 200);
    // The cleared track has to overwrite the 100 Hz take too, or the old audio would return with
    // the next load.
    EXPECT_EQ (takeInFile (1), 0);
    EXPECT_FALSE (song.getChildFile ("Recovery").exists());
}

TEST_F (Saving, DeletesOnlyWhatASaveWroteOfTheRecoveryCopy)
{
    const auto outside = song.getSiblingFile ("Elsewhere");
    const auto recovery = song.getChildFile ("Recovery");

    for (const auto isLink : { false, true })
    {
        SCOPED_TRACE (isLink ? "a link to a folder elsewhere" : "a folder");
        recordTake (0, 100.0);
        ASSERT_THAT (session.saveReel(), Succeeded());

        if (isLink)
        {
            ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
            // Moves the finished copy away and puts a link to it in its old place, so deleting
            // through the link would reach a real reel folder.
            ASSERT_TRUE (recovery.moveFileTo (outside) && outside.createSymbolicLink (recovery, true));
        }
        else
        {
            // Come with the reel from somebody's archive.
            ASSERT_TRUE (writeTextFile (recovery.getChildFile ("Notes.txt"), "second verse"));
            ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
        }

        recordTake (0, 200.0);
        // A save of the main copy makes the recovery obsolete, and it is this save that cleans it
        // up.
        ASSERT_THAT (session.saveReel(), Succeeded());

        if (isLink)
        {
            EXPECT_TRUE (isReelFolder (outside));
            EXPECT_TRUE (outside.getChildFile ("track_1.wav").existsAsFile());
            // The link goes first and by itself, then the folder it pointed to.
            ASSERT_TRUE (recovery.deleteFile() && outside.deleteRecursively());
        }
        else
        {
            EXPECT_EQ (recovery.getChildFile ("Notes.txt").loadFileAsString(), "second verse");
            // Exactly one entry is left: the files of the save are gone, and the note that was
            // there before them stays.
            EXPECT_EQ (recovery.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
            EXPECT_FALSE (hasNewerRecovery (song));
            ASSERT_TRUE (recovery.deleteRecursively());
        }
    }
}

// The save has to fail outright. Following the link would replace the settings of another folder
// with those of this reel.
TEST_F (Saving, NeverWritesACopyThroughALinkInItsPlace)
{
    recordTake (0, 100.0);
    ASSERT_THAT (session.saveReel(), Succeeded());

    const auto other = song.getSiblingFile ("Other");
    ASSERT_TRUE (writeTextFile (settingsFileIn (other), "<PARAMETERS/>"));
    ASSERT_TRUE (other.createSymbolicLink (song.getChildFile ("Recovery"), true));

    recordTake (0, 200.0);
    EXPECT_THAT (session.saveReel (ReelSaveSlot::recovery), Not (Succeeded()));
    EXPECT_EQ (settingsFileIn (other).loadFileAsString(), "<PARAMETERS/>");
    EXPECT_EQ (other.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    EXPECT_FALSE (hasNewerRecovery (song));
}

TEST_F (Saving, ASaveThatAFolderInAFilesPlaceStopsSaysWhatBecomesOfIt)
{
    // One place where the save gets stuck, with the message and the state of the reel that belong
    // to it.
    struct Case
    {
        // Counted from 0, so 1 blocks track_2.wav.
        int blockedTrack;
        // Only a part of the message, which may say more around it.
        const char* fate;
        // Pitches of both tracks after the obstacle is gone and the reel is reopened. Blocked at
        // track 0, nothing has moved: its own file was deleted by the test, hence 0, and track 1
        // keeps 100. Blocked at track 1, track 0 already has its new take, and reopening completes
        // the save: 200 and 200.
        std::array<int, 2> takesOnceMovedOut;
    };

    // The tracks move first, in their order: in the place of the first nothing has moved, in that of the second one has.
    for (const auto& [blocked, fate, takes] :
         { Case { 0, "None of this save took its place, so the copy stays as it was last saved.", { 0, 100 } },
           Case { 1,
                  "this copy of the reel cannot be opened or saved again until the folder \"track_2.wav\" is moved "
                  "out of \"Song\".",
                  { 200, 200 } } })
    {
        SCOPED_TRACE (blocked);
        recordTake (0, 100.0);
        recordTake (1, 100.0);
        ASSERT_THAT (session.saveReel(), Succeeded());

        const auto inTheWay = trackFileIn (song, blocked), movedOut = song.getSiblingFile ("Moved out");
        // The text file is written below the path of the track file, which turns that path into a
        // folder with something in it.
        ASSERT_TRUE (inTheWay.deleteFile() && writeTextFile (inTheWay.getChildFile ("mine.txt"), "mine"));
        recordTake (0, 200.0);
        recordTake (1, 200.0);

        const auto saved = session.saveReel();
        EXPECT_THAT (saved.getErrorMessage().toStdString(), testing::HasSubstr (fate));
        EXPECT_EQ (session.loadReel (song).wasOk(), false) << "a folder stands in the place of a track";

        ASSERT_TRUE (inTheWay.moveFileTo (movedOut));
        ASSERT_THAT (session.loadReel (song), Succeeded());
        EXPECT_EQ ((std::array { takeOnTape (0), takeOnTape (1) }), takes);
        EXPECT_THAT (session.saveReel(), Succeeded());
        ASSERT_TRUE (movedOut.deleteRecursively());
    }
}

// Each copy has to be compared with its own last state. The main save settles the change to 200 Hz
// first, and a slot that asked only what is still unsaved would keep 100 Hz.
TEST_F (Saving, TheAutoSaveSlotGetsAudioThatAMainSaveTookFirst)
{
    recordTake (0, 100.0);
    ASSERT_THAT (session.saveReel (ReelSaveSlot::autoSave), Succeeded());

    recordTake (0, 200.0);
    ASSERT_THAT (session.saveReel(), Succeeded());
    ASSERT_THAT (session.saveReel (ReelSaveSlot::autoSave), Succeeded());

    EXPECT_EQ (takeInFile (0, ReelSaveSlot::autoSave), 200);
}

TEST_F (Saving, AFullDiskLeavesTheFlagsTheNameAndEveryCopy)
{
    recordTake (0, 100.0);
    ASSERT_THAT (session.saveReel(), Succeeded());
    recordTake (0, 200.0);
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    recordTake (0, 300.0);
    // Covers the whole library, so a half-written file or a folder begun for "Other" would show up
    // as a difference too.
    const auto before = contentsOf (library.getLibraryFolder());

    // Room for nothing, for part of a track, and for the tracks but not the automation.
    for (const auto bytes : { 0u, 50'000u, 1'000'000u })
    {
        EXPECT_THAT (onFullDisk (bytes, [&] { return session.saveReel(); }), Not (Succeeded()));
        EXPECT_THAT (onFullDisk (bytes, [&] { return session.saveReelAs ("Other"); }), Not (Succeeded()));
        EXPECT_THAT (onFullDisk (bytes, [&] { return session.saveReel (ReelSaveSlot::recovery); }), Not (Succeeded()));

        EXPECT_EQ (contentsOf (library.getLibraryFolder()), before);
        EXPECT_EQ (session.getReelName(), "Song");
        EXPECT_TRUE (engine.hasUnsavedChanges());
    }

    // With room again, the take must still be known as unsaved. Had a failed attempt cleared a
    // flag, the file would keep 100 Hz.
    ASSERT_THAT (session.saveReel(), Succeeded());
    EXPECT_EQ (takeInFile (0), 300);
}

TEST_F (Saving, SaveAsRefusesOtherReelsPathsAndReservedNames)
{
    ASSERT_THAT (library.createNewReel ("Other", {}), Succeeded());
    // Taken from the whole scratch folder and not just the library, because a name such as
    // "../Out" would lead out of the library.
    const auto before = contentsOf (scratchFile ({}));

    for (const auto* name :
         { "Other", "", "..", "../Out", "~", "/tmp/Out", "a/b", "Untitled", "Song (Recovered)", "x(RECOVERED)" })
    {
        EXPECT_THAT (session.checkSaveAsName (name), Not (Succeeded())) << name;
        EXPECT_THAT (session.saveReelAs (name), Not (Succeeded())) << name;
    }

    EXPECT_EQ (contentsOf (scratchFile ({})), before);

    // The reserved mark counts only at the end of a name, in either case of letters. In the middle
    // it is allowed, and such a reel gets recovery copies like others.
    ASSERT_THAT (session.saveReelAs ("Song (Recovered) II"), Succeeded());
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    EXPECT_TRUE (hasNewerRecovery (library.folderOf ("Song (Recovered) II")));
}

TEST_F (Saving, AnUnnamedSessionKeepsItsCopiesOnlyUntilItIsNamedOrReset)
{
    const auto untitled = library.folderOf ("Untitled");
    engine.status.loopActive = true;
    engine.metronome.setClickTrack (true);

    session.resetSession();
    EXPECT_EQ (session.getReelName(), "Untitled");
    EXPECT_FALSE (engine.status.loopActive || engine.reel.hasClickTrack() || engine.hasUnsavedChanges());
    EXPECT_TRUE (isReelFolder (song));
    // An unnamed session has no main copy to save to, only slots in the folder "Untitled".
    EXPECT_THAT (session.saveReel(), Not (Succeeded()));

    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    EXPECT_TRUE (hasNewerRecovery (untitled));
    session.resetSession();
    EXPECT_FALSE (untitled.exists());

    ASSERT_THAT (session.saveReel (ReelSaveSlot::snapshot2), Succeeded());
    ASSERT_THAT (session.loadSlot (ReelSaveSlot::snapshot2), Succeeded());
    // Loading its own snapshot does not give the session a name, so a plain save is still refused.
    EXPECT_THAT (session.saveReel(), Not (Succeeded()));
    ASSERT_THAT (session.saveReelAs ("Named"), Succeeded());
    EXPECT_FALSE (untitled.exists());

    const auto notOurs = untitled.getChildFile ("idea.wav");
    ASSERT_THAT (notOurs.create(), Succeeded());
    // The first reset leaves the reel "Named" and the second leaves an unnamed session. Neither
    // may take a file out of "Untitled" that no save has put there.
    session.resetSession();
    session.resetSession();
    EXPECT_TRUE (notOurs.exists());
}

TEST_F (Saving, GoesToTheReelsOwnFolderAfterTheLibraryHasMoved)
{
    const auto elsewhere = scratchFile ("Elsewhere");
    elsewhere.createDirectory();
    ASSERT_THAT (library.setTapeLibraryFolder (elsewhere), Succeeded());
    // A reel of the same name in the new library would receive the save if the folder were looked
    // up by name again.
    ASSERT_THAT (library.createNewReel ("Song", {}), Succeeded());
    const auto namesake = contentsOf (elsewhere);

    recordTake (0, 440.0);
    ASSERT_THAT (session.saveReel (ReelSaveSlot::autoSave), Succeeded());
    ASSERT_THAT (session.saveReel(), Succeeded());

    EXPECT_EQ (takeInFile (0), 440);
    EXPECT_EQ (contentsOf (elsewhere), namesake);
}

TEST_F (Saving, AChangeMadeWhileAWorkerSavesStillCounts)
{
    // The state is captured here, and the returned function writes it later. The new track name
    // falls between the two, so it is not in the files and has to remain unsaved.
    const auto save = session.prepareSave();
    engine.parameters.setTrackName (0, "Late");

    // Joined before the flag is read, so the save has ended by then.
    std::jthread ([&] { EXPECT_THAT (save(), Succeeded()); }).join();
    EXPECT_TRUE (engine.hasUnsavedChanges());
}

TEST_F (Saving, ASaveThatWasOvertakenWritesNothing)
{
    ASSERT_THAT (library.createNewReel ("Other", { 2, rate, 60.0 }), Succeeded());

    // A main save, a discarded recovery and a change of reel each make the prepared recovery copy
    // stale. Writing it late would bring back a copy that should no longer exist. The change of
    // reel stands last because it leaves another reel open.
    const std::function<void()> overtakers[] { [&] { std::ignore = session.saveReel(); },
                                               [&] { session.deleteRecovery(); },
                                               [&] { std::ignore = session.loadReel (library.folderOf ("Other")); } };

    for (const auto& overtake : overtakers)
    {
        const auto save = session.prepareSave (ReelSaveSlot::recovery);
        overtake();

        EXPECT_THAT (save(), Not (Succeeded()));
        EXPECT_FALSE (song.getChildFile ("Recovery").exists());
    }
}

TEST_F (Saving, TheRecoveryCopyIsOfferedEvenBesideAMainCopyFromTheFuture)
{
    // Dated a day ahead, the main copy looks newer than a recovery saved now, so comparing the two
    // times alone would hide the recovery.
    ASSERT_TRUE (
        setModificationTime (settingsFileIn (song), juce::Time::getCurrentTime() + juce::RelativeTime::days (1)));
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    EXPECT_TRUE (hasNewerRecovery (song));
}

TEST_F (Saving, SweepsWhatACrashLeftButNotAWriteUnderWay)
{
    const std::function<juce::Result()> sweepers[] { [&] { return session.saveReel(); },
                                                     [&] { return session.loadReel (song); } };

    for (const auto& sweep : sweepers)
    {
        // Leftovers can lie in two places: inside the reel folder, from writing single files, and
        // next to it, from writing a whole folder.
        const auto inside = unfinishedNameBeside (settingsFileIn (song)), beside = unfinishedNameBeside (song);

        for (const auto& each : { inside, beside })
            ASSERT_THAT (each.getChildFile ("track_1.wav").create(), Succeeded());

        // Stays alive until the end of the round and so stands for a write in progress, which the
        // sweep must tell apart from the abandoned folders.
        const AtomicFolder importing (library.folderOf ("Imported"));
        ASSERT_THAT (sweep(), Succeeded());

        EXPECT_FALSE (inside.exists());
        EXPECT_FALSE (beside.exists());
        EXPECT_TRUE (importing.getFolder().isDirectory());
    }
}
} // namespace
} // namespace corvan::test
