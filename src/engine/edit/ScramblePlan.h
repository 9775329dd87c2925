#pragma once

#include "engine/edit/CollageSegments.h"
#include "engine/tape/Random48.h"
#include "engine/tape/TapeBuffer.h"

namespace corvan
{
struct ScrambleOptions
{
    int pieces = 8;

    /** From 0 to 1: how likely a piece is to be flipped or change its speed, where those are allowed. */
    float chaos = 0.5f;
    bool flip = true, varispeed = true;

    /** How far neighbouring pieces overlap. */
    int fadeSamples = 0;
};

/** One random way of chopping up a range and laying it out again, which is then the same for every track. */
class ScramblePlan
{
public:
    /** Nothing when the range is too short for so many pieces. */
    static std::optional<ScramblePlan> draw (TapeBuffer::Range, const ScrambleOptions&, Random48&);

    int getOverlap() const noexcept { return overlap; }
    std::vector<Segment> getSegments() const;

    /** Under a ScopedTapeAccess. Holds a copy of the track's audio in the range meanwhile. */
    void applyTo (TapeBuffer&) const;

private:
    struct Piece
    {
        /** Both from the start of the range. */
        int sourceStart;
        TapeBuffer::Range place;

        bool reversed;
        double speed;
    };

    void lay (TapeBuffer&, const Piece&, std::span<const float> source) const;

    TapeBuffer::Range range;
    int pieceLength = 0, overlap = 0;
    std::vector<Piece> pieces;
};
} // namespace corvan
