/*
 * Puts recorded samples onto the tape, either spread over neighbouring samples with an erase pass
 * running ahead, or written into a single one. Every store adds to one changed range and may push
 * out the written extent, which bounds the next erase. The tape hears of the change once, from the
 * destructor.
 */
#include "engine/tape/RecordHead.h"

namespace corvan
{
namespace
{
constexpr float closedGate = 0.0001f;
}

RecordHead::RecordHead (TapeBuffer& tapeToWrite, bool writeElastically, bool keepWhatIsThere) noexcept
    : tape (tapeToWrite),
      samples (tape.getSamples()),
      elastic (writeElastically),
      soundOnSound (keepWhatIsThere),
      extent (tape.getWrittenExtent())
{
}

RecordHead::~RecordHead()
{
    tape.markWritten (changed);
}

void RecordHead::write (const ElasticWrite& place, float sample, float gate) noexcept
{
    if (gate <= closedGate)
        return;

    if (elastic)
    {
        if (! soundOnSound)
            eraseAhead (place, 1.0f - gate);

        spread (place, gate * sample);
    }
    else if (juce::isPositiveAndBelow (place.index, samples.size()))
    {
        auto& target = samples[(std::size_t) place.index];
        // With a gate of 0.25 the target ends as a quarter new and three quarters old. Sound on
        // sound keeps the old sample whole.
        TapeBuffer::store (target, gate * sample + target * (soundOnSound ? 1.0f : 1.0f - gate));
        touch ({ place.index, place.index + 1 });
    }
}

void RecordHead::eraseAhead (const ElasticWrite& place, float keep) noexcept
{
    constexpr auto nearest = ElasticWrite::nearestErased, furthest = ElasticWrite::furthestErased;
    // Ranges exclude their end, hence the odd ones. If the distances were 2 and 5, this would
    // cover 2 to 5 forwards and -5 to -2 backwards.
    const auto ahead = place.forwards ? Range (nearest, furthest + 1) : Range (-furthest, 1 - nearest);
    const auto window = (ahead + place.index).getIntersectionWith ({ 0, extent });
    auto start = window.getStart(), end = window.getEnd();

    if (silenced.contains (start))
        start = silenced.getEnd();
    else if (silenced.contains (end - 1))
        end = silenced.getStart();

    for (auto i = start; i < end; ++i)
        TapeBuffer::store (samples[(std::size_t) i], keep > 0.0f ? samples[(std::size_t) i] * keep : 0.0f);

    // After a partial erase the window still holds sound, so the next pass has to scale all of it
    // again.
    silenced = keep > 0.0f ? Range() : window;
    touch (window);
}

void RecordHead::spread (const ElasticWrite& place, float sample) noexcept
{
    const auto first = place.index - ElasticWrite::reach;
    const auto whole = Range::withStartAndLength (first, (int) place.weights.size());
    const auto range = whole.getIntersectionWith ({ 0, (int) samples.size() });
    auto* const data = samples.data();

    const auto add = [&] (int tap)
    { TapeBuffer::store (data[first + tap], data[first + tap] + sample * place.weights[(std::size_t) tap]); };

    // Away from the ends of the tape the count is fixed, and the loop can be unrolled.
    if (range == whole)
        for (int tap = 0; tap < (int) place.weights.size(); ++tap)
            add (tap);
    else
        for (auto i = range.getStart(); i < range.getEnd(); ++i)
            add (i - first);

    touch (range);
}

void RecordHead::touch (Range range) noexcept
{
    if (range.isEmpty())
        return;

    // An empty range starts at 0, so joining it would stretch the change back to the start of the
    // tape.
    changed = changed.isEmpty() ? range : changed.getUnionWith (range);
    extent = std::max (extent, range.getEnd());
}
} // namespace corvan
