#pragma once

#include "engine/tape/TapeBuffer.h"

namespace corvan
{
/** The ticks between the beats of the click, by the number that reels store. */
enum class ClickSubdivision
{
    none = 0,
    eighths = 1,
    sixteenths = 2
};

struct ClickPattern
{
    double tempoBpm = 120.0;
    int meterNumerator = 4, meterDenominator = 4;
    ClickSubdivision subdivision = ClickSubdivision::none;

    /** The place on the tape where a bar begins. */
    double zeroOffsetSeconds = 0.0;

    /** Onto blank tape, from end to end. The tape between the clicks is not touched, and so costs no memory. */
    void printOnto (TapeBuffer&, double sampleRate) const;
};
} // namespace corvan
