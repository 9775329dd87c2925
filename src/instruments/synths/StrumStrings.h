#pragma once

#include "instruments/dsp/Waves.h"

#include <array>
#include <span>

namespace corvan
{
/** A chord laid out across the strum plate like the strings of a harp, and the pick that crosses them. */
class StrumStrings
{
public:
    /** Lays the chord out over so many octaves around its lowest note, and puts the pick at `position`, 0 to 1. */
    void tune (std::span<const int> chord, int octaves, float position) noexcept;

    bool hasPickReached (float position) const noexcept { return pick == stringAt (position); }

    /** Moves the pick on by one string, whose note it returns. It must not have reached `position`. */
    int pluckTowards (float position) noexcept;

private:
    int stringAt (float position) const noexcept
    {
        return std::max (0, std::min (count - 1, (int) (position * (float) count)));
    }

    std::array<int, numMidiNotes> notes {};
    int count = 0, pick = 0;
};
} // namespace corvan
