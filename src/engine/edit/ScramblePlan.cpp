/*
 * Chops a range into equal source pieces, lays them out again at random, and applies that layout
 * to a tape. Every random choice is made while drawing, so applying the plan to several tracks
 * cuts them all alike. Places and source positions count from the start of the range. Neighbouring
 * places share the overlap, and the pieces must be laid in order, because each one fades over what
 * the one before it left on the tape.
 */
#include "engine/edit/ScramblePlan.h"

#include "engine/edit/Splicing.h"

#include <numeric>

namespace corvan
{
using splicing::Range;

namespace
{
constexpr int fewestPieces = 2, mostPieces = 32, shortestPieceSamples = 8;

std::vector<int> shuffledOrder (int count, Random48& random)
{
    std::vector<int> order ((size_t) count);
    std::iota (order.begin(), order.end(), 0);

    // A Fisher-Yates shuffle: only swaps take place, so each source piece stays in the order
    // exactly once.
    for (auto last = count - 1; last > 0; --last)
        std::swap (order[(size_t) last], order[(size_t) random.nextInt (last + 1)]);

    return order;
}

bool drawFlip (const ScrambleOptions& options, Random48& random)
{
    // The number is drawn last, and only when a flip is possible. Moving it forward would shift
    // every later draw from the same seed. At a chaos of 0.5 it is compared with 0.425.
    return options.flip && options.chaos > 0.15f && random.nextFloat() < 0.85f * options.chaos;
}

double drawSpeed (const ScrambleOptions& options, Random48& random)
{
    if (options.varispeed && options.chaos > 0.4f && random.nextFloat() < 0.6f * options.chaos)
        return random.nextBool() ? 2.0 : 0.5;

    return 1.0;
}
} // namespace

std::optional<ScramblePlan> ScramblePlan::draw (Range range, const ScrambleOptions& options, Random48& random)
{
    const auto count = std::clamp (options.pieces, fewestPieces, mostPieces);

    if (range.getLength() < shortestPieceSamples * count)
        return std::nullopt;

    ScramblePlan plan;
    plan.range = range;
    plan.pieceLength = range.getLength() / count;
    // A third at most, because a fast piece takes only half of pieceLength: with 100 samples the
    // overlap stops at 33, below the 50 of a fast piece.
    plan.overlap = std::clamp (options.fadeSamples, 0, plan.pieceLength / 3);

    const auto order = shuffledOrder (count, random);

    // The shortest piece is longer than the overlap, so each one gains ground.
    for (auto end = 0; end < range.getLength(); end = plan.pieces.back().place.getEnd())
    {
        // Overlaps and fast pieces can leave ground after the last source piece, so the order
        // starts again. Eight pieces of 100 with an overlap of 10 end at 730 of 800, and a ninth
        // fills 720 to 800.
        const auto source = order[plan.pieces.size() % order.size()];
        const auto reversed = drawFlip (options, random);
        const auto speed = drawSpeed (options, random);
        const auto start = std::max (0, end - plan.overlap);
        const auto length = (int) std::min<double> (plan.pieceLength / speed, range.getLength() - start);

        plan.pieces.push_back (
            { source * plan.pieceLength, Range::withStartAndLength (start, length), reversed, speed });
    }

    return plan;
}

std::vector<Segment> ScramblePlan::getSegments() const
{
    std::vector<Segment> segments;

    for (const auto& piece : pieces)
    {
        const auto speed = piece.speed > 1.0   ? Segment::Speed::fast
                           : piece.speed < 1.0 ? Segment::Speed::slow
                                               : Segment::Speed::normal;
        // The overlap counts for the later piece, so that the lengths add up to the range: in the
        // case of 800 samples above, eight times 90 and then 80.
        const auto length = piece.place.getLength() - (&piece == &pieces.back() ? 0 : overlap);
        segments.push_back ({ .lengthSamples = length, .reversed = piece.reversed, .speed = speed });
    }

    return segments;
}

void ScramblePlan::applyTo (TapeBuffer& tape) const
{
    // The pieces overwrite the range they are taken from, so they read from this copy. It ends at
    // the written extent, and lay takes anything beyond it as silence.
    std::vector<float> source ((size_t) splicing::writtenPartOf (tape, range).getLength());
    tape.read (range.getStart(), source);

    if (! source.empty())
        for (const auto& piece : pieces)
            lay (tape, piece, source);
}

void ScramblePlan::lay (TapeBuffer& tape, const Piece& piece, std::span<const float> source) const
{
    const auto start = range.getStart() + piece.place.getStart();
    const auto crossfade = &piece == &pieces.front() ? 0 : overlap;

    const auto fill = [&] (Range part, std::span<float> buffer)
    {
        tape.read (start + part.getStart(), buffer);

        for (auto step = part.getStart(); auto& sample : buffer)
        {
            // Speed only changes the stride, without interpolation: 2 skips every other sample and
            // 0.5 plays each twice. Reversed at speed 2 with a pieceLength of 100, step 10 reads
            // sample 99 - 20 = 79 of the piece.
            const auto along = std::min ((int) (step * piece.speed), pieceLength - 1);
            const auto index = (size_t) (piece.sourceStart + (piece.reversed ? pieceLength - 1 - along : along));
            const auto incoming = index < source.size() ? source[index] : 0.0f;
            // Sine and cosine keep the summed power level. The + 1 leaves out both ends: a
            // crossfade of 3 uses 22.5, 45 and 67.5 degrees.
            const auto angle = (float) (step + 1) / (float) (crossfade + 1) * juce::MathConstants<float>::halfPi;

            sample = step++ < crossfade ? std::sin (angle) * incoming + std::cos (angle) * sample : incoming;
        }

        splicing::put (tape, start + part.getStart(), buffer);
    };

    splicing::inChunks ({ 0, piece.place.getLength() }, fill);
}
} // namespace corvan
