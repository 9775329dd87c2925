#pragma once

#include <functional>

namespace corvan
{
/** What every bench face of the program shares. Message thread; kept while the program runs and never saved. */
struct BenchFaceSettings
{
    /** The grid that a LOOP REC capture closes on, in beats; 0 leaves its length free. */
    double quantBeats = 4.0;

    bool countIn = true;
    int countInBars = 1;

    /** Also counts in when the tape already rolls. */
    bool countInOverLoop = false;

    bool autoStop = false;

    /** The one set that the program's benches use. */
    static BenchFaceSettings& shared();
};

/** Milliseconds on a steady counter. Tests pass one that they move themselves. */
using MillisecondClock = std::function<double()>;

MillisecondClock systemMilliseconds();
} // namespace corvan
