/*
 * Holds the samples of a track together with a record of which regions changed at which revision.
 * A writer stores its samples first and then marks the range, which raises the extent, stamps the
 * regions and publishes the new revision last. The mutex keeps readers apart from swapping and
 * clearing but not from write(), which is why samples are loaded and stored atomically.
 */
#include "engine/tape/TapeBuffer.h"

namespace corvan
{
namespace
{
std::size_t bytesIn (int numSamples) noexcept
{
    return (std::size_t) numSamples * sizeof (float);
}

/** The part of `count` samples from `start` on that lies between 0 and `limit`. */
TapeBuffer::Range cutTo (int limit, int start, std::size_t count) noexcept
{
    // The sum is taken in 64 bits, as a start near the top of int plus the count could overflow.
    // With a limit of 100, 30 samples from -10 on give 0 to 20, and a start at 120 gives an empty
    // range.
    const auto end = std::clamp<std::int64_t> (start + (std::int64_t) count, 0, limit);
    return { std::clamp (start, 0, limit), (int) end };
}
} // namespace

void TapeBuffer::read (int start, std::span<float> destination) const
{
    std::ranges::fill (destination, 0.0f);

    const std::scoped_lock lock (storageLock);
    const auto range = cutTo (writtenExtent, start, destination.size());
    auto* samples = memory.as<float>();

    for (auto i = range.getStart(); i < range.getEnd(); ++i)
        destination[(std::size_t) (i - start)] = std::atomic_ref (samples[i]).load (std::memory_order_relaxed);
}

TapeBuffer::Range TapeBuffer::changedSince (Revision seen) const
{
    const std::scoped_lock lock (storageLock);
    Range changed;

    for (int region = 0; region < std::ssize (regionRevisions); ++region)
    {
        if (regionRevisions[(std::size_t) region] > seen)
        {
            // Whole regions are reported: a change at sample 40000 gives 32768 to 65536. The union
            // also takes in unchanged regions between two changed ones.
            const auto range = cutTo (length, region * samplesPerRegion, samplesPerRegion);
            changed = changed.isEmpty() ? range : changed.getUnionWith (range);
        }
    }

    return changed;
}

void TapeBuffer::prefault (Range range) const
{
    const std::scoped_lock lock (storageLock);
    range = onTape (range);
    memory.prefault (bytesIn (range.getStart()), bytesIn (range.getLength()));
}

bool TapeBuffer::allocate (int lengthSamples)
{
    // Built aside, so a failure leaves this tape untouched, and the old memory goes with `blank`
    // after the lock has been released.
    TapeBuffer blank;
    blank.memory = ZeroedMemory (bytesIn (lengthSamples));

    if (blank.memory.size() != bytesIn (lengthSamples))
        return false;

    blank.length = lengthSamples;
    blank.regionRevisions.resize ((std::size_t) (lengthSamples / samplesPerRegion + 1));
    swapWith (blank);
    // The swap has just counted a change, which would make the blank tape dirty.
    markSaved (getRevision());
    return true;
}

void TapeBuffer::swapWith (TapeBuffer& other)
{
    // Going on would lock the same mutex twice.
    if (&other == this)
        return;

    const std::scoped_lock lock (storageLock, other.storageLock);
    std::swap (memory, other.memory);
    std::swap (length, other.length);
    std::swap (writtenExtent, other.writtenExtent);
    std::swap (regionRevisions, other.regionRevisions);

    // The revision counters stay with their tapes, so the stamps that came over belong to the
    // other count. Stamping the full length anew makes them comparable again.
    for (auto* tape : { this, &other })
        tape->markChanged ({ 0, tape->getLength() });
}

void TapeBuffer::write (int start, std::span<const float> source) noexcept
{
    const auto range = cutTo (length, start, source.size());
    const auto samples = getSamples();

    for (auto i = range.getStart(); i < range.getEnd(); ++i)
        store (samples[(std::size_t) i], source[(std::size_t) (i - start)]);

    markWritten (range);
}

void TapeBuffer::clear()
{
    clear ({ 0, getLength() });
}

void TapeBuffer::clear (Range range)
{
    const std::scoped_lock lock (storageLock);
    range = onTape (range);

    if (range.isEmpty())
        return;

    memory.clear (bytesIn (range.getStart()), bytesIn (range.getLength()));

    // With an extent of 100, clearing 50 to 150 lowers it to 50, clearing 20 to 60 leaves it, and
    // clearing 200 to 300 leaves it too, thanks to the minimum.
    if (range.getEnd() >= writtenExtent)
        writtenExtent = std::min (range.getStart(), getWrittenExtent());

    markChanged (range);
}

void TapeBuffer::markChanged (Range range) noexcept
{
    // Reading and storing separately is enough with one writer at a time; two at once could
    // publish the same number.
    const auto next = getRevision() + 1;
    range = onTape (range);

    if (! range.isEmpty())
        for (auto i = range.getStart() / samplesPerRegion; i <= (range.getEnd() - 1) / samplesPerRegion; ++i)
            regionRevisions[(std::size_t) i] = next;

    revision.store (next, std::memory_order_release);
}

void TapeBuffer::markWritten (Range range) noexcept
{
    range = onTape (range);

    if (range.isEmpty())
        return;

    writtenExtent = std::max (range.getEnd(), getWrittenExtent());
    markChanged (range);
}

void TapeBuffer::setWrittenExtent (int extent)
{
    // Raising the extent declares the samples in between written, with whatever they hold now. An
    // equal extent changes nothing, not even the revision.
    if (extent < writtenExtent)
        clear ({ extent, getLength() });
    else
        markWritten ({ getWrittenExtent(), extent });
}
} // namespace corvan
