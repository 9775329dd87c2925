/*
 * Keeps the row of pieces in step with two properties of the reel's state: a comma-separated list
 * of lengths and one of packed flags. The lists are parallel, so entry n of both describes the
 * same piece. Scrambling rebuilds the row in memory only, and the caller stores it afterwards.
 */
#include "engine/edit/CollageSegments.h"

namespace corvan
{
namespace
{
constexpr auto lengthsProperty = "COLLAGE_SEG_LENS", flagsProperty = "COLLAGE_SEG_FLAGS";
// Bit 0 is the reversal, bit 1 the splice mark, and bits 2 and 3 the speed: a reversed slow piece
// is 1 | 2 << 2 = 9. Stored states hold these numbers, so a new layout would misread them.
constexpr int reversedBit = 1, splicedInBit = 2, speedShift = 2, speedMask = 3;

Segment withLength (Segment piece, int lengthSamples)
{
    piece.lengthSamples = lengthSamples;
    return piece;
}
} // namespace

void CollageSegments::storeCollageSegments()
{
    juce::StringArray lengths, flags;

    for (const auto& piece : pieces)
    {
        lengths.add (juce::String (piece.lengthSamples));
        flags.add (juce::String (piece.reversed * reversedBit | piece.splicedIn * splicedInBit
                                 | (int) piece.speed << speedShift));
    }

    state.setProperty (lengthsProperty, lengths.joinIntoString (","), nullptr);
    state.setProperty (flagsProperty, flags.joinIntoString (","), nullptr);
}

void CollageSegments::restoreCollageSegments()
{
    const auto lengths = juce::StringArray::fromTokens (state[lengthsProperty].toString(), ",", {});
    const auto flags = juce::StringArray::fromTokens (state[flagsProperty].toString(), ",", {});
    auto room = std::numeric_limits<int>::max();
    pieces.clear();

    for (int index = 0; index < lengths.size(); ++index)
    {
        const auto length = lengths[index].getLargeIntValue();
        const auto bits = flags[index].getIntValue();

        // Taking each length out of `room` keeps the sum of a restored row within an int, which
        // the running places in scrambleSegments rely on.
        if (length <= 0 || length > room)
            continue;

        room -= (int) length;
        pieces.push_back ({ (int) length, (bits & reversedBit) != 0, (bits & splicedInBit) != 0,
                            (Segment::Speed) (bits >> speedShift & speedMask) });
    }
}

void CollageSegments::scrambleSegments (juce::Range<int> range, std::span<const Segment> newPieces, int recordedLength)
{
    if (pieces.empty() && recordedLength > 0)
        pieces = { { recordedLength } };

    std::vector<Segment> row;
    auto inserted = false;

    for (juce::Range<int> place; const auto& piece : pieces)
    {
        if (piece.lengthSamples <= 0)
            continue;

        place = place.withStart (place.getEnd()).withLength (piece.lengthSamples);

        // A piece can add to the row on both sides of the range: one of 300 samples, with 100 to
        // 200 replaced, leaves 100 before the new pieces and 100 after them.
        if (place.getStart() < range.getStart())
            row.push_back (withLength (piece, std::min (place.getEnd(), range.getStart()) - place.getStart()));

        if (place.intersects (range) && ! std::exchange (inserted, true))
            row.insert (row.end(), newPieces.begin(), newPieces.end());

        if (place.getEnd() > range.getEnd())
            row.push_back (withLength (piece, place.getEnd() - std::max (place.getStart(), range.getEnd())));
    }

    // A range past the end of the row meets no piece, and then the row stays as it was.
    if (inserted)
        pieces = std::move (row);
}
} // namespace corvan
