#pragma once

#include "engine/tape/TapeBuffer.h"

/** What a razor and splicing tape can do to one track. The caller holds a ScopedTapeAccess.

    The work goes through a small buffer, and silence is handed back as blank tape, so none of it costs memory.
*/
namespace corvan::splicing
{
using Range = TapeBuffer::Range;

/** The sample that a time falls in, held between 0 and `length`. */
int sampleAt (double seconds, double sampleRate, int length) noexcept;

/** Calls `action (part, buffer)` for one part of the range after another, with a buffer of the part's length. */
void inChunks (Range, const std::function<void (Range, std::span<float>)>& action);

/** The part of the range that may hold audio. */
Range writtenPartOf (const TapeBuffer&, Range);

void put (TapeBuffer&, int start, std::span<const float>);

/** Takes the range out and leaves so many blank samples in its place. The tape keeps its length. */
void replaceWithGap (TapeBuffer&, Range, int gapLength);

void reverse (TapeBuffer&, Range);

/** Exchanges what lies before `middle` in the range with what lies after it. */
void rotate (TapeBuffer&, Range, int middle);

/** Fades out before the joint and in after it, without an overlap. */
void fadeJoint (TapeBuffer&, int joint, int fadeLength);
} // namespace corvan::splicing
