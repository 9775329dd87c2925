#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <span>
#include <vector>

namespace corvan
{
/** A piece of the tape between two splices, as the splice bench shows it. */
struct Segment
{
    enum class Speed
    {
        normal = 0,
        fast = 1,
        slow = 2
    };

    int lengthSamples = 0;
    bool reversed = false, splicedIn = false;
    Speed speed = Speed::normal;

    bool operator== (const Segment&) const = default;
};

/** The tape as a row of pieces from its start, kept with the reel's properties. Message thread. */
class CollageSegments
{
public:
    /** Keeps the reference, so that it follows a state that is replaced. */
    explicit CollageSegments (juce::ValueTree& reelState) : state (reelState) {}

    /** Empty while nobody has cut the tape. Store it after a change. */
    std::vector<Segment> pieces;

    void storeCollageSegments();
    void restoreCollageSegments();

    /** Puts the new pieces in place of the range. An empty row first becomes one piece of `recordedLength`. */
    void scrambleSegments (juce::Range<int>, std::span<const Segment> newPieces, int recordedLength);

private:
    juce::ValueTree& state;
};
} // namespace corvan
