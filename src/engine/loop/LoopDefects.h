#pragma once

#include "engine/tape/TapeModel.h"

namespace corvan
{
/** The tape electronics of a bench's left and right side. */
using LoopTapeChannels = std::array<TapeModel, 2>;

/** Keeps the defect maps of a loop's two sides: age, wear, brush strokes and the splice at the join.

    Any thread, unless stated. Times are seconds from the start of the loop.
*/
class LoopDefects
{
public:
    explicit LoopDefects (LoopTapeChannels& channels) : maps { &channels[0].defects, &channels[1].defects } {}

    const DefectMap& getMap (int side) const noexcept { return *maps[(std::size_t) side]; }

    /** What AUTO AGE has done so far, from 0 to 1. */
    Relaxed<float> wear;

    void stampDefect (const Defect&) noexcept;
    void eraseDefects (double seconds, double radiusSeconds) noexcept;
    void clear() noexcept;

    /** Both declare the result right for the age, so that the next block does not generate over it. */
    void shiftEarlier (double seconds, float age) noexcept;
    void copyFrom (const LoopDefects&, float age) noexcept;

    /** Moves the splice to just before the end of a loop of this length. */
    void placeSeam (double loopSeconds) noexcept;
    void removeSeam() noexcept;

    /** Rendering thread. MONO leaves the right side as it is. */
    void followAge (float age, bool mono) noexcept;
    void wearOn (double elapsedSeconds, float autoAge, double loopSeconds, bool mono) noexcept;

private:
    static constexpr int noSeam = -1;

    void fillAround (int cell, int radiusCells, float value) noexcept;

    std::span<DefectMap* const> sides (bool mono) const noexcept { return std::span (maps).first (mono ? 1 : 2); }

    const std::array<DefectMap*, 2> maps;
    Relaxed<int> seamCell { noSeam };
    double secondsTowardsWear = 0.0;
    Random48 random;
};
} // namespace corvan
