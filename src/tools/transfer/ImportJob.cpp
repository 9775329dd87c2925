/*
 * Measures a file's peak ahead of an import, and prints a list of files onto the tape. The
 * analysis supplies the channel count and the suggested level from which a request can be made up.
 * The import then carries one request through the list, moving its track on after each success.
 * Failures are gathered by reason and come back as a single result.
 */
#include "tools/transfer/ImportJob.h"

#include "support/AudioFiles.h"

namespace corvan
{
namespace
{
constexpr double highestCleanPeakDb = -3.3;
constexpr float silentPeak = 1.0e-6f;
constexpr int framesPerRead = 1 << 16;

/** A header may claim any length, and the panel waits for the scan. */
constexpr double longestScanSeconds = 3600.0;

/** The files that an import left out, under the reason why. */
class Omissions
{
public:
    void add (const juce::File& file, const juce::String& reason) { namesByReason[reason].add (file.getFileName()); }

    juce::Result toResult() const
    {
        juce::StringArray paragraphs;

        // The map is sorted by the text of the reason, so paragraphs follow that order, while
        // names within one keep the order in which they were added.
        for (const auto& [reason, names] : namesByReason)
            paragraphs.add (reason + "\nSkipped: " + listOf (names));

        return paragraphs.isEmpty() ? juce::Result::ok() : juce::Result::fail (paragraphs.joinIntoString ("\n\n"));
    }

private:
    static juce::String listOf (const juce::StringArray& names)
    {
        constexpr int mostNamed = 24;
        const auto list = names.joinIntoString (", ", 0, mostNamed);
        // With 30 names, 24 are listed, followed by "and 6 more".
        return names.size() > mostNamed ? list + " and " + juce::String (names.size() - mostNamed) + " more" : list;
    }

    std::map<juce::String, juce::StringArray> namesByReason;
};

/** 0 for a file that is not audio. */
int numChannelsOf (const juce::File& file)
{
    const auto reader = openAudioFile (file);
    return reader != nullptr ? (int) reader->numChannels : 0;
}

void groupPair (TrackGroups& groups, int firstTrack, const juce::String& name)
{
    const auto group = groups.claimFreeGroup (name);

    // Without a free group the pair stays ungrouped, and the import still counts as a success.
    if (group < 0)
        return;

    groups.setChannelGroup (firstTrack, group);
    groups.setChannelGroup (firstTrack + 1, group);

    for (const auto link : { GroupLink::muteSolo, GroupLink::pan, GroupLink::eqTrim })
        groups.setLinked (group, link, true);
}

/** Moves the request on to the next free track. */
juce::Result printAndAdvance (Engine& engine, PrintRequest& request, bool groupPairs)
{
    const auto numChannels = numChannelsOf (request.file);

    if (numChannels == 0)
        return juce::Result::fail ("Only WAV, AIFF, FLAC, Ogg and MP3 audio can be read.");

    if (! engine.reel.hasTrack (request.track))
        return juce::Result::fail ("The reel has no tracks left.");

    if (const auto printed = printAudioToTrack (engine, request); printed.failed())
        return printed;

    // Asked before the track moves on, because the answer concerns the track just printed.
    const auto isPair = printsOntoTwoTracks (engine.reel, request.track, request.mode, numChannels);

    if (isPair && groupPairs)
        groupPair (engine.groups, request.track, request.file.getFileNameWithoutExtension());

    // A split stereo file printed on track 0 leaves the request at track 2, a mono one at track 1.
    // The failures above return earlier and so leave the track for the next file.
    request.track += isPair ? 2 : 1;
    return juce::Result::ok();
}
} // namespace

std::optional<FileAnalysis> FileAnalysis::of (const juce::Array<juce::File>& files, const ProgressCallback& report)
{
    // Two channels make the import panel offer its modes; the missing peak leaves the suggested
    // level at 0 dB.
    if (files.size() != 1)
        return FileAnalysis { 2, std::nullopt };

    const auto& file = files.getFirst();
    const auto reader = openAudioFile (file);

    if (reader == nullptr)
        return FileAnalysis {};

    // What a header claims past the end of the file would only be scanned as silence.
    const auto length =
        std::min (lengthOnDisk (*reader, file), (juce::int64) (longestScanSeconds * reader->sampleRate));
    juce::AudioBuffer<float> piece ((int) reader->numChannels, framesPerRead);
    auto peak = 0.0f;

    for (juce::int64 position = 0; position < length; position += framesPerRead)
    {
        // The last piece may be shorter: 100000 frames are read as 65536 and then 34464.
        const auto numFrames = (int) std::min<juce::int64> (length - position, framesPerRead);

        // The scan ends at a piece that cannot be read, and the peak found so far stands.
        if (! reader->read (piece.getArrayOfWritePointers(), piece.getNumChannels(), position, numFrames))
            break;

        peak = std::max (peak, piece.getMagnitude (0, numFrames));

        if (const auto pauseMs = pauseMsForTests.load(); pauseMs > 0)
            juce::Thread::sleep (pauseMs);

        if (report != nullptr && ! report ((double) (position + numFrames) / (double) length))
            return std::nullopt;
    }

    // A peak of up to 0.000001, or -120 dB, counts as silence and is reported as no peak.
    if (peak <= silentPeak)
        return FileAnalysis { piece.getNumChannels(), std::nullopt };

    return FileAnalysis { piece.getNumChannels(), juce::Decibels::gainToDecibels (peak) };
}

double FileAnalysis::suggestedLevelDb() const noexcept
{
    // A peak of 0 dB suggests -3.3 dB. A peak of -10 dB would allow +6.7 dB, but the cap at 0
    // means that a quiet file is not turned up.
    return peakDb.has_value() ? std::min (0.0, highestCleanPeakDb - *peakDb) : 0.0;
}

juce::Result runImport (Engine& engine, const ImportJob& job, const ProgressCallback& report)
{
    Omissions omissions;
    // A copy, since the file and the track change from one round to the next and the job is const.
    auto request = job.print;

    for (int i = 0; i < job.files.size(); ++i)
    {
        // Progress is told before a file is printed, so four files give 0, 0.25, 0.5 and 0.75. The
        // answer is not looked at, so this callback cannot stop an import.
        if (job.files.size() > 1)
            report ((double) i / job.files.size());

        request.file = job.files[i];

        if (const auto printed = printAndAdvance (engine, request, job.groupPairs); printed.failed())
            omissions.add (request.file, printed.getErrorMessage());
    }

    return omissions.toResult();
}
} // namespace corvan
