#pragma once

#include "engine/edit/CollageSegments.h"

namespace corvan
{
/** Finds and rearranges the pieces of a row, which describes the tape and leaves its audio alone.

    Places are samples from the start of the tape. Boundary i is where piece i begins; the last one ends the row.
*/
class PieceRow
{
public:
    explicit PieceRow (std::vector<Segment>& piecesToEdit) : pieces (piecesToEdit) {}

    int size() const noexcept { return (int) pieces.size(); }
    Segment& operator[] (int index) { return pieces[(std::size_t) index]; }
    const Segment& operator[] (int index) const { return pieces[(std::size_t) index]; }

    std::vector<int> segmentBoundaries() const;
    int boundary (int index) const;
    int getTotalLength() const { return boundary (size()); }
    juce::Range<int> placeOf (int index) const { return { boundary (index), boundary (index + 1) }; }

    std::optional<int> pieceAt (int sample) const;

    /** The earlier of two that are equally near. */
    int nearestBoundary (int sample) const;

    /** Makes it one plain piece. */
    void reset (int length) { pieces = { { length } }; }

    /** Puts a boundary at a sample of the row unless there is one, and returns it. Both halves keep the labels. */
    int splitAt (int sample);

    void removeSegment (int index);

    /** Moved earlier, the piece begins at the boundary; moved later, it ends there. */
    void moveSegment (int index, int toBoundary);

    /** Blank tape between the end of the row and the clip joins the last piece. */
    void insertSplicedSegment (int sample, int length);

    /** Drops what lies beyond the length. */
    void trimTo (int length);

private:
    std::vector<Segment>& pieces;
};
} // namespace corvan
