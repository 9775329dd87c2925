#pragma once

#include "engine/tape/BandBank.h"
#include "engine/tape/Random48.h"
#include "engine/tape/TapeView.h"

namespace corvan
{
/** Reads a tape through its defects, which pull the head off its place and take bands away. */
class PlayHead
{
public:
    explicit PlayHead (Random48::Seed seed = Random48::systemSeed()) : random (seed) {}

    void prepare (double sampleRate) noexcept;
    void setCalibration (Calibration) noexcept;

    /** Call before each block: the cell under the head is decoded only once, and may have been painted since. */
    void beginBlock() noexcept;

    /** One sample. `seconds` is the place on the defect map. */
    forcedinline float read (const DefectMap& defects, TapeView tape, double position, double seconds,
                             double speed) noexcept
    {
        moveToCell (defects, DefectMap::cellsUpTo (seconds));
        const auto sample = tape.interpolate (position + nextOffset (speed));
        wander = wandered (wander, random);
        return disturbed ? bands.processDamaged (sample, wander) : bands.process (sample);
    }

    /** The steps of read(), for a run of samples in one cell: move there, take each sample from the tape at its
        offset, and then filter them all.
    */
    void moveToCell (const DefectMap& defects, std::int64_t index) noexcept
    {
        if (index != cellIndex)
            enterCell (defects, index);
    }

    double nextOffset (double speed) noexcept
    {
        ++samplesRead;
        return disturbed ? nextDisturbedOffset (speed) : 0.0;
    }

    void filter (std::span<float> samples) noexcept;

    /** Whether the head reads clean tape, where a read changes nothing but the walk of the wander. */
    bool isDisturbed() const noexcept { return disturbed; }

    /** For a head over clean tape that stands still: moves on as far as reading this many samples would. */
    void skip (std::size_t numSamples) noexcept;

    /** skip() for several heads at once: the walks of different heads do not wait for each other. */
    static void skipSideBySide (std::span<PlayHead* const>, std::size_t numSamples) noexcept;

    /** read() without the filters, for a head whose reads and writes take turns. The walk of each sample is kept
        for filterRun(), which takes a run of them in one cell: when moving to another cell, filter the run first.
    */
    bool isInCell (std::int64_t index) const noexcept { return index == cellIndex; }

    forcedinline float readUnfiltered (TapeView tape, double position, double speed, float& walk) noexcept
    {
        const auto sample = tape.interpolate (position + nextOffset (speed));
        walk = wander = wandered (wander, random);
        return sample;
    }

    void filterRun (std::span<float> samples, const float* walks) noexcept;

    /** How far the flutter, crinkle or drag of a cell would pull a head just now, in samples. */
    double pullOf (const DefectCell&, double speed) const noexcept;

    /** The drag of the cell read last, which the reel motor feels as tension. */
    float getDragAmount() const noexcept { return cell.drag; }

    /** A slow random walk near 0. */
    float getWander() const noexcept { return wander; }

private:
    static constexpr std::int64_t noCell = std::numeric_limits<std::int64_t>::min();

    void enterCell (const DefectMap&, std::int64_t index) noexcept;

    template <std::size_t... lane>
    static void skipLanes (std::span<PlayHead* const>, std::size_t numSamples, std::index_sequence<lane...>) noexcept;
    double nextDisturbedOffset (double speed) noexcept;

    static float wandered (float from, Random48& steps) noexcept
    {
        return (from + steps.nextBipolar() * 0.001f) * 0.999f;
    }

    BandBank bands;
    Random48 random;
    float wander = 0.0f;

    DefectCell cell;
    std::int64_t cellIndex = noCell;

    /** False on clean tape once the last defect has faded, where a read is much cheaper. */
    bool disturbed = false;

    double spliceOffset = 0.0, wearDelay = 0.0;
    std::int64_t samplesRead = 0;
    double sampleRate = 0.0;
    Calibration calibration = Calibration::modern;
};
} // namespace corvan
