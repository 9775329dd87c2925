#pragma once

#include "engine/loop/LoopCapstan.h"
#include "engine/loop/LoopTape.h"
#include "engine/tape/TapeModel.h"

namespace corvan
{
/** An extra play head behind the record head. It hears both sides as one, and feels the defects of the left. */
class LoopTapHead
{
public:
    void prepare (double sampleRate) noexcept;

    /** Call before each block. */
    void beginBlock (const LoopTap&, bool mono, int loopLength) noexcept;

    bool isAudible() const noexcept { return audible; }

    /** Adds one sample to the left and right sum. */
    void addTo (std::array<float, 2>& sums, const LoopTapes&, const TapeModel& left, double recordPosition,
                const LoopCapstan::Motion&) noexcept;

private:
    static constexpr int noCell = -1;

    void setEq (std::array<float, 3> gainsDb) noexcept;
    void probeDefects (const TapeModel&, double position, double speed) noexcept;

    double sampleRate = 0.0, gapFrames = 0.0;
    int length = 0;
    bool audible = false, hearsBothSides = true;
    std::array<float, 2> sideGains {};

    /** Low, mid and high. */
    std::array<Biquad, 3> eq;
    std::array<float, 3> eqDb {};

    DefectCell cell;
    int cellIndex = noCell;
    bool cellIsClean = true;
    float dropoutGain = 1.0f;
    double driftFrames = 0.0;
};
} // namespace corvan
