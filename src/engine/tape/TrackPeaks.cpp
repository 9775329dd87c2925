/*
 * Reduces a stretch of tape to one lowest and highest value per column, by one of two paths.
 * Narrow columns read their samples straight from the tape, while wide ones merge bins from chunks
 * that are built on demand and kept. getColumns() drops outdated chunks before it looks any up,
 * and that order keeps old audio out of the drawing.
 */
#include "engine/tape/TrackPeaks.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
namespace
{
TrackPeaks::Peak peakOf (std::span<const float> samples) noexcept
{
    return juce::FloatVectorOperations::findMinAndMax (samples.data(), samples.size()).getUnionWith (0.0f);
}
} // namespace

std::vector<TrackPeaks::Peak> TrackPeaks::getColumns (double start, double end, int numColumns)
{
    forgetWhatChanged();

    std::vector<Peak> columns ((std::size_t) std::max (numColumns, 0));
    const auto samplesPerColumn = (end - start) / std::max (numColumns, 1);
    // A column is wide from 4 * 128 = 512 samples. From here on, places are counted in bins for
    // wide columns and in samples for narrow ones.
    const auto isWide = samplesPerColumn >= fewestBinsInColumn * samplesPerBin;
    const auto unit = isWide ? samplesPerBin : 1;
    const auto unitsWritten = std::ceil ((double) tape.getWrittenExtent() / unit);

    // Neighbours share a rounded border, so no sample falls between them. The last border rounds
    // up to take in a unit that is only partly covered.
    const auto borderOf = [&] (int column)
    { return column < numColumns ? std::floor ((start + column * samplesPerColumn) / unit) : std::ceil (end / unit); };

    const auto onTape = [&] (double place) { return (int) std::clamp (place, 0.0, unitsWritten); };

    for (int i = 0; i < numColumns; ++i)
    {
        // A column gets at least one unit even when zoomed in further: with 10 samples over 40
        // columns, columns 0 to 3 all show sample 0.
        const auto from = onTape (borderOf (i)), to = onTape (std::max (borderOf (i + 1), borderOf (i) + 1.0));

        if (from < to)
            columns[(std::size_t) i] = isWide ? peakOfBins (from, to) : peakOfSamples (from, to);
    }

    return columns;
}

void TrackPeaks::forgetWhatChanged()
{
    const auto revision = tape.getRevision();

    if (revision == seen)
        return;

    // Stores the new revision while still asking about changes since the old one.
    const auto changed = tape.changedSince (std::exchange (seen, revision));

    // A tape that was replaced by a shorter one reports no change beyond its new end.
    chunks.resize (std::min (chunks.size(), (std::size_t) (tape.getLength() / samplesPerChunk + 1)));

    // Chunks hold 32768 samples, so a change from 40000 to 70000 clears chunks 1 and 2.
    for (auto i = changed.getStart() / samplesPerChunk; i < std::ssize (chunks); ++i)
        if (i * samplesPerChunk < changed.getEnd())
            chunks[(std::size_t) i].reset();
}

const TrackPeaks::Chunk& TrackPeaks::chunkAt (int index)
{
    // Growing the vector moves only the pointers, so a chunk stays where it is; new slots are null
    // until they are asked for.
    chunks.resize (std::max (chunks.size(), (std::size_t) index + 1));
    auto& chunk = chunks[(std::size_t) index];

    if (chunk == nullptr)
    {
        std::vector<float> samples (samplesPerChunk);
        tape.read (index * samplesPerChunk, samples);
        chunk = std::make_unique<Chunk>();

        for (std::size_t bin = 0; bin < binsPerChunk; ++bin)
        {
            chunk->bins[bin] = peakOf (std::span (samples).subspan (bin * samplesPerBin, samplesPerBin));
            chunk->whole = chunk->whole.getUnionWith (chunk->bins[bin]);
        }
    }

    return *chunk;
}

TrackPeaks::Peak TrackPeaks::peakOfSamples (int first, int end) const
{
    // Narrow columns span less than 512 samples, and rounding both borders outwards adds less than
    // 2.
    std::array<float, fewestBinsInColumn * samplesPerBin + 2> room;
    const auto samples = std::span (room).first (std::min (room.size(), (std::size_t) (end - first)));
    tape.read (first, samples);
    return peakOf (samples);
}

TrackPeaks::Peak TrackPeaks::peakOfBins (int first, int end)
{
    Peak peak;

    for (auto bin = first; bin < end;)
    {
        const auto& chunk = chunkAt (bin / binsPerChunk);
        // Bins 200 to 600 take 56 single bins, one whole chunk from 256, then 88 single bins.
        const auto coversChunk = bin % binsPerChunk == 0 && end - bin >= binsPerChunk;

        peak = peak.getUnionWith (coversChunk ? chunk.whole : chunk.bins[(std::size_t) (bin % binsPerChunk)]);
        bin += coversChunk ? binsPerChunk : 1;
    }

    return peak;
}
} // namespace corvan
