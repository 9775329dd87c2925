/*
 * Shares the tracks out among threads through a counter, each thread writing only to the entries
 * of tracks it has claimed.
 */
#include "engine/tape/ReelPeaks.h"

#include <thread>

namespace corvan
{
ReelPeaks::ReelPeaks (const Reel& reelToOutline) : reel (reelToOutline)
{
    // Covers tracks the reel may gain later, so a new track count needs no new outlines.
    for (int index = 0; index < maxTracks; ++index)
        peaks.emplace_back (reel.track (index).getBuffer());
}

std::vector<ReelPeaks::Columns> ReelPeaks::getColumns (double start, double end, int numColumns)
{
    const auto numTracks = reel.getNumTracks();
    std::vector<Columns> columns ((std::size_t) numTracks);
    std::atomic<int> nextTrack { 0 };

    const auto work = [&]
    {
        for (auto track = nextTrack++; track < numTracks; track = nextTrack++)
            columns[(std::size_t) track] = ofTrack (track).getColumns (start, end, numColumns);
    };

    // One core is left to the audio.
    const auto numThreads = std::min (numTracks, juce::SystemStats::getNumCpus() - 1);
    std::vector<std::jthread> others;

    // The calling thread counts as one, and works even when a single core makes the limit 0.
    while (std::ssize (others) + 1 < numThreads)
        others.emplace_back (work);

    work();
    // Joins the threads, which still write to the locals.
    others.clear();
    return columns;
}
} // namespace corvan
