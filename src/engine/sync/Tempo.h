#pragma once

#include "support/Relaxed.h"

#include <algorithm>

namespace corvan
{
/** The project's tempo and metre. Any thread reads them. */
struct Tempo
{
    Relaxed<double> projectTempo { 120.0 };
    Relaxed<int> meterNumerator { 4 }, meterDenominator { 4 };

    /** The length of a quarter note. */
    double beatSeconds() const noexcept
    {
        const double bpm = projectTempo;
        return 60.0 / (bpm > 20.0 ? bpm : 120.0);
    }

    int beatsPerBar() const noexcept { return orFour (meterNumerator); }

    double barSeconds() const noexcept
    {
        return std::max (0.001, beatSeconds() * beatsPerBar() * 4.0 / orFour (meterDenominator));
    }

private:
    static int orFour (int part) noexcept { return part >= 1 ? part : 4; }
};
} // namespace corvan
