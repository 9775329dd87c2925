/*
 * Edits one tape in place: it writes samples, opens and closes gaps, reverses, rotates and fades.
 * Longer work runs through a buffer of at most 65536 samples, and finished samples go back through
 * one function that turns a silent block into blank tape. The written extent ties these steps
 * together: it tells them where blank tape begins, so an edit must leave it beyond the last audio.
 */
#include "engine/edit/Splicing.h"

namespace corvan::splicing
{
namespace
{
constexpr int chunkLength = 1 << 16;

/** Writing silence lowers a tape's extent. An edit in place leaves it at least where it was. */
class ScopedExtentKeeper
{
public:
    explicit ScopedExtentKeeper (TapeBuffer& tapeToWatch) : tape (tapeToWatch), extent (tape.getWrittenExtent()) {}
    ~ScopedExtentKeeper() { tape.setWrittenExtent (std::max (extent, tape.getWrittenExtent())); }

private:
    TapeBuffer& tape;
    const int extent;
};

/** The two places may overlap. */
void copyWithin (TapeBuffer& tape, Range from, int to)
{
    const auto distance = to - from.getStart();

    // Parts arrive from the front, so a move up mirrors them. Moving 0 to 100000 up by 10 first
    // copies 34464 to 100000, then 0 to 34464.
    const auto copy = [&] (Range part, std::span<float> buffer)
    {
        // Moving up starts from the far end, which would otherwise be written over before it is read.
        const auto start = distance > 0 ? from.getEnd() - (part.getEnd() - from.getStart()) : part.getStart();
        tape.read (start, buffer);
        put (tape, start + distance, buffer);
    };

    if (distance != 0)
        inChunks (from, copy);
}
} // namespace

int sampleAt (double seconds, double sampleRate, int length) noexcept
{
    // A time worked out from a splice must not fall a rounding error short of it.
    const auto samples = seconds * sampleRate + 1.0e-3;
    // Limited while still a double, as a huge time would not fit an int. With the allowance,
    // 4799.9999 samples give 4800; a negative time gives 0.
    return samples > 0.0 ? (int) std::min<double> (samples, length) : 0;
}

void inChunks (Range range, const std::function<void (Range, std::span<float>)>& action)
{
    // One buffer serves all parts and keeps the last part's samples, so the action has to fill it
    // before using it. An empty range makes no calls.
    std::vector<float> buffer ((size_t) std::min (chunkLength, range.getLength()));

    for (auto start = range.getStart(); start < range.getEnd(); start += chunkLength)
    {
        const auto length = std::min (chunkLength, range.getEnd() - start);
        action (Range::withStartAndLength (start, length), std::span (buffer).first ((size_t) length));
    }
}

Range writtenPartOf (const TapeBuffer& tape, Range range)
{
    // For 100 to 200, an extent of 150 gives 100 to 150, one of 50 gives an empty range at 100,
    // and one of 300 the whole range.
    return range.withEnd (range.clipValue (tape.getWrittenExtent()));
}

void put (TapeBuffer& tape, int start, std::span<const float> samples)
{
    const ScopedExtentKeeper keeper (tape);

    if (std::ranges::any_of (samples, [] (float sample) { return sample != 0.0f; }))
        tape.write (start, samples);
    else
        tape.clear (Range::withStartAndLength (start, (int) samples.size()));
}

void replaceWithGap (TapeBuffer& tape, Range range, int gapLength)
{
    const auto gap = range.withLength (gapLength);
    // A longer gap pushes the end of the tape off: on 1000 samples, a gap of 300 in place of 100
    // to 200 leaves room for only 600 of the 800 that follow.
    const auto fitting = std::min (tape.getLength() - range.getEnd(), tape.getLength() - gap.getEnd());
    const auto rest = writtenPartOf (tape, Range::withStartAndLength (range.getEnd(), fitting));
    // Worked out before the copying, which can change the extent. Taking out 100 to 200 from a
    // tape written up to 500 gives 100 + 300 = 400, while a cut in blank tape changes nothing.
    const auto extent = gap.isEmpty() && tape.getWrittenExtent() <= range.getStart() ? tape.getWrittenExtent()
                                                                                     : gap.getEnd() + rest.getLength();

    // The copy comes before the clearing, as the gap may cover the place the rest is read from.
    // The extent comes last, because put never lowers it.
    copyWithin (tape, rest, gap.getEnd());
    tape.clear (gap);
    tape.setWrittenExtent (extent);
}

void reverse (TapeBuffer& tape, Range range)
{
    std::vector<float> mirrored;

    const auto exchange = [&] (Range part, std::span<float> buffer)
    {
        // Mirrors the part within the range: in 0 to 100, the part 0 to 10 changes places with 90
        // to 100.
        const auto opposite = range.getEnd() - (part.getEnd() - range.getStart());
        mirrored.resize (buffer.size());
        tape.read (part.getStart(), buffer);
        tape.read (opposite, mirrored);
        std::ranges::reverse (buffer);
        std::ranges::reverse (mirrored);
        put (tape, part.getStart(), mirrored);
        put (tape, opposite, buffer);
    };

    // Half the range is enough, since each exchange settles both sides; an odd middle sample stays
    // put. Where the first half is past the written extent, its mirror image is blank too.
    inChunks (writtenPartOf (tape, range.withLength (range.getLength() / 2)), exchange);
}

void rotate (TapeBuffer& tape, Range range, int middle)
{
    // Three reversals exchange the sides without a second copy: AB|CDE becomes BA|EDC, and the
    // whole reversed is CDE|AB.
    reverse (tape, range.withEnd (middle));
    reverse (tape, range.withStart (middle));
    reverse (tape, range);
}

void fadeJoint (TapeBuffer& tape, int joint, int fadeLength)
{
    const auto fade = [&] (Range part, std::span<float> buffer)
    {
        tape.read (part.getStart(), buffer);

        for (auto place = part.getStart(); auto& sample : buffer)
        {
            // The step starts again at the joint. A fadeLength of 4 gives gains of 1, 0.92, 0.71
            // and 0.38 before it and 0, 0.08, 0.29 and 0.62 after it. A fadeLength of 0 makes the
            // range empty, so nothing is divided by it.
            const auto step = place < joint ? place - joint + fadeLength : place - joint;
            const auto gain = std::cos ((float) step / (float) fadeLength * juce::MathConstants<float>::halfPi);
            sample *= place++ < joint ? gain : 1.0f - gain;
        }

        put (tape, part.getStart(), buffer);
    };

    inChunks (writtenPartOf (tape, { joint - fadeLength, joint + fadeLength }), fade);
}
} // namespace corvan::splicing
