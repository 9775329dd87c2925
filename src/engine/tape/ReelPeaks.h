#pragma once

#include "engine/tape/Reel.h"
#include "engine/tape/TrackPeaks.h"

namespace corvan
{
/** The outlines of all the tracks of a reel. The first look at a full reel reads gigabytes, so the tracks are shared
    out among the cores. Used on one thread, which is not the audio thread.
*/
class ReelPeaks
{
public:
    using Columns = std::vector<TrackPeaks::Peak>;

    explicit ReelPeaks (const Reel&);

    /** Any index below `maxTracks`. */
    TrackPeaks& ofTrack (int index) { return peaks[(std::size_t) index]; }

    /** `TrackPeaks::getColumns` for each track that the reel has. */
    std::vector<Columns> getColumns (double start, double end, int numColumns);

private:
    const Reel& reel;
    std::vector<TrackPeaks> peaks;
};
} // namespace corvan
