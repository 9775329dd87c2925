/*
 * Plants commit journals in the folders of a saved reel and checks what the program does with
 * those that a save could not have left, or whose check is cancelled. SavedSong saves a reel in
 * both slots; a test then plants journals with their staged files, runs the completion of
 * interrupted saves, directly or through an open, and compares the files with what was there
 * before. A refused journal must cost little time and change nothing, a cancelled check must move
 * nothing, and a genuine save must still be completed. Listings meant to include the planted files
 * are taken after the planting, or those would count as changes.
 */
#include "harness/Machine.h"
#include "harness/PlantedJournal.h"
#include "hostile/HostileInput.h"
#include "platform/UserFolders.h"
#include "reels/ReelFolder.h"
#include "reels/Shelf.h"

#include "support/CommitJournal.h"

#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace corvan::test
{
namespace
{
/** A start of the program, or any one thing done to a reel, ends within this however its files were planted. */
constexpr double slowestSeconds = 3.0;

double secondsFor (const std::function<void()>& work)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();
    work();
    return (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
}

/** A reel whose main copy and recovery copy were saved, and which is open. */
class SavedSong : public testing::Test
{
protected:
    // A failed assertion here also skips the test's body. The tone goes on tape before the saves,
    // so both copies are saved with it.
    void SetUp() override
    {
        ASSERT_TRUE (library.createNewReel ("Song", { 2, 48000.0, 60.0 }));
        ASSERT_TRUE (session.loadReel (song));
        machine.putOnTape (0, sine (440.0, 0.5, 48000.0));
        ASSERT_TRUE (session.saveReel());
        ASSERT_TRUE (session.saveReel (ReelSaveSlot::recovery));
    }

    // Declared first, as members are initialised in this order: the references below bind to its
    // processor, and song is worked out through library.
    Machine machine;
    ReelLibrary& library = machine.processor.library;
    ReelSession& session = machine.processor.session;
    const juce::File song = library.folderOf ("Song");
    const juce::File backup = desktopFolder().getChildFile ("Song.reel");
};

// The parameter is the slot that gets the journal and the number of stalls planted in it. Three of
// the tests use just the slot, so the two rows of the main slot run them alike.
class PlantedJournals : public SavedSong, public testing::WithParamInterface<std::pair<ReelSaveSlot, int>>
{
};

TEST_P (PlantedJournals, HoldUpNeitherTheStartNorAnythingDoneToTheReel)
{
    const auto [slot, numStalls] = GetParam();
    const auto planted = slotFolderOf (song, slot);
    plantStallingJournal (planted, numStalls);

    const auto namesIn = [] (const juce::File& folder)
    {
        // The pattern takes hidden files, as journals and staged files have names that start with
        // a dot. Sorted, because a folder's listing has no fixed order.
        auto names = folder.findChildFiles (juce::File::findFiles, false, ".*");
        names.sort();
        return names;
    };

    const auto plantedNames = namesIn (planted);
    const auto outside = surroundingsOf ({ library.getLibraryFolder(), settingsFolder(), temporaryFolder() });

    // Results are ignored, as a path may fail here; what counts is its time. The rename comes last
    // because those before it look for the reel as Song.
    const std::vector<std::pair<const char*, std::function<void()>>> paths {
        { "the start", [&] { std::ignore = buildReelInfoCards (library.getLibraryFolder()); } },
        { "the crash-recovery question", [&] { std::ignore = finishInterruptedSaves (song); } },
        { "a save", [&] { std::ignore = session.saveReel (slot); } },
        { "an open", [&] { std::ignore = session.loadReel (song, slot); } },
        { "a duplicate", [&] { std::ignore = library.duplicateTapeFolder ("Song", "Copy"); } },
        { "a backup", [&] { std::ignore = library.zipTapeFolder ("Song", backup); } },
        { "a rename", [&] { std::ignore = library.renameTapeFolder ("Song", "Renamed"); } },
    };

    for (const auto& [what, path] : paths)
        EXPECT_LT (secondsFor (path), slowestSeconds) << what;

    // Nothing was obeyed: the journal is refused wherever it lies, so nothing else of the copy is changed or swept.
    EXPECT_EQ (namesIn (planted), plantedNames);
    EXPECT_EQ (surroundingsOf ({ library.getLibraryFolder(), settingsFolder(), temporaryFolder() }), outside);
}

TEST_P (PlantedJournals, OneThatMovesManyFilesOntoTheSettingsIsNotObeyed)
{
    const auto planted = slotFolderOf (song, GetParam().first);
    const auto settings = settingsFileIn (planted).loadFileAsString();
    plantJournalOntoSettings (planted, 20, juce::int64 { 64 } << 20);

    // The reel must open, keep the text of its settings and take a save, so a refused journal does
    // not lock it.
    EXPECT_TRUE (session.loadReel (song, GetParam().first));
    EXPECT_EQ (settingsFileIn (planted).loadFileAsString(), settings);
    EXPECT_TRUE (session.saveReel (GetParam().first));
}

TEST_P (PlantedJournals, ALongSaveToCheckReportsItsProgressAndStopsWhenCancelled)
{
    const auto planted = slotFolderOf (song, GetParam().first);
    plantLongSave (planted, 20, longSaveTrackBytes);
    // The library itself is left out, so this checks that nothing around it changes.
    const auto before = surroundingsOf ({ library.getLibraryFolder() });

    std::vector<double> reported;
    CommitCompletion completion (
        [&] (double fraction)
        {
            // The false for the first fraction of 0.01 or more cancels the check: 0.004 goes on,
            // 0.012 stops.
            reported.push_back (fraction);
            return fraction < 0.01;
        });

    EXPECT_FALSE (finishInterruptedSaves (song, completion));
    EXPECT_THAT (completion.getStopReason().toStdString(), testing::HasSubstr ("cancelled"));
    EXPECT_EQ (surroundingsOf ({ library.getLibraryFolder() }), before);
    ASSERT_FALSE (reported.empty());
    EXPECT_LT (reported.back(), 0.02);
}

TEST_P (PlantedJournals, OneThatNamesMoreTracksThanItsSettingsTellOfReadsNoneOfThem)
{
    // A save of one track at the highest rate and an hour long writes no second track, so no more than one such track
    // may be read, and none at all where the journal can be seen to be no save's.
    const auto planted = slotFolderOf (song, GetParam().first);
    const auto settings = settingsFileIn (planted).loadFileAsString();
    plantLongSave (planted, maxTracks, juce::int64 { 64 } << 20, 1);

    std::vector<double> reported;
    CommitCompletion completion (
        [&] (double fraction)
        {
            reported.push_back (fraction);
            // Progress above zero would cancel the check and leave a stop reason, so the
            // expectations below fail as soon as any part of a track is reported as read.
            return fraction == 0.0;
        });

    EXPECT_TRUE (finishInterruptedSaves (song, completion));
    EXPECT_EQ (completion.getStopReason(), juce::String());
    EXPECT_THAT (reported, testing::Each (0.0));
    EXPECT_EQ (settingsFileIn (planted).loadFileAsString(), settings);
    EXPECT_FALSE (trackFileIn (planted, maxTracks - 1).exists());
    EXPECT_TRUE (session.loadReel (song, GetParam().first));
}

/** A second of a tone, as a file of that format: a save of the song writes 16-bit mono WAV files at 48 kHz. */
juce::MemoryBlock toneFile (juce::AudioFormat& format, double sampleRate, int numChannels, int bitsPerSample)
{
    juce::MemoryBlock bytes;
    // One second holds sampleRate samples. The step of 0.05 radians is about 382 Hz at 48 kHz, and
    // about 351 Hz at 44.1 kHz.
    juce::AudioBuffer<float> tone (numChannels, (int) sampleRate);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int index = 0; index < tone.getNumSamples(); ++index)
            tone.setSample (channel, index, 0.25f * std::sin ((float) index * 0.05f));

    const std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
        new juce::MemoryOutputStream (bytes, false), sampleRate, (unsigned int) numChannels, bitsPerSample, {}, 0));
    EXPECT_NE (writer, nullptr);

    if (writer != nullptr)
        EXPECT_TRUE (writer->writeFromAudioSampleBuffer (tone, 0, tone.getNumSamples()));

    return bytes;
}

juce::MemoryBlock songTrack()
{
    // Each call builds the same bytes, which lets a test compare a track on disk with a new call's
    // result.
    juce::WavAudioFormat wav;
    return toneFile (wav, 48000.0, 1, 16);
}

/** The framework's own comparison hands an empty block's null data to memcmp. */
bool isSame (const juce::MemoryBlock& first, const juce::MemoryBlock& second)
{
    return first.getSize() == second.getSize()
           && (first.isEmpty() || std::memcmp (first.getData(), second.getData(), first.getSize()) == 0);
}

/** Names the files that differ, rather than print their bytes. */
testing::AssertionResult isAsBefore (const Files& before, const Files& now)
{
    // Two passes: the first finds files changed or gone, the second those that are new, so a name
    // is listed once.
    juce::StringArray changed;

    for (const auto& [name, bytes] : before)
        if (const auto found = now.find (name); found == now.end() || ! isSame (found->second, bytes))
            changed.add (name);

    for (const auto& [name, bytes] : now)
        if (! before.contains (name))
            changed.add (name);

    if (changed.isEmpty())
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "changed: " << changed.joinIntoString (", ");
}

TEST_F (SavedSong, IsCompletedOnlyOnceEveryJournalOfEveryCopyHasBeenDecidedOn)
{
    const auto recovery = slotFolderOf (song, ReelSaveSlot::recovery);
    const auto plantSave = [] (const juce::File& folder)
    {
        // A staged file holds the bytes under a temporary name; the journal pairs it with the name
        // it is to be moved to.
        plantJournal (folder, { { stagedFileIn (folder, songTrack()), "track_1.wav" },
                                { stagedFileIn (folder, songTrack()), "track_2.wav" } });
    };

    // Each of the journals could be a save's, but no save writes the same tracks twice, so together they are nobody's.
    const std::vector<std::pair<const char*, std::function<void()>>> plants {
        { "in the main copy and the recovery copy", [&] { plantSave (song), plantSave (recovery); } },
        { "two in one copy that name the same tracks", [&] { plantSave (song), plantSave (song); } },
    };

    for (const auto& [what, plant] : plants)
    {
        SCOPED_TRACE (what);
        plant();
        // Taken with the journals and staged files in place, so a refusal must keep these too.
        const auto before = filesIn (song);

        // Nothing is moved by a completion that is refused, nor by the next one.
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            const auto finished = finishInterruptedSaves (song);
            EXPECT_THAT (finished.getErrorMessage().toStdString(),
                         testing::HasSubstr ("Its journals name more files than a save could have written."));
            EXPECT_FALSE (session.loadReel (song));
            EXPECT_TRUE (isAsBefore (before, filesIn (song)));
        }

        // The next plant must stand alone: a journal left from this one could get it refused for
        // the wrong reason.
        for (const auto& folder : { song, recovery })
            for (const auto* planted : { ".corvan-commit*", ".unfinished-*" })
                for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, planted))
                    ASSERT_TRUE (file.deleteFile());
    }
}

TEST_F (SavedSong, IsLeftAsItWasWhenTheCheckOfItsLastCopyIsCancelled)
{
    // A save of each copy, whose tracks are the same files by other names, so that together they are within what a
    // save of the recovery copy writes: the main copy's are read through, and then the recovery copy's settings.
    const auto recovery = slotFolderOf (song, ReelSaveSlot::recovery);
    const auto tracks = { stagedFileIn (song, songTrack()), stagedFileIn (song, songTrack()) };
    std::vector<std::pair<juce::File, juce::String>> mainMoves, recoveryMoves;
    auto settings = settingsFileIn (recovery).loadFileAsString();
    // The added space makes these bytes differ from the saved settings; XML allows white space
    // between an attribute's name and its equals sign.
    recoveryMoves.emplace_back (stagedFileIn (recovery, bytesOf (settings.replace ("tapePosition", "tapePosition "))),
                                "settings.xml");

    for (const auto& track : tracks)
    {
        const auto name = "track_" + juce::String (mainMoves.size() + 1) + ".wav";
        const auto linked = recovery.getChildFile (".unfinished-" + juce::Uuid().toString());
        // A hard link gives the same data a second name, so both journals lead to one file per
        // track. It needs both folders on one file system.
        ASSERT_EQ (link (track.getFullPathName().toRawUTF8(), linked.getFullPathName().toRawUTF8()), 0);
        mainMoves.emplace_back (track, name);
        recoveryMoves.emplace_back (linked, name);
    }

    plantJournal (song, mainMoves);
    plantJournal (recovery, recoveryMoves);
    const auto before = filesIn (song);

    auto wholeReports = 0;
    // Below 1.0 the short circuit goes on without counting. The first whole report counts 1 and
    // goes on, the second counts 2 and cancels, by when one copy's check has ended.
    CommitCompletion completion ([&] (double fraction) { return fraction < 1.0 || ++wholeReports < 2; });
    const auto finished = finishInterruptedSaves (song, completion);

    EXPECT_THAT (finished.getErrorMessage().toStdString(), testing::HasSubstr ("cancelled"));
    EXPECT_EQ (wholeReports, 2);
    // The main copy had passed its check by then, so this shows that no move is made before the
    // last check is done.
    EXPECT_TRUE (isAsBefore (before, filesIn (song)));

    // Not cancelled, both are completed.
    EXPECT_TRUE (finishInterruptedSaves (song));
    EXPECT_TRUE (bytesOf (trackFileIn (song, 1)) == songTrack() && bytesOf (trackFileIn (recovery, 1)) == songTrack());
}

TEST_F (SavedSong, TakesAStagedTrackOnlyWhenItIsAudioAsASaveOfTheReelWritesIt)
{
    juce::WavAudioFormat wav;
    juce::AiffAudioFormat aiff;

    const auto withBytesAppended = []
    {
        auto bytes = songTrack();
        bytes.append (juce::MemoryBlock (1 << 20, true).getData(), 1 << 20);
        return bytes;
    };

    const auto cutShort = []
    {
        auto bytes = songTrack();
        // Half the bytes are gone, but the header still tells of the full second.
        bytes.setSize (bytes.getSize() / 2);
        return bytes;
    };

    const struct
    {
        const char* what;
        juce::MemoryBlock bytes;
        bool isTaken;
    } cases[] = {
        { "a track as a save writes it", songTrack(), true },
        { "zero bytes", juce::MemoryBlock (1 << 20, true), false },
        { "text", bytesOf ("RIFF, but not one"), false },
        { "another rate", toneFile (wav, 44100.0, 1, 16), false },
        { "two channels", toneFile (wav, 48000.0, 2, 16), false },
        { "24 bits", toneFile (wav, 48000.0, 1, 24), false },
        { "an AIFF file", toneFile (aiff, 48000.0, 1, 16), false },
        { "more bytes than its header tells of", withBytesAppended(), false },
        { "fewer bytes than its header tells of", cutShort(), false },
    };

    const auto track = trackFileIn (song, 0);

    for (const auto& [what, bytes, isTaken] : cases)
    {
        SCOPED_TRACE (what);
        // Read anew each round, since the save that ends a round may have written the track again.
        const auto saved = bytesOf (track);
        plantJournal (song, { { stagedFileIn (song, bytes), track.getFileName() } });

        // The reel opens whether or not the track is taken; what differs is the track's bytes
        // afterwards.
        EXPECT_TRUE (session.loadReel (song));
        EXPECT_TRUE (bytesOf (track) == (isTaken ? bytes : saved));
        EXPECT_FALSE (holdsDamagedJournal (song));
        ASSERT_TRUE (session.saveReel());
    }
}

INSTANTIATE_TEST_SUITE_P (Reels, PlantedJournals,
                          testing::Values (std::pair { ReelSaveSlot::main, 1 }, std::pair { ReelSaveSlot::main, 10 },
                                           std::pair { ReelSaveSlot::recovery, 10 }),
                          [] (const auto& info)
                          {
                              // Gives Main1, Main10 and Recovery10, which must differ as test
                              // names have to be unique.
                              return std::string (info.param.first == ReelSaveSlot::main ? "Main" : "Recovery")
                                     + std::to_string (info.param.second);
                          });
} // namespace
} // namespace corvan::test
