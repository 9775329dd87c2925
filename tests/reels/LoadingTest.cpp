/*
 * Each test begins with the reel "Song" on a running machine, puts takes on tape or writes files
 * straight into the reel's folder, then loads and compares the tape with what went in. A take is
 * known by its pitch, so a lost, swapped or wrongly resampled take shows as another number, and
 * silence as 0. Damage is done on disk behind the session's back, and notices gather in a map that
 * a test must clear if it means to see those of one load. The RateChange tests restart the device
 * at another sample rate instead, and check read-only mode, ejection and the recovery slot.
 */
#include "SavedReel.h"

#include "engine/automation/AutomationXml.h"
#include "harness/FullDisk.h"
#include "harness/ScratchHome.h"
#include "harness/WavChunk.h"
#include "reels/Shelf.h"
#include "reels/TrackFiles.h"
#include "support/Archives.h"
#include "support/XmlFiles.h"

#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace corvan::test
{
namespace
{
using testing::Not;

class Loading : public SavedReel
{
protected:
    // Replaces the whole settings file, so an attribute that is not passed is absent from it, not
    // left at its former value. Returns void because ASSERT_THAT returns from the function around
    // it.
    void writeSettings (const juce::String& attributes)
    {
        ASSERT_THAT (writeTextFile (settingsFileIn (song), "<PARAMETERS " + attributes + "/>"), Succeeded());
    }

    // Writes the first track only, in mono with 32 bits a sample. The test that cuts files short
    // counts on these four bytes a sample.
    void writeTrackFile (const std::vector<float>& samples, double fileRate)
    {
        // The buffer view takes pointers to mutable samples, hence the cast.
        auto* channel = const_cast<float*> (samples.data());
        ASSERT_THAT (writeWavFile (trackFileIn (song, 0), { &channel, 1, (int) samples.size() }, fileRate, 32),
                     Succeeded());
    }
};

TEST_F (Loading, ADamagedOrMissingReelChangesNothing)
{
    // The take goes to the recovery slot but not to the main copy, so there are a tape, a slot and
    // an unsaved change that a failed load could spoil.
    recordTake (0, 440.0);
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    // Set by hand, so that a load which resets the flag before it fails would be caught below.
    engine.status.readOnlyMode = true;
    session.requestSampleRate = [] (double) { ADD_FAILURE() << "The device was disturbed"; };

    // Unlike a bad tape position, a track count, length or rate out of range refuses the whole
    // reel and is not clamped.
    for (const auto* text :
         { "", "<PARAMETERS numTracks=", "<THEME/>", "<PARAMETERS numTracks='0'/>", "<PARAMETERS numTracks='25'/>",
           "<PARAMETERS reelLength='3601'/>", "<PARAMETERS reelLength='nan'/>", "<PARAMETERS reelLength='-5'/>",
           "<PARAMETERS sampleRate='1e12'/>", "<PARAMETERS sampleRate='nan'/>" })
    {
        ASSERT_THAT (writeTextFile (settingsFileIn (song), text), Succeeded());
        EXPECT_THAT (session.loadReel (song), Not (Succeeded())) << text;
    }

    // The first folder was not created, the second name leads out of the library, and the snapshot
    // was not saved in this test.
    EXPECT_THAT (session.loadReel (library.folderOf ("Missing")), Not (Succeeded()));
    EXPECT_THAT (session.loadReel (library.folderOf ("..")), Not (Succeeded()));
    EXPECT_THAT (session.loadSlot (ReelSaveSlot::snapshot3), Not (Succeeded()));

    EXPECT_EQ (takeOnTape (0), 440);
    EXPECT_EQ (takeInFile (0, ReelSaveSlot::recovery), 440);
    EXPECT_EQ (session.getReelName(), "Song");
    EXPECT_TRUE (session.isReadOnly());
    EXPECT_TRUE (engine.hasUnsavedChanges());
}

TEST_F (Loading, TakesOnlyWhatIsSoundFromHostileFiles)
{
    // The reel itself is sound here: one second, three tracks. Only the position and the offset
    // are absurd, and these are replaced or limited while the load goes on.
    writeSettings ("sampleRate='48000' reelLength='1' numTracks='3' tapePosition='nan' zeroOffset='1e300'");

    // Three seconds are 144000 samples for a tape of 48000, so the load has to cut the file. The
    // NaN lies within the part that is kept.
    auto tooLong = sine (440.0, 3.0, rate);
    tooLong[100] = std::numeric_limits<float>::quiet_NaN();
    writeTrackFile (tooLong, rate);

    for (const auto& file : { trackFileIn (song, 1), automationFileIn (song), defectsFileIn (song) })
        ASSERT_THAT (writeTextFile (file, "RIFF<rubbish"), Succeeded());

    // A mode that differs from the expected one shows that unreadable automation resets the engine
    // and does not leave the previous reel's mode in force.
    engine.automation.setAutomationMode (0, AutomationMode::read);
    ASSERT_THAT (session.loadReel (song), Succeeded());

    EXPECT_EQ (engine.reel.track (0).getBuffer().getWrittenExtent(), 48000);
    EXPECT_TRUE (allFinite (machine.tapeOf (0, 0.0, 1.0)));
    EXPECT_EQ (takeOnTape (0), 440);
    EXPECT_EQ (takeOnTape (1), 0);
    // The NaN position becomes the start of the tape.
    EXPECT_EQ (engine.reel.getPositionSeconds(), 0.0);
    EXPECT_LE (engine.status.zeroOffsetSeconds, 1.0);
    EXPECT_EQ (engine.automation.getAutomationMode (0), AutomationMode::off);
    EXPECT_FALSE (engine.parameters.isUnityGain()) << "a reel without a schema has the old mix bus";
}

TEST_F (Loading, TellsOfDamagedTracksAndNoSaveDestroysAnUnreadableOne)
{
    // The track files do not exist yet, which has to be told apart from files that cannot be read.
    ASSERT_THAT (session.loadReel (song), Succeeded());
    EXPECT_FALSE (wasNoticed ("Reel Damaged")) << "a new reel has no track files";

    writeTrackFile (sine (440.0, 1.0, rate), rate);
    // A second of 32-bit mono is 192000 bytes. The 100000 left still hold the half second that
    // takeOnTape listens to, which needs 24000 samples or 96000 bytes after the header.
    std::filesystem::resize_file (trackFileIn (song, 0).getFullPathName().toStdString(), 100'000);
    ASSERT_THAT (writeTextFile (trackFileIn (song, 1), "a take without its header"), Succeeded());
    ASSERT_THAT (session.loadReel (song), Succeeded());
    ASSERT_TRUE (wasNoticed ("Reel Damaged"));
    // Tracks are counted from 1 in the text and from 0 in the code, and both reports share one
    // notice, in track order.
    EXPECT_EQ (notices["Reel Damaged"], "Track 1 has lost its end.\nTrack 2 could not be read, and is silent.");
    EXPECT_EQ (takeOnTape (0), 440);

    // A recovered session writes every track, though nobody has recorded on this one.
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    ASSERT_THAT (session.loadSlot (ReelSaveSlot::recovery), Succeeded());
    // This save goes to the main copy, where the unreadable second track still lies. Its bytes
    // have to be moved aside under another name before a new file takes the place.
    ASSERT_THAT (session.saveReel(), Succeeded());
    EXPECT_EQ (song.getChildFile ("track_2_unreadable.wav").loadFileAsString(), "a take without its header");
}

TEST_F (Loading, ATrackWhoseMetadataDeclaresEntitiesOrIsCutShortLoadsAtOnceWithItsTake)
{
    // Expanded, the first takes many seconds; the framework's reader would go round the second for ever.
    for (const auto& spoil :
         std::initializer_list<std::function<bool (const juce::File&)>> {
             [] (const juce::File& track) { return addWavChunk (track, "iXML", laughingDocument ("BWFXML")); },
             cutShortInItsMetadata })
    {
        // Recorded and saved anew for each kind of damage, so that the second is not done to a
        // file already spoilt by the first.
        recordTake (0, 440.0);
        ASSERT_THAT (session.saveReel(), Succeeded());
        ASSERT_TRUE (spoil (trackFileIn (song, 0)));

        const auto start = juce::Time::getMillisecondCounterHiRes();
        ASSERT_THAT (session.loadReel (song), Succeeded());
        EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 5000.0);
        // The damage is confined to the metadata, so the track does not count as damaged.
        EXPECT_FALSE (wasNoticed ("Reel Damaged"));
        EXPECT_EQ (takeOnTape (0), 440);
    }
}

TEST_F (Loading, ATrackCutShortOfWhatItsHeaderClaimsCountsAsRecordedOnlyToItsEnd)
{
    // Seconds of tone at the file's rate, of which three are left; and whether the header claims far more still.
    const struct
    {
        // In the first two cases the file is cut from ten seconds to three. In the third it has
        // three to begin with, so the resize changes nothing and only the header is false.
        double fileRate, tone;
        bool claimsMore;
    } cases[] { { rate, 10.0, false }, { 44100.0, 10.0, false }, { rate, 3.0, true } };

    for (int index = 0; const auto& [fileRate, tone, claimsMore] : cases)
    {
        // The tolerance is a millisecond at the reel's rate, which is 48 samples.
        constexpr double left = 3.0, millisecond = rate / 1000;
        const auto copy = "Copy " + juce::String (++index);
        const auto file = trackFileIn (song, 0);
        writeTrackFile (sine (440.0, tone, fileRate), fileRate);
        // What remains after four bytes for each sample is the header, however long the writer
        // made it. Three seconds at 48000 Hz then leave 576000 bytes of audio after it.
        const auto headerBytes = file.getSize() - 4 * juce::roundToInt (tone * fileRate);
        std::filesystem::resize_file (file.getFullPathName().toStdString(),
                                      (std::uintmax_t) (headerBytes + 4 * juce::roundToInt (left * fileRate)));

        if (claimsMore)
        {
            juce::MemoryBlock bytes;
            ASSERT_TRUE (file.loadFileAsData (bytes));
            // The first "data" in the file is taken for the id of the audio chunk. Its size
            // follows the four letters, hence the 4 added below.
            const auto dataChunk =
                std::string_view (static_cast<const char*> (bytes.getData()), bytes.getSize()).find ("data");
            ASSERT_NE (dataChunk, std::string_view::npos);
            // JUCE opens an existing file for appending, so the position has to be moved back
            // before the size is overwritten. The stream closes at the end of this block, before
            // the load reads the file.
            juce::FileOutputStream out (file);
            ASSERT_TRUE (out.setPosition ((juce::int64) dataChunk + 4));
            // Little-endian, as WAV requires, and far more than the 576000 bytes that are there.
            out.writeInt (0x7ffffff0);
        }

        // Without this the notice of an earlier case would satisfy the check after the load.
        notices.clear();
        ASSERT_THAT (session.loadReel (song), Succeeded());
        EXPECT_TRUE (wasNoticed ("Reel Damaged")) << copy;
        EXPECT_NEAR (engine.reel.track (0).getBuffer().getWrittenExtent(), left * rate, millisecond) << copy;

        // Else every later save would write the silence of what was lost.
        ASSERT_THAT (session.saveReelAs (copy), Succeeded());
        // The file is reckoned as 104 bytes followed by two bytes a sample. Three seconds left and
        // the one that a save adds make 192000 samples, where the ten-second cases would give
        // 528000 if the lost part counted.
        EXPECT_NEAR ((double) (trackFileIn (library.folderOf (copy), 0).getSize() - 104) / 2, (left + 1.0) * rate,
                     millisecond)
            << copy;
    }
}

TEST_F (Loading, ADamagedSlotDoesNotSilenceAGoodTrackOfTheMainCopy)
{
    // The main copy has the first track only. The second is recorded after that save and reaches
    // the main copy by way of the recovery slot.
    recordTake (0, 100.0);
    ASSERT_THAT (session.saveReel(), Succeeded());
    recordTake (1, 200.0);
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    // An empty file exists but cannot be read, which is not the same as a track without a file.
    ASSERT_THAT (writeTextFile (trackFileIn (slotFolderOf (song, ReelSaveSlot::recovery), 0), ""), Succeeded());

    ASSERT_THAT (session.loadSlot (ReelSaveSlot::recovery), Succeeded());
    ASSERT_THAT (session.saveReel(), Succeeded());

    EXPECT_TRUE (wasNoticed ("Reel Damaged"));
    // The save must not put the silence of the unreadable slot track over the good take, while the
    // second track does have to arrive.
    EXPECT_EQ (takeInFile (0), 100);
    EXPECT_EQ (takeInFile (1), 200);
}

TEST_F (Loading, EveryTrackGetsTheTakeOfItsOwnFile)
{
    ASSERT_THAT (library.createNewReel ("Full", { maxTracks, rate, 60.0 }), Succeeded());
    const auto full = library.folderOf ("Full");
    ASSERT_THAT (session.loadReel (full), Succeeded());

    // Tracks lie 50 Hz apart, 200 for the first and 250 for the second, while hzOf rounds to one
    // hertz, so any exchange of two tracks shows.
    const auto hzOfTrack = [] (int track) { return 200 + 50 * track; };

    for (int track = 0; track < maxTracks; ++track)
        recordTake (track, hzOfTrack (track));

    ASSERT_THAT (session.saveReel(), Succeeded());

    // A second machine starts without the takes, so what it plays can only have come from the
    // files.
    Machine next;
    ASSERT_THAT (next.processor.session.loadReel (full), Succeeded());

    for (int track = 0; track < maxTracks; ++track)
        EXPECT_EQ (hzOf (next.tapeOf (track, 0.0, takeSeconds), rate), hzOfTrack (track)) << track;
}

TEST_F (Loading, FitsDefectMapsOfOtherSizes)
{
    writeSettings ("sampleRate='48000' numTracks='4'");

    const auto writeMaps = [] (juce::OutputStream& file)
    {
        // The compressor writes its remaining data when it is destroyed, which happens as this
        // function returns and before the file is finished.
        juce::GZIPCompressorOutputStream out (file);

        // Each track is a cell count followed by eight floats a cell. The first map is too short,
        // the second too long and the third fits.
        for (const auto& [numCells, value] : { std::pair { 100, 0.25f }, { 20000, 0.5f }, { 12000, 0.75f } })
        {
            out.writeInt (numCells);

            for (int i = 0; i < 8 * numCells; ++i)
                out.writeFloat (value);
        }

        // The fourth track claims the largest possible count and has no cells at all, so its map
        // must stay empty without the reader trusting the number.
        return out.writeInt (std::numeric_limits<int>::max());
    };

    ASSERT_THAT (writeFile (defectsFileIn (song), writeMaps), Succeeded());
    ASSERT_THAT (session.loadReel (song), Succeeded());

    // Cell 99 is the last one written and cell 100 the first beyond the short map, which reads as
    // zero.
    EXPECT_EQ (engine.reel.track (0).getDefects().get (99, 7), 0.25f);
    EXPECT_EQ (engine.reel.track (0).getDefects().get (100, 0), 0.0f);
    EXPECT_EQ (engine.reel.track (1).getDefects().get (11999, 7), 0.5f);
    // This value is found only if the surplus cells of the second track were read past; otherwise
    // they would be taken for the third track's count.
    EXPECT_EQ (engine.reel.track (2).getDefects().get (0, 0), 0.75f);
    EXPECT_EQ (engine.reel.track (3).getDefects().get (0, 0), 0.0f);
}

// A count of 20000 is read past in the test above, whereas 192001 ends the reading. The second
// track keeps the cells that fit, and the third stays empty though its data is in the file.
TEST_F (Loading, ATrackThatClaimsMoreCellsThanAnyMapEndsTheDefects)
{
    writeSettings ("sampleRate='48000' numTracks='3'");

    // No more than the count of the second track could make the reading skip gigabytes out of a small file.
    const auto writeMaps = [] (juce::OutputStream& file)
    {
        // Level 1 is zlib's quickest, and the second track alone is 192001 cells of 32 bytes,
        // about six megabytes.
        juce::GZIPCompressorOutputStream out (file, 1);

        for (const auto& [numCells, value] : { std::pair { 12000, 0.25f }, { 16 * 12000 + 1, 0.5f }, { 12000, 0.75f } })
        {
            out.writeInt (numCells);

            for (int i = 0; i < 8 * numCells; ++i)
                out.writeFloat (value);
        }

        return true;
    };

    ASSERT_THAT (writeFile (defectsFileIn (song), writeMaps), Succeeded());
    ASSERT_THAT (session.loadReel (song), Succeeded());

    EXPECT_EQ (engine.reel.track (0).getDefects().get (11999, 7), 0.25f);
    EXPECT_EQ (engine.reel.track (1).getDefects().get (11999, 7), 0.5f);
    EXPECT_EQ (engine.reel.track (2).getDefects().get (0, 0), 0.0f);
}

TEST_F (Loading, AFolderWithoutSettingsIsABlankReel)
{
    // The device differs from the 48000 Hz of "Song", so the length below shows that a blank reel
    // takes the device's rate.
    machine.startDevice (44100.0, 256);
    engine.parameters.drive.set (5.0f);
    settingsFileIn (song).deleteFile();

    ASSERT_THAT (session.loadReel (song), Succeeded());

    // "Song" was made with two tracks and one minute, so eight tracks and ten minutes cannot be
    // left over from it.
    EXPECT_EQ (engine.reel.getNumTracks(), 8);
    EXPECT_EQ (engine.reel.getLengthSamples(), 600 * 44100);
    EXPECT_EQ (engine.parameters.drive.get(), 1.0f);
    // Missing settings give unity gain, while a settings file without a schema gives the old mix
    // bus, as tested above.
    EXPECT_TRUE (engine.parameters.isUnityGain());
    EXPECT_FALSE (session.isReadOnly());
}

/** What JUCE takes for a file, and a folder, which cannot be read either: a FIFO waits for a writer, a device may
    never end, and a link leads out of the reel, even to a copy of the very file that it replaces. False where this
    machine does not let the test make it.
*/
bool makeUnreadable (const juce::String& kind, const juce::File& place, const juce::File& original,
                     const juce::File& elsewhere)
{
    const auto path = place.getFullPathName().toRawUTF8();

    if (kind == "link to a copy outside the reel")
    {
        const auto copy = elsewhere.getChildFile (place.getFileName());
        // Where the reel had no such file there is nothing to copy, and the link is made all the
        // same. The copy is made from the original, which the caller has already moved aside.
        return (! original.exists() || original.copyFileTo (copy)) && copy.createSymbolicLink (place, true);
    }

    if (kind == "FIFO")
        return mkfifo (path, 0600) == 0;

    if (kind == "device")
        return mknod (path, S_IFCHR | 0600, makedev (1, 5)) == 0;

    if (kind == "link to a device")
        return juce::File ("/dev/zero").createSymbolicLink (place, false);

    // Whatever kind is not matched above ends here as a folder, so a new kind needs its own
    // branch.
    return place.createDirectory().wasOk();
}

TEST_F (Loading, RefusesAReelWithAnythingButAFileInThePlaceOfOneAndNeverWaitsForIt)
{
    recordTake (0, 440.0);
    ASSERT_THAT (session.saveReel(), Succeeded());
    // The main copy has 440 Hz while the tape and the recovery slot have 660, so a refused load
    // that still touched the tape would be heard.
    recordTake (0, 660.0);
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    // Has to hold beforehand, or the later check that a blocked recovery is not offered would
    // prove nothing.
    ASSERT_TRUE (hasNewerRecovery (song));

    const auto libraryFolder = library.getLibraryFolder();
    const auto recovery = slotFolderOf (song, ReelSaveSlot::recovery);
    const auto elsewhere = scratchFile ("Elsewhere");
    ASSERT_TRUE (elsewhere.createDirectory());

    for (const auto& place :
         { settingsFileIn (song), automationFileIn (song), defectsFileIn (song), trackFileIn (song, 0),
           trackFileIn (song, 1), settingsFileIn (recovery), song.getChildFile ("Song.reel") })
    {
        // The real file waits beside its place while the kinds are tried in turn, and goes back
        // after the last one. A track without a file has nothing to move.
        const auto original = place.getSiblingFile ("original");
        ASSERT_TRUE (! place.exists() || place.moveFileTo (original)) << place.getFileName();

        for (const auto* kind : { "FIFO", "device", "link to a device", "link to a copy outside the reel", "folder" })
        {
            // Only the superuser may make a device.
            if (! makeUnreadable (kind, place, original, elsewhere))
            {
                EXPECT_EQ (juce::String (kind), "device") << place.getFileName();
                continue;
            }

            const auto what = place.getRelativePathFrom (song) + " as a " + kind;

            // The library listing also opens files of the reel. The folder is captured by value
            // because a stuck thread is left running and may outlive this test.
            EXPECT_TRUE (endsWithin (std::chrono::seconds (20),
                                     [libraryFolder] { std::ignore = buildReelInfoCards (libraryFolder); }))
                << what;

            if (place.isAChildOf (recovery))
            {
                EXPECT_FALSE (hasNewerRecovery (song)) << what;
                EXPECT_THAT (session.loadReel (song, ReelSaveSlot::recovery), Not (Succeeded())) << what;
            }
            else if (place.hasFileExtension (pointerExtension))
            {
                // The pointer file is tested through the archive check instead of a load.
                EXPECT_FALSE (ReelLibrary::isArchive (place)) << what;
            }
            else
            {
                const auto loaded = session.loadReel (song);
                EXPECT_THAT (loaded, Not (Succeeded())) << what;
                // The message must name the file, so that a refusal for some other reason does not
                // pass.
                EXPECT_TRUE (loaded.getErrorMessage().contains (place.getFileName())) << loaded.getErrorMessage();
            }

            EXPECT_EQ (takeOnTape (0), 660) << what;
            // The place has to be empty again, since a FIFO or a device cannot be created over an
            // existing name.
            ASSERT_TRUE (place.isDirectory() ? place.deleteRecursively() : place.deleteFile()) << what;
        }

        ASSERT_TRUE (! original.exists() || original.moveFileTo (place));
    }

    // With the real files back the same reel loads, so the refusals came from what stood in their
    // places.
    ASSERT_THAT (session.loadReel (song), Succeeded());
    EXPECT_EQ (takeOnTape (0), 440);
}

TEST_F (Loading, NoReaderOfAReelsFilesFollowsALinkThatTookAFilesPlaceAfterTheLook)
{
    // The links lead to the files of another reel, which any of these readers would take for the reel's own.
    recordTake (0, 440.0);
    // Distinct values in the lane and the defects, so that anything read through a link can be
    // recognised.
    engine.automation.fillLane (0, std::vector { 0.25f, 0.75f });
    engine.reel.track (0).getDefects().set (5, 3, 0.5f);
    ASSERT_THAT (session.saveReelAs ("Elsewhere"), Succeeded());
    const auto elsewhere = library.folderOf ("Elsewhere");
    ASSERT_THAT (session.saveReelAs ("Linked"), Succeeded());
    const auto linked = library.folderOf ("Linked");

    for (const auto& file : { trackFileIn (linked, 0), defectsFileIn (linked), automationFileIn (linked) })
    {
        // The readers are called directly below, since a load of the whole reel would refuse the
        // links before it reached them.
        ASSERT_TRUE (file.deleteFile());
        ASSERT_TRUE (elsewhere.getChildFile (file.getFileName()).createSymbolicLink (file, true));
    }

    TapeBuffer tape;
    // One second of room, so that an extent of 0 means nothing was read and not that nothing
    // fitted.
    ASSERT_TRUE (tape.allocate ((int) rate));
    EXPECT_EQ (readTrack (trackFileIn (linked, 0), tape, rate), TrackFileState::unreadable);
    EXPECT_EQ (tape.getWrittenExtent(), 0);

    Machine other { rate };
    readDefects (defectsFileIn (linked), other.engine.reel);
    EXPECT_NE (other.engine.reel.track (0).getDefects().get (5, 3), 0.5f);

    EXPECT_FALSE (readAutomationFile (automationFileIn (linked)).channels);

    // A duplicate and a backup copy the files that they listed.
    EXPECT_FALSE (copyFile (trackFileIn (linked, 0), scratchFile ("copy.wav"), Links::refuse));
    EXPECT_FALSE (
        packArchive (scratchFile ("backup.zip"), { { .name = "track_1.wav", .file = trackFileIn (linked, 0) } }));
}

TEST_F (Loading, ATrackFileFromElsewhereIsSavedAtLeastAsLongAsItWas)
{
    // Seconds of tone, then of the whole file, at the file's rate; what counts as recorded; and the length of the file
    // saved next, in seconds of the reel.
    const struct
    {
        // What counts as recorded is the longer of the tone and the file less one second, up to
        // the tape's 60. A tone of 3 in a file of 8 gives 7, and a tone of 0.5 in a file of 0.5
        // stays 0.5. The save adds its second within the same limit, so these become 8 and 1.5,
        // and the 62 seconds become 60.
        double tone, file, fileRate, recorded, saved;
    } cases[] { { 3.0, 8.0, rate, 7.0, 8.0 }, // another program's take that ends in silence
                { 3.0, 8.0, 44100.0, 7.0, 8.0 },
                { 2.0, 5.0, rate, 4.0, 5.0 }, // grown by earlier versions, which added a silent second at every save
                { 0.5, 0.5, rate, 0.5, 1.5 }, // shorter than the second that a save adds
                { 0.0, 0.3, rate, 0.0, 1.0 },
                { 1.0, 62.0, rate, 60.0, 60.0 } }; // cut at the end of the tape

    for (int index = 0; const auto& [tone, file, fileRate, recorded, saved] : cases)
    {
        auto samples = tone > 0.0 ? sine (440.0, tone, fileRate) : std::vector<float>();
        // The resize pads the tone with zeros up to the length of the file.
        samples.resize ((std::size_t) juce::roundToInt (file * fileRate));
        writeTrackFile (samples, fileRate);

        ASSERT_THAT (session.loadReel (song), Succeeded());
        EXPECT_EQ (engine.reel.track (0).getBuffer().getWrittenExtent(), juce::roundToInt (recorded * rate)) << file;

        const auto copy = "Copy " + juce::String (++index);
        ASSERT_THAT (session.saveReelAs (copy), Succeeded());
        // Exact to the byte: eight seconds are 104 + 2 * 384000 = 768104. A save that grew or
        // shortened the file at each round would miss it.
        EXPECT_EQ (trackFileIn (library.folderOf (copy), 0).getSize(), 104 + 2 * juce::roundToInt (saved * rate))
            << file;
    }
}

TEST_F (Loading, ResamplesALongTrackWithoutASeam)
{
    for (const auto fileRate : { 44100.0, 96000.0 })
    {
        writeTrackFile (sine (100.0, 5.0, fileRate), fileRate);
        ASSERT_THAT (session.loadReel (song), Succeeded());

        // Ten milliseconds at either end are left out, where the tone starts and stops.
        const auto tape = machine.tapeOf (0, 0.01, 4.99);
        EXPECT_EQ (engine.reel.track (0).getBuffer().getWrittenExtent(), 5 * 48000);
        EXPECT_EQ (hzOf (tape, rate), 100);
        // A sine of amplitude 0.5 rises by at most 0.5 * 2 pi * 100 / 48000, about 0.0065, from
        // one sample to the next. A jump where two resampled blocks meet would exceed this by more
        // than the one percent allowed.
        EXPECT_LT (largestStepOf (tape), 1.01 * 0.5 * juce::MathConstants<double>::twoPi * 100.0 / rate);
    }
}

using RateChange = SavedReel;

TEST_F (RateChange, EverySlotOfAReelAtAnotherRateIsReadOnlyUntilSavedUnderANewName)
{
    recordTake (0, 440.0);

    for (const auto slot : { ReelSaveSlot::main, ReelSaveSlot::recovery, ReelSaveSlot::snapshot2 })
        ASSERT_THAT (session.saveReel (slot), Succeeded());

    session.resetSession();
    machine.startDevice (44100.0, 256);

    for (const auto slot : { ReelSaveSlot::recovery, ReelSaveSlot::snapshot2, ReelSaveSlot::main })
    {
        // Cleared before each load, so that every slot has to set read-only mode itself and cannot
        // inherit it from the slot before.
        engine.status.readOnlyMode = false;
        ASSERT_THAT (session.loadReel (song, slot), Succeeded());

        // Measured at the device's 44100 Hz, so 440 comes out only if the take was resampled.
        EXPECT_EQ (takeOnTape (0), 440);
        EXPECT_THAT (session.saveReel(), Not (Succeeded()));
        EXPECT_THAT (session.saveReel (ReelSaveSlot::recovery), Not (Succeeded()));
        // The reel's own name is refused too, since that would overwrite the 48 kHz files.
        EXPECT_THAT (session.saveReelAs ("Song"), Not (Succeeded()));
    }

    ASSERT_TRUE (wasNoticed ("Sample Rate Mismatch (Read-Only)"));
    EXPECT_THAT (notices["Sample Rate Mismatch (Read-Only)"].toStdString(),
                 testing::ContainsRegex ("recorded at 48.0 kHz.*locked to 44.1 kHz"));

    ASSERT_THAT (session.saveReelAs ("Converted"), Succeeded());
    EXPECT_FALSE (session.isReadOnly());
    // The copy carries the new rate and the original keeps its own.
    EXPECT_EQ (readReelSampleRate (library.folderOf ("Converted")), 44100.0);
    EXPECT_EQ (readReelSampleRate (song), 48000.0);
}

TEST_F (RateChange, ASlotWithoutAMainCopyGoesByItsOwnRate)
{
    ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
    // The recovery slot now has no main copy to compare with, and its own rate is that of the
    // device.
    settingsFileIn (song).deleteFile();

    ASSERT_THAT (session.loadSlot (ReelSaveSlot::recovery), Succeeded());
    EXPECT_FALSE (session.isReadOnly());
}

TEST_F (RateChange, ALoadSwitchesTheDeviceWithoutEjectingOrRecovering)
{
    ASSERT_THAT (library.createNewReel ("Fast", { 1, 96000.0, 60.0 }), Succeeded());
    // The device restarts from within the load, while "Song" is still on with an unsaved take.
    // This must not pass for a rate change from outside, which would save a recovery and eject.
    session.requestSampleRate = [&] (double wanted) { machine.startDevice (wanted, 256); };
    recordTake (0, 440.0);

    ASSERT_THAT (session.loadReel (library.folderOf ("Fast")), Succeeded());
    // Lets an ejection that was only posted happen before the checks.
    runPendingMessages();

    EXPECT_EQ (engine.reel.getSampleRate(), 96000.0);
    EXPECT_EQ (session.getReelName(), "Fast");
    EXPECT_FALSE (session.isReadOnly() || session.takeEjectedFlag() || hasNewerRecovery (song));

    machine.makeTapeIdeal();
    recordTake (0, 440.0);
    // Recorded and played at 96000 Hz, so the right pitch shows that the engine runs at the new
    // rate and not just the reel.
    EXPECT_EQ (hzOf (channelOf (machine.playFrom (0.0, 0.4)), 96000.0), 440);
}

TEST_F (RateChange, SavesTheTakesAndThenEjectsWhicheverThreadRestartsTheDevice)
{
    for (const auto isOwnThread : { false, true })
    {
        // The pass before left the device at 44100 Hz and the reel ejected.
        machine.startDevice (rate, 256);
        ASSERT_THAT (session.loadReel (song), Succeeded());
        recordTake (0, 440.0);

        // A new block size at the same rate leaves the reel on.
        machine.startDevice (rate, 512);
        EXPECT_EQ (session.getReelName(), "Song");

        if (isOwnThread)
        {
            // Joined at once, so the restart is over while the ejection still waits for the
            // message thread. Until the messages run, the old reel is on at the wrong rate and has
            // to be silent.
            std::jthread ([&] { machine.startDevice (44100.0, 256); }).join();
            EXPECT_EQ (peakOf (channelOf (machine.playFrom (0.0, 0.1))), 0.0f) << "silent rather than off pitch";
            runPendingMessages();
        }
        else
        {
            machine.startDevice (44100.0, 256);
        }

        EXPECT_TRUE (session.takeEjectedFlag());
        // Taking the flag clears it, so one ejection is reported once.
        EXPECT_FALSE (session.takeEjectedFlag());
        EXPECT_TRUE (session.isUntitled());
        EXPECT_EQ (engine.reel.getSampleRate(), 44100.0);
        EXPECT_TRUE (hasNewerRecovery (song));
        EXPECT_EQ (takeInFile (0, ReelSaveSlot::recovery), 440);
    }
}

TEST_F (RateChange, KeepsTheReelOnUntilItsTakesAreSafe)
{
    recordTake (0, 440.0);
    // With no room on the disk the take cannot be saved for recovery, so the reel stays on and a
    // notice tells of the change.
    onFullDisk (0, [&] { machine.startDevice (44100.0, 256); });

    EXPECT_TRUE (wasNoticed ("Sample Rate Changed"));
    EXPECT_EQ (session.getReelName(), "Song");

    // Once the take is on disk the postponed ejection follows, through the message queue, and the
    // engine moves to the device's rate.
    ASSERT_THAT (session.saveReel(), Succeeded());
    runPendingMessages();

    EXPECT_EQ (takeInFile (0), 440);
    EXPECT_TRUE (session.takeEjectedFlag());
    EXPECT_EQ (engine.reel.getSampleRate(), 44100.0);
}
} // namespace
} // namespace corvan::test
