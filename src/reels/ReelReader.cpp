/*
 * Reads one copy of a reel, the main one or a save slot's, and puts it into the engine. The
 * constructor checks the settings and files, and readTapes() then fills a separate Tapes with
 * audio, defects and automation, reading the tracks in parallel. After that putOnTape() swaps the
 * audio into the engine, and restore() sets everything else from the settings and the same Tapes.
 * That order matters: up to the swap a failure or cancel leaves the engine untouched, and
 * restore() has no way to fail.
 */
#include "reels/ReelReader.h"

#include "engine/EngineState.h"
#include "platform/PlainFiles.h"
#include "support/Cancelling.h"
#include "support/SideBySide.h"
#include "support/XmlFiles.h"

#include <future>

namespace corvan
{
// The other members follow from these two in the order of their declaration: the slot's folder,
// empty settings, then the status, whose initialiser runs readSettings(). Moving the status above
// the folder or the settings would make it use members that do not exist yet.
ReelReader::ReelReader (const juce::File& folderOfReel, ReelSaveSlot slotToRead)
    : reelFolder (folderOfReel),
      slot (slotToRead)
{
}

juce::Result ReelReader::readSettings()
{
    const auto reel = "'" + reelFolder.getFileName() + "'";
    const auto settingsFile = settingsFileIn (folder);

    // Tells a folder that is gone from one that merely lacks settings, which further down counts
    // as a blank reel.
    if (! reelFolder.isDirectory())
        return juce::Result::fail ("The folder of the reel " + reel + " could not be found.");

    if (! isOwnCopyFolder (reelFolder, slot))
        return juce::Result::fail (reel + " cannot be opened from its '" + folder.getFileName()
                                   + "', because that is a link or a special file and not a folder of the reel's own.");

    // Only the main copy may lack settings. A slot without them was never saved, so it fails
    // instead of opening blank.
    if (lookAt (settingsFile).kind == FileKind::missing)
    {
        settings.setAttribute (reelKeys::mixBusSchema, 1);
        return folder == reelFolder ? checkFilesAreOrdinary() : juce::Result::fail (reel + " has no such saved state.");
    }

    if (! isFileOfTheReel (settingsFile))
        return refusalOf (settingsFile);

    const auto parsed = readXmlFile (settingsFile, reelKeys::root, defaultTextLimitBytes, Links::refuse);

    if (parsed == nullptr)
        return juce::Result::fail ("The settings of " + reel + " are damaged or could not be read.");

    // The track count, length and rate decide how many files are checked and how much memory is
    // claimed, so they are checked before anything uses them.
    if (! ReelFormat::from (*parsed).isPlausible())
        return juce::Result::fail (reel + " has an " + ReelFormat::implausibleText + ".");

    settings = std::move (*parsed);
    return checkFilesAreOrdinary();
}

/** Opening a FIFO waits for a writer, a device may never end, and a link leads out of the reel, so a reel that has one
    in the place of a file is refused before anything is read.
*/
juce::Result ReelReader::checkFilesAreOrdinary() const
{
    juce::Array<juce::File> files { automationFileIn (folder), defectsFileIn (folder) };

    // The track count comes from the settings, so they must be in place before this runs.
    for (int index = 0; index < ReelFormat::from (settings).numTracks; ++index)
        files.add (trackFileIn (folder, index));

    for (const auto& file : files)
        if (lookAt (file).kind != FileKind::missing && ! isFileOfTheReel (file))
            return refusalOf (file);

    return juce::Result::ok();
}

juce::Result ReelReader::refusalOf (const juce::File& file) const
{
    return juce::Result::fail ("'" + reelFolder.getFileName() + "' cannot be opened, because its '"
                               + file.getRelativePathFrom (reelFolder)
                               + "' is a link or a special file and not a file of the reel's own.");
}

double ReelReader::getReelSampleRate() const
{
    // A rate of zero or less means that the main copy gave none.
    const auto mainRate = readReelSampleRate (reelFolder);
    return mainRate > 0.0 ? mainRate : ReelFormat::from (settings).sampleRate;
}

double ReelReader::getTapeSampleRate (double deviceRate) const
{
    const auto format = ReelFormat::from (settings);
    // Rates that count as the same yield the reel's own figure, not the device's.
    return isSameSampleRate (format.sampleRate, deviceRate) ? format.sampleRate : deviceRate;
}

juce::Result ReelReader::readTapes (Tapes& tapes, double sampleRate, const ProgressCallback& report) const
{
    const auto format = ReelFormat::from (settings);

    // The tape must have its size before the tasks below start, because the defects and the tracks
    // are read straight into it.
    if (! tapes.reel.replaceTape (format.numTracks, sampleRate,
                                  Reel::lengthSamplesFor (format.lengthSeconds, sampleRate)))
        return juce::Result::fail ("There is not enough memory for '" + reelFolder.getFileName() + "'.");

    // Up to 50 MB of text, which takes about as long as the audio.
    auto automation =
        std::async (std::launch::async, [this] { return readAutomationFile (automationFileIn (folder)); });
    auto defects = std::async (std::launch::async, [&] { readDefects (defectsFileIn (folder), tapes.reel); });

    // The tracks read side by side, and a cancel of any stops them all at their next piece.
    const auto allSamples = (double) tapes.reel.getNumTracks() * tapes.reel.getLengthSamples();
    std::atomic<juce::int64> samplesRead { 0 };
    std::atomic<bool> stopped { false };

    const TrackPieceRead onPiece = [&] (int numSamples)
    {
        if (const auto pauseMs = pauseMsForTests.load(); pauseMs > 0 && numSamples > 0)
            juce::Thread::sleep (pauseMs);

        // Each thread adds to one shared total: with 4 tracks of 1,000 samples, 1,000 read gives
        // 0.25. A damaged slot track is read again from the main copy and counts twice, hence the
        // cap at 1.
        const auto fraction = (double) (samplesRead += numSamples) / allSamples;

        // Once stopped, the callback is not asked again. It is called from the threads that read
        // the tracks, so it must bear calls from several at once.
        if (stopped || (report != nullptr && ! report (std::min (fraction, 1.0))))
            stopped = true;

        return ! stopped;
    };

    // One place per track, so the threads need no lock and the sentences come out in track order.
    std::array<juce::String, maxTracks> damageByTrack;

    // Finding memory for the audio and converting it take far longer than reading the files, and go side by side.
    // Opening a file can itself take a while, so a cancel is looked for before each.
    runSideBySide (tapes.reel.getNumTracks(),
                   [&] (int index)
                   {
                       if (onPiece (0))
                           damageByTrack[(std::size_t) index] = restoreTrack (tapes.reel, index, onPiece);
                   });
    // Both tasks are waited for even after a cancel, since they use this reader and the caller's
    // tapes.
    defects.get();
    tapes.automation = automation.get();

    if (stopped)
        return cancelled ("Reading '" + reelFolder.getFileName() + "'", "the open reel");

    tapes.damage = juce::StringArray (damageByTrack.data(), maxTracks);
    tapes.damage.removeEmptyStrings();

    // Unreadable automation counts as damage and does not keep the reel from opening.
    if (tapes.automation.status.failed())
        tapes.damage.add (tapes.automation.status.getErrorMessage());

    return juce::Result::ok();
}

juce::Result ReelReader::putOnTape (Engine& engine, Tapes& tapes) const
{
    // An exchange, so afterwards the caller's Tapes holds the engine's former audio.
    if (! engine.reel.exchangeTapesWith (tapes.reel))
        return juce::Result::fail ("There is not enough memory for '" + reelFolder.getFileName() + "'.");

    return juce::Result::ok();
}

void ReelReader::restore (Engine& engine, const Tapes& tapes) const
{
    // Parameters come first: the age below and the loop points in restoreCounter() are taken from
    // them.
    readParameterState (engine, settings);
    engine.settings.applyAfterReelLoad();

    for (auto& track : engine.reel.tracks())
        track.getDefects().assumeAge (engine.parameters.age.get());

    restoreCounter (engine);

    // Without a saved rack the engine's is emptied, or the previous reel's would stay. Automation
    // is treated likewise below.
    if (const auto* rack = settings.getChildByName (RackState::tagName))
        engine.rackState.readRackState (*rack, reelFolder);
    else
        engine.rackState.resetToEmptyStudio();

    if (tapes.automation.channels)
        readAutomation (engine.automation, *tapes.automation.channels);
    else
        engine.automation.flattenAndSwitchOff (engine.reel.getNumTracks());

    engine.deck.prepare();
    engine.output.restartFadeIn();

    if (! tapes.damage.isEmpty())
        engine.notices.show ("Reel Damaged", tapes.damage.joinIntoString ("\n"));
}

juce::String ReelReader::restoreTrack (Reel& reel, int index, const TrackPieceRead& onPiece) const
{
    using enum TrackFileState;

    const auto track = "Track " + juce::String (index + 1);
    auto& tape = reel.track (index).getBuffer();
    const auto state = readTrack (trackFileIn (folder, index), tape, reel.getSampleRate(), onPiece);

    // A missing file is no damage, and a cancel is reported by readTapes().
    if (state == sound || state == missing || state == stopped)
        return {};

    if (state == cutOff)
        return track + " has lost its end.";

    // Saving a slot's session replaces every track of the main copy, and silence must not take a good one's place.
    if (folder != reelFolder
        && readTrack (trackFileIn (reelFolder, index), tape, reel.getSampleRate(), onPiece) == stopped)
        return {};

    // The second read's state is not kept, so the wording goes by whether the tape holds anything.
    return track + " could not be read, "
           + (tape.getWrittenExtent() > 0 ? "so it is as the reel was last saved." : "and is silent.");
}

void ReelReader::restoreCounter (Engine& engine) const
{
    const auto secondsOnTape = [&] (const char* key)
    {
        const auto seconds = settings.getDoubleAttribute (key);
        // Keeps a position on the tape: on a reel of 600 seconds, 700 becomes 600, and -5 or a
        // missing value becomes 0.
        return seconds > 0.0 ? std::min (seconds, engine.reel.getLengthSeconds()) : 0.0;
    };

    engine.reel.locateAllTracks (secondsOnTape (reelKeys::tapePosition));
    engine.status.zeroOffsetSeconds = secondsOnTape (reelKeys::zeroOffset);
    engine.loopPoints.readState (engine.parameters.parameterTree.state);
    engine.metronome.renderClickTrack();
}
} // namespace corvan
