#pragma once

#include "engine/tape/TapeView.h"
#include "platform/ZeroedMemory.h"
#include "support/Relaxed.h"

#include <juce_core/juce_core.h>

#include <mutex>
#include <vector>

namespace corvan
{
/** The samples of one track, for the whole length of the reel. Blank tape costs no memory.

    There is one writer at a time: the audio thread, or whoever holds a ScopedTapeAccess. Savers and views read
    beside it through read(). Everything from the written extent on is silent, and writers keep it so.
*/
class TapeBuffer
{
public:
    /** Counts the changes. Whoever keeps a copy of the audio, or a picture of it, notes this before reading. */
    using Revision = std::uint64_t;

    using Range = juce::Range<int>;

    int getLength() const noexcept { return length; }

    /** Just past the last sample written; 0 on blank tape. */
    int getWrittenExtent() const noexcept { return writtenExtent; }

    Revision getRevision() const noexcept { return revision.load (std::memory_order_acquire); }

    /** Whether the main copy of the reel lacks something that is on this tape. */
    bool isDirty() const noexcept { return getRevision() != savedRevision; }
    void markSaved (Revision saved) noexcept { savedRevision = saved; }

    /** Any thread but the audio thread, even while the tape records. What lies off the tape reads as silence. */
    void read (int start, std::span<float> destination) const;

    /** Any thread but the audio thread. Covers all that has changed since, and perhaps a little more. */
    Range changedSince (Revision) const;

    /** Any thread but the audio thread. Gets the memory ready, so that recording there will not have to wait. */
    void prefault (Range) const;

    /** Replaces the tape with a blank one, which is not dirty. False, and no change, when there is no memory. */
    [[nodiscard]] bool allocate (int lengthSamples);

    /** Exchanges audio, lengths and extents. Both tapes count as changed throughout. */
    void swapWith (TapeBuffer&);

    /** Skips what falls off the tape, and raises the extent. Safe beside a reader. */
    void write (int start, std::span<const float> source) noexcept;

    /** These hand the memory back. The extent falls when the range reaches it. */
    void clear();
    void clear (Range);

    /** For the writer to work in place, on the message thread or through store(). Report it with markWritten(). */
    std::span<float> getSamples() noexcept { return { memory.as<float>(), (std::size_t) getLength() }; }

    /** For the writer, or for the message thread while nothing records. */
    TapeView getView() const noexcept { return { { memory.as<float>(), (std::size_t) getLength() }, writtenExtent }; }

    /** Sets one of getSamples() while another thread may be reading. */
    static void store (float& sample, float value) noexcept
    {
        std::atomic_ref (sample).store (value, std::memory_order_relaxed);
    }

    /** Counts a change. markWritten() also raises the extent to the end of the range. */
    void markChanged (Range) noexcept;
    void markWritten (Range) noexcept;

    /** Lowering it clears the tape from there on. */
    void setWrittenExtent (int);

private:
    static constexpr int samplesPerRegion = 1 << 15;

    Range onTape (Range range) const noexcept { return range.getIntersectionWith ({ 0, getLength() }); }

    /** Keeps the memory in place under a reader. The audio thread never takes it. */
    mutable std::mutex storageLock;

    ZeroedMemory memory;
    Relaxed<int> length, writtenExtent;

    std::atomic<Revision> revision { 0 };
    Relaxed<Revision> savedRevision;

    /** The revision at which each stretch of the tape last changed. */
    std::vector<Relaxed<Revision>> regionRevisions;
};
} // namespace corvan
