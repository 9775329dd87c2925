#include "reels/ReelWriter.h"

#include "engine/EngineState.h"
#include "engine/automation/AutomationXml.h"
#include "platform/FolderLock.h"
#include "reels/TrackFiles.h"
#include "support/CommitJournal.h"

#include <list>

namespace corvan
{
namespace
{
/** The next files of one copy of the reel. A disk that fills up while they are written finds the copy untouched, and
    a crash finds it whole, old or new.
*/
class StagedCopy
{
public:
    explicit StagedCopy (const juce::File& slotFolder) : folder (slotFolder) {}

    juce::Result stageTracks (const Reel& reel, const StoredRevisions& stored)
    {
        const AudioFileWriter::Format format { reel.getSampleRate(), 1, trackFileBits };

        for (int index = 0; index < reel.getNumTracks(); ++index)
        {
            const auto& tape = reel.track (index).getBuffer();
            const auto revision = tape.getRevision();
            const auto file = trackFileIn (folder, index);

            if (stored[(std::size_t) index] == revision && file.existsAsFile())
                continue;

            tracks.push_back ({ index, revision, std::make_unique<AudioFileWriter> (file, format) });

            if (auto& writer = *tracks.back().writer; ! writeTrack (tape, format.sampleRate, writer))
                return writer.commit();
        }

        return juce::Result::ok();
    }

    juce::Result stageDocuments (const Engine& engine, const juce::XmlElement& settings)
    {
        writeAutomationDocument (engine.automation, engine.reel.getNumTracks(), stage (automationFileIn (folder)));
        writeDefects (engine.reel, stage (defectsFileIn (folder)));
        settings.writeTo (stage (settingsFileIn (folder)));

        for (auto& document : documents)
        {
            document.getStream().flush();

            if (const auto status = document.getStatus(); status.failed())
                return status;
        }

        return juce::Result::ok();
    }

    juce::Result commit (StoredRevisions& stored)
    {
        std::vector<AtomicFile*> files;

        for (auto& track : tracks)
        {
            if (const auto closed = track.writer->close(); closed.failed())
                return closed;

            files.push_back (&track.writer->getFile());
        }

        for (auto& document : documents)
            files.push_back (&document);

        // All of it is on the disk before anybody has to wait for the folder: whoever reads or copies the reel waits
        // only while the journal is written and the files take their places, and sees all of the old files or all
        // of the new.
        for (auto* file : files)
            if (const auto finished = file->finish(); finished.failed())
                return finished;

        {
            const FolderLock settingAside (folder);

            for (const auto& track : tracks)
                if (const auto kept = setAsideIfUnreadable (trackFileIn (folder, track.index)); kept.failed())
                    return kept;
        }

        if (const auto committed = commitTogether (files, limitsOfSave (folder)); committed.failed())
            return committed;

        for (const auto& track : tracks)
            stored[(std::size_t) track.index] = track.revision;

        return juce::Result::ok();
    }

private:
    struct StagedTrack
    {
        int index;
        TapeBuffer::Revision revision;
        std::unique_ptr<AudioFileWriter> writer;
    };

    juce::OutputStream& stage (const juce::File& file) { return documents.emplace_back (file).getStream(); }

    const juce::File folder;
    std::vector<StagedTrack> tracks;
    std::list<AtomicFile> documents;
};
} // namespace

std::unique_ptr<juce::XmlElement> captureReelSettings (Engine& engine)
{
    auto& state = engine.parameters.parameterTree.state;
    const auto& reel = engine.reel;

    engine.loopPoints.writeState (state);
    auto root = writeParameterState (engine);

    // Attributes that the reel came with keep their places, and the others follow in this order.
    if (! state.hasProperty (reelKeys::mixBusSchema))
        root->removeAttribute (reelKeys::mixBusSchema);

    root->setAttribute (reelKeys::tapePosition, reel.getPositionSeconds());
    root->setAttribute (reelKeys::zeroOffset, engine.status.zeroOffsetSeconds.get());
    root->setAttribute (reelKeys::sampleRate, reel.getSampleRate());
    root->setAttribute (reelKeys::numTracks, reel.getNumTracks());

    // A device that runs a fraction of a hertz slow must not make the longest reel too long to open again.
    root->setAttribute (reelKeys::reelLength, reel.getLengthSamples() > 0
                                                  ? std::min (reel.getLengthSeconds(), maxReelSeconds)
                                                  : ReelFormat().lengthSeconds);
    root->setAttribute (reelKeys::mixBusSchema, 1);
    root->addChildElement (engine.rackState.writeRackState().release());
    return root;
}

juce::Result writeReelFolder (const juce::File& slotFolder, const Engine& engine, const juce::XmlElement& settings,
                              StoredRevisions& stored)
{
    deleteUnfinishedWrites (slotFolder, limitsOfSave (slotFolder));

    StagedCopy copy (slotFolder);

    if (const auto staged = copy.stageTracks (engine.reel, stored); staged.failed())
        return staged;

    const auto staged = copy.stageDocuments (engine, settings);
    return staged.wasOk() ? copy.commit (stored) : staged;
}

juce::Result writeReelFolder (const juce::File& slotFolder, Engine& engine)
{
    const juce::ScopedLock saving (engine.locks.saveLock);
    StoredRevisions none;
    return writeReelFolder (slotFolder, engine, *captureReelSettings (engine), none);
}
} // namespace corvan
