#pragma once

#include "engine/loop/LoopBenchState.h"
#include "engine/sync/Tempo.h"
#include "loopbench/BenchFaceSettings.h"

#include <optional>

namespace corvan
{
/** One choice of the QUANT menu, whose item ids count from 1. */
struct QuantChoice
{
    const char* text;
    double beats;
};

/** The QUANT grid, in beats of the project's tempo, to which LOOP REC rounds the length of a capture. Message thread.
*/
class LoopQuant
{
public:
    LoopQuant (LoopBenchState&, const Tempo&, BenchFaceSettings&);

    /** Hands the engine the grid in frames, at the tempo of now. */
    void updateGrid();

    juce::String getText() const;

    static std::array<QuantChoice, 10> choices (int beatsPerBar);

    /** A result of the QUANT menu. A grid is taken at once; a "Snap it to..." item gives its beats back. */
    std::optional<double> choose (int itemId);

private:
    LoopBenchState& state;
    const Tempo& tempo;
    BenchFaceSettings& settings;
};
} // namespace corvan
