#pragma once

#include "engine/tape/TapeBuffer.h"

#include <array>

namespace corvan
{
/** The outline of a track's audio, for drawing it at any scale. It reads a stretch of the tape when that is first
    asked for, and again only once the stretch has changed, so it may be asked freely, even while the track records.

    Each view keeps its own, and uses it on one thread, which is not the audio thread.
*/
class TrackPeaks
{
public:
    /** The lowest and the highest sample, and 0 between them. */
    using Peak = juce::Range<float>;

    explicit TrackPeaks (const TapeBuffer& buffer) : tape (buffer) {}

    /** Shares the samples from `start` to `end` out among the columns. What lies off the tape is silent.

        Every sample counts in a column, but the borders of wide columns are rounded to `samplesPerBin`.
    */
    std::vector<Peak> getColumns (double start, double end, int numColumns);

    static constexpr int samplesPerBin = 128;

private:
    static constexpr int binsPerChunk = 256, samplesPerChunk = samplesPerBin * binsPerChunk;

    /** Columns narrower than this are read from the tape itself. */
    static constexpr int fewestBinsInColumn = 4;

    struct Chunk
    {
        std::array<Peak, binsPerChunk> bins;
        Peak whole;
    };

    void forgetWhatChanged();
    const Chunk& chunkAt (int index);

    Peak peakOfSamples (int first, int end) const;
    Peak peakOfBins (int first, int end);

    const TapeBuffer& tape;
    TapeBuffer::Revision seen = 0;
    std::vector<std::unique_ptr<Chunk>> chunks;
};
} // namespace corvan
