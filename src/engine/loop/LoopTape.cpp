/*
 * Stores one side of a loop as samples, along with a peak for each stretch of 128 frames. The
 * rendering thread changes samples through scale() and add() and must then call refreshPeaks(),
 * since neither touches the peaks. Readers on other threads use copyTo() and peakBetween(), and
 * tell from the revision whether to look again. clear() relies on the peaks as well, to find what
 * has to be wiped.
 */
#include "engine/loop/LoopTape.h"

#include "engine/tape/TapeBuffer.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
namespace
{
/** Shared by all tapes, so that a new tape never takes up the revision of one it replaces. */
std::atomic<std::uint64_t> lastRevision { 0 };

float limited (float sample) noexcept
{
    return std::min (std::max (sample, -LoopTape::largestSample), LoopTape::largestSample);
}
} // namespace

LoopTape::LoopTape (int capacityFrames, std::span<const float> material)
    : samples ((size_t) capacityFrames),
      peaks ((size_t) (capacityFrames + framesPerPeak - 1) / framesPerPeak)
{
    // Material beyond the capacity is cut off. recordedLength is not set here, so getRecorded()
    // stays empty until the owner sets it.
    const auto count = std::min (material.size(), samples.size());

    for (size_t index = 0; index < count; ++index)
        samples[index] = std::isfinite (material[index]) ? limited (material[index]) : 0.0f;

    measure (0, (int) count);
}

void LoopTape::copyTo (std::span<float> destination) const noexcept
{
    for (int index = 0; index < (int) destination.size(); ++index)
        destination[(size_t) index] = index < capacity() ? load (index) : 0.0f;
}

float LoopTape::peakBetween (int start, int end) const noexcept
{
    end = std::min (end, capacity());
    auto peak = 0.0f;

    for (auto index = std::max (start, 0); index < end;)
    {
        // From 100 to 400, frames 100 to 127 and 384 to 399 are read one by one, and the two
        // stretches between them come from their peaks. An empty range gives 0.
        const auto isWhole = index % framesPerPeak == 0 && index + framesPerPeak <= end;
        peak = std::max (peak, isWhole ? peaks[(size_t) (index / framesPerPeak)].get() : std::abs (load (index)));
        index += isWhole ? framesPerPeak : 1;
    }

    return peak;
}

std::uint64_t LoopTape::getRevision() const noexcept
{
    const auto seen = revision.get();
    // Pairs with the fence in markChanged(): whoever sees a revision also sees the peaks stored
    // before it. So read the revision first, then the peaks.
    std::atomic_thread_fence (std::memory_order_acquire);
    return seen;
}

void LoopTape::markChanged() noexcept
{
    // The peaks are stored before the revision that tells of them.
    std::atomic_thread_fence (std::memory_order_release);
    revision = lastRevision.fetch_add (1, std::memory_order_relaxed) + 1;
}

template <typename Change>
void LoopTape::rewrite (int start, int count, int length, Change change) noexcept
{
    // Brings in a start that is up to a lap outside, then splits the stretch at the join. With a
    // length of 1000, a start of -10 becomes 990, and 20 frames go to 990 to 999 and 0 to 9. The
    // join is crossed once at most, so `count` should not exceed the length.
    start += start < 0 ? length : start >= length ? -length : 0;

    auto* const data = samples.data();
    const auto beforeJoin = std::min (count, length - start);

    for (int step = 0; step < beforeJoin; ++step)
        TapeBuffer::store (data[start + step], change (data[start + step], step));

    for (int step = beforeJoin; step < count; ++step)
        TapeBuffer::store (data[step - beforeJoin], change (data[step - beforeJoin], step));
}

void LoopTape::scale (int start, int count, int length, float factor) noexcept
{
    // A factor from 0 to 1 cannot push a sample past the limit, so that path goes without the
    // clamp.
    if (factor > 1.0f)
        rewrite (start, count, length, [factor] (float sample, int) { return limited (sample * factor); });
    else
        rewrite (start, count, length, [factor] (float sample, int) { return sample * factor; });
}

void LoopTape::add (int start, std::span<const float> shape, int length, float gain) noexcept
{
    const auto addShape = [shape, gain] (float sample, int step) { return sample + shape[(size_t) step] * gain; };
    rewrite (start, (int) shape.size(), length, addShape);
}

void LoopTape::refreshPeaks (int start, int end, int length) noexcept
{
    const auto first = juce::negativeAwareModulo (start, length);
    // Never more than one lap. A stretch from -10 to 20 on 1000 frames becomes 990 to 1020,
    // measured as 990 to 1000 and 0 to 20. Without a wrap the second range is empty.
    const auto last = first + std::min (end - start, length);

    measure (first, std::min (last, length));
    measure (0, last - length);
}

void LoopTape::clear() noexcept
{
    for (int start = 0; start < capacity(); start += framesPerPeak)
    {
        auto& peak = peaks[(size_t) (start / framesPerPeak)];

        // A stretch with a peak of 0 is taken as blank and skipped, so a change whose peaks were
        // not refreshed could survive here.
        if (peak != 0.0f)
            rewrite (start, std::min (framesPerPeak, capacity() - start), capacity(), [] (float, int) { return 0.0f; });

        peak = 0.0f;
    }

    recordedLength = 0;
    markChanged();
}

float LoopTape::load (int index) const noexcept
{
    // std::atomic_ref needs a reference that is not const, though this only reads.
    return std::atomic_ref (const_cast<float&> (samples[(size_t) index])).load (std::memory_order_relaxed);
}

void LoopTape::measure (int start, int end) noexcept
{
    // Starts at the beginning of the stretch that holds `start`, since a peak can only be measured
    // whole: 200 goes back to 128.
    for (auto first = start - start % framesPerPeak; first < end; first += framesPerPeak)
    {
        const auto count = std::min (framesPerPeak, capacity() - first);
        const auto range = juce::FloatVectorOperations::findMinAndMax (samples.data() + first, count);
        peaks[(size_t) (first / framesPerPeak)] = std::max (range.getEnd(), -range.getStart());
    }

    markChanged();
}
} // namespace corvan
