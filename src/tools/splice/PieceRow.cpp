/*
 * Translates between sample places and piece indices, and edits the shared list of pieces. A piece
 * stores its length but not its place, so places are summed afresh from the lengths at each query.
 * Nothing needs updating after an edit, but indices and places taken before it may no longer hold.
 */
#include "tools/splice/PieceRow.h"

namespace corvan
{
// Pieces of 100 and 50 give 0, 100, 150; an empty row gives just 0.
std::vector<int> PieceRow::segmentBoundaries() const
{
    std::vector<int> boundaries { 0 };

    for (const auto& piece : pieces)
        boundaries.push_back (boundaries.back() + piece.lengthSamples);

    return boundaries;
}

int PieceRow::boundary (int index) const
{
    return segmentBoundaries()[(std::size_t) index];
}

std::optional<int> PieceRow::pieceAt (int sample) const
{
    const auto boundaries = segmentBoundaries();
    // A sample on a boundary belongs to the piece that begins there: in 0, 100, 150, sample 100 is
    // in piece 1, while 150 is in none.
    const auto next = std::ranges::upper_bound (boundaries, sample);

    if (next == boundaries.begin() || next == boundaries.end())
        return std::nullopt;

    return (int) (next - boundaries.begin()) - 1;
}

int PieceRow::nearestBoundary (int sample) const
{
    const auto boundaries = segmentBoundaries();
    const auto distanceTo = [sample] (int place) { return std::abs (place - sample); };
    return (int) (std::ranges::min_element (boundaries, {}, distanceTo) - boundaries.begin());
}

int PieceRow::splitAt (int sample)
{
    const auto index = pieceAt (sample);

    if (! index.has_value())
        return size();

    const auto place = placeOf (*index);

    if (sample == place.getStart())
        return *index;

    auto secondHalf = (*this)[*index];
    secondHalf.lengthSamples = place.getEnd() - sample;
    (*this)[*index].lengthSamples = sample - place.getStart();
    pieces.insert (pieces.begin() + *index + 1, secondHalf);
    return *index + 1;
}

void PieceRow::removeSegment (int index)
{
    pieces.erase (pieces.begin() + index);
}

void PieceRow::moveSegment (int index, int toBoundary)
{
    const auto piece = (*this)[index];
    removeSegment (index);
    // Removal shifts the later boundaries down by one, so piece 0 moved to boundary 2 goes in at
    // index 1.
    pieces.insert (pieces.begin() + (index < toBoundary ? toBoundary - 1 : toBoundary), piece);
}

void PieceRow::insertSplicedSegment (int sample, int length)
{
    if (const auto gap = sample - getTotalLength(); gap > 0)
        (pieces.empty() ? pieces.emplace_back() : pieces.back()).lengthSamples += gap;

    const auto index = splitAt (sample);
    pieces.insert (pieces.begin() + index, { .lengthSamples = length, .splicedIn = true });
}

void PieceRow::trimTo (int length)
{
    pieces.resize ((std::size_t) splitAt (length));
}
} // namespace corvan
