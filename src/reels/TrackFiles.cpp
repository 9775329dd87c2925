#include "reels/TrackFiles.h"

#include "platform/PlainFiles.h"

#include <juce_events/juce_events.h>

#include <bit>

namespace corvan
{
namespace
{
static_assert (std::endian::native == std::endian::little, "Defects are stored as little-endian floats");

constexpr int shortestFileSamples = 4096;

/** That of a WAV file with room for more chunks than the writer adds. */
constexpr juce::int64 largestTrackHeaderBytes = 4096;
constexpr int chunkSamples = 1 << 15;

/** Memory comes far more cheaply in stretches this long than page by page. */
constexpr int prefaultSamples = 1 << 22;

/** A worker stands back this often, so that a long save leaves room for the other threads. */
constexpr int chunksBetweenPauses = 30;

using StoredCell = std::array<float, numTapeBands>;

/** Far more cells than a map holds. A track that claims more ends the maps. */
constexpr int mostStoredCells = 16 * DefectMap::numCells;

/** Just past the last sample that is not silent; 0 when there is none. */
int soundEndOf (std::span<const float> samples)
{
    const auto last =
        std::find_if (samples.rbegin(), samples.rend(), [] (float sample) { return std::abs (sample) > 0.0f; });
    return (int) std::distance (last, samples.rend());
}

/** Even a blank track is saved with some samples, so a file that claims none has lost part of its header. */
std::unique_ptr<juce::AudioFormatReader> openTrackFile (const juce::File& file)
{
    auto reader = openAudioFile (file, Links::refuse);
    return reader != nullptr && reader->lengthInSamples > 0 ? std::move (reader) : nullptr;
}

/** The first channel of a file at another rate, piece by piece. */
class ResamplingReader
{
public:
    ResamplingReader (juce::AudioFormatReader& source, juce::int64 samplesInFile, double targetRate)
        : reader (source),
          isResampled (! isSameSampleRate (source.sampleRate, targetRate)),
          ratio (isResampled ? source.sampleRate / targetRate : 1.0),
          fileLength (samplesInFile)
    {
    }

    /** At the target rate. */
    double getLength() const noexcept { return (double) fileLength / ratio; }

    /** The most to ask for at once. */
    int getChunkLength() const noexcept { return (int) (chunkSamples / std::max (1.0, ratio)); }

    void readNext (std::span<float> destination)
    {
        const auto count = (int) destination.size();

        if (! isResampled)
        {
            readAtPosition (destination);
            position += count;
            return;
        }

        // The interpolator's leftover fraction can cost it one more sample, and rounding another.
        input.resize ((std::size_t) std::ceil ((count + 1) * ratio) + 2);
        readAtPosition (input);
        position += interpolator.process (ratio, input.data(), destination.data(), count);
    }

private:
    void readAtPosition (std::span<float> destination)
    {
        auto* channel = destination.data();

        if (! reader.read (&channel, 1, position, (int) destination.size()))
            std::ranges::fill (destination, 0.0f);
    }

    juce::AudioFormatReader& reader;
    const bool isResampled;
    const double ratio;
    const juce::int64 fileLength;

    juce::int64 position = 0;
    juce::LagrangeInterpolator interpolator;
    std::vector<float> input;
};
} // namespace

bool writeTrack (const TapeBuffer& tape, double sampleRate, AudioFileWriter& writer)
{
    const auto wanted = std::max (shortestFileSamples, tape.getWrittenExtent() + (int) sampleRate);
    const auto length = std::min (tape.getLength(), wanted);
    const auto isWorker = ! juce::MessageManager::existsAndIsCurrentThread();
    juce::AudioBuffer<float> chunk (1, chunkSamples);

    for (int start = 0, numChunks = 1; start < length; start += chunkSamples, ++numChunks)
    {
        const auto count = std::min (chunkSamples, length - start);
        tape.read (start, { chunk.getWritePointer (0), (std::size_t) count });

        if (! writer.write (chunk, 0, count))
            return false;

        if (isWorker && numChunks % chunksBetweenPauses == 0)
            juce::Thread::sleep (1);
    }

    return true;
}

TrackFileState readTrack (const juce::File& file, TapeBuffer& tape, double sampleRate, const TrackPieceRead& onPiece)
{
    const auto reader = openTrackFile (file);

    if (reader == nullptr)
        return file.exists() ? TrackFileState::unreadable : TrackFileState::missing;

    // A file that has lost its end, or whose header is damaged, holds no more than what is on the disk.
    const auto samplesInFile = lengthOnDisk (*reader, file);
    ResamplingReader source (*reader, samplesInFile, sampleRate);

    // Rounding must not take a sample off a length that comes out whole.
    const auto length = (int) std::min<double> (source.getLength() + 1.0e-3, tape.getLength());
    std::vector<float> buffer ((std::size_t) source.getChunkLength());
    auto readyUntil = 0, soundEnd = 0;

    for (int start = 0; start < length; start += source.getChunkLength())
    {
        const auto chunk = std::span (buffer).first (std::min (buffer.size(), (std::size_t) (length - start)));
        source.readNext (chunk);

        if (onPiece != nullptr && ! onPiece ((int) chunk.size()))
            return TrackFileState::stopped;

        const auto end = soundEndOf (chunk);

        // Silence stays blank tape, which costs no memory.
        if (end == 0)
            continue;

        soundEnd = start + end;

        if (start + (int) chunk.size() > readyUntil)
        {
            readyUntil = std::min (length, start + prefaultSamples);
            tape.prefault ({ start, readyUntil });
        }

        tape.write (start, chunk);
    }

    // The writer adds a second to what was recorded, which must not count again when the track is saved next. A file
    // from elsewhere may be shorter, or end in a silence of its own; neither may shrink at a save.
    const auto beforeLastSecond = std::clamp<double> (source.getLength() + 1.0e-3 - (int) sampleRate, 0.0, length);
    tape.setWrittenExtent (std::max (soundEnd, (int) beforeLastSecond));
    return samplesInFile < reader->lengthInSamples ? TrackFileState::cutOff : TrackFileState::sound;
}

juce::int64 largestTrackFileBytes (double sampleRate, double lengthSeconds)
{
    // A device that ran a little fast.
    constexpr auto leeway = 1.01;

    const auto longest = std::max (shortestFileSamples, Reel::lengthSamplesFor (lengthSeconds * leeway, sampleRate));
    return largestTrackHeaderBytes + (juce::int64) longest * trackFileBits / 8;
}

bool isWrittenTrack (const juce::File& file, double sampleRate, double lengthSeconds)
{
    const auto bytes = file.getSize();

    if (bytes > largestTrackFileBytes (sampleRate, lengthSeconds))
        return false;

    // Whatever does not begin as a WAV file does is not offered to the readers of other formats.
    const auto stream = openOrdinaryFile (file, Links::refuse);
    char start[12] {};

    if (stream == nullptr || stream->read (start, sizeof (start)) != (int) sizeof (start)
        || ! juce::StringArray ("RIFF", "RF64").contains (juce::String (start, 4))
        || juce::String (start + 8, 4) != "WAVE")
        return false;

    const auto reader = openTrackFile (file);

    if (reader == nullptr || reader->getFormatName() != "WAV file" || reader->numChannels != 1
        || reader->bitsPerSample != trackFileBits || reader->usesFloatingPointData
        || ! isSameSampleRate (reader->sampleRate, sampleRate))
        return false;

    constexpr auto bytesPerSample = trackFileBits / 8;

    if (reader->lengthInSamples > bytes / bytesPerSample)
        return false;

    const auto headerBytes = bytes - reader->lengthInSamples * bytesPerSample;
    return headerBytes > 0 && headerBytes <= largestTrackHeaderBytes;
}

juce::Result setAsideIfUnreadable (const juce::File& file)
{
    if (! file.existsAsFile() || openTrackFile (file) != nullptr)
        return juce::Result::ok();

    const auto name = file.getFileNameWithoutExtension() + "_unreadable";
    return renameOver (file, file.getParentDirectory().getNonexistentChildFile (name, file.getFileExtension()));
}

void writeDefects (const Reel& reel, juce::OutputStream& destination)
{
    juce::GZIPCompressorOutputStream out (destination);
    std::vector<StoredCell> cells (DefectMap::numCells);

    for (const auto& track : reel.tracks())
    {
        for (int cell = 0; cell < DefectMap::numCells; ++cell)
            for (int band = 0; band < numTapeBands; ++band)
                cells[(std::size_t) cell][(std::size_t) band] = track.getDefects().get (cell, band);

        out.writeInt (DefectMap::numCells);
        out.write (cells.data(), std::span (cells).size_bytes());
    }
}

juce::int64 largestDefectsFileBytes()
{
    // What deflate adds to a stream that it cannot shrink is far less than this.
    const auto storedBytes = maxTracks * (juce::int64) (sizeof (int) + DefectMap::numCells * sizeof (StoredCell));
    return storedBytes + storedBytes / 8 + 4096;
}

void readDefects (const juce::File& file, Reel& reel)
{
    const auto source = openOrdinaryFile (file, Links::refuse);

    if (source == nullptr)
        return;

    juce::GZIPDecompressorInputStream in (*source);

    for (auto& track : reel.tracks())
    {
        const auto numStored = std::max (0, in.readInt());
        const auto numKept = std::min (numStored, DefectMap::numCells);

        std::vector<StoredCell> cells ((std::size_t) numKept);

        if (numKept > 0)
            in.read (cells.data(), (int) std::span (cells).size_bytes());

        for (int cell = 0; cell < numKept; ++cell)
            for (int band = 0; band < numTapeBands; ++band)
                track.getDefects().set (cell, band, cells[(std::size_t) cell][(std::size_t) band]);

        // Skipping what such a count claims could mean gigabytes out of a small file.
        if (numStored > mostStoredCells)
            return;

        in.skipNextBytes ((numStored - numKept) * (juce::int64) sizeof (StoredCell));
    }
}
} // namespace corvan
