#pragma once

#include "instruments/rhythm/Drums.h"

#include <string_view>

namespace corvan
{
inline constexpr int numRhythmSteps = 16;
inline constexpr int numFactoryPatterns = 15;

/** The pattern number that stands for the user's own steps. */
inline constexpr int customPattern = numFactoryPatterns;

struct RhythmPattern
{
    std::array<std::string_view, numDrums> getRows() const noexcept
    {
        return { kick, snare, clap, rim, closedHat, openHat, claves, cowbell, highTom, lowTom };
    }

    const char* name;

    /** A row of sixteenth notes for each voice, with "x" for a stroke. An empty row is silent. */
    std::string_view kick, snare, clap, rim, closedHat, openHat, claves, cowbell, highTom, lowTom;
};

extern const std::array<RhythmPattern, numFactoryPatterns> factoryPatterns;
} // namespace corvan
