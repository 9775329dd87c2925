#pragma once

#include "engine/tape/ElasticWrite.h"
#include "engine/tape/TapeBuffer.h"

namespace corvan
{
/** Erases and writes a tape for a stretch of samples, and reports the change when it goes out of scope. */
class RecordHead
{
public:
    RecordHead (TapeBuffer&, bool elastic, bool soundOnSound) noexcept;
    ~RecordHead();

    /** `gate` fades from what was on the tape, at 0, to the new sample, at 1. What falls off the tape is skipped. */
    void write (const ElasticWrite& place, float sample, float gate) noexcept;

    /** Includes what has just been written. */
    TapeView getView() const noexcept { return { samples, extent }; }

private:
    using Range = TapeBuffer::Range;

    void eraseAhead (const ElasticWrite&, float keep) noexcept;
    void spread (const ElasticWrite&, float sample) noexcept;
    void touch (Range) noexcept;

    TapeBuffer& tape;
    const std::span<float> samples;
    const bool elastic, soundOnSound;

    int extent;
    Range changed;

    /** What the last pass of the erase head left silent, and the next need not erase again. */
    Range silenced;

    JUCE_DECLARE_NON_COPYABLE (RecordHead)
};
} // namespace corvan
