#pragma once

#include "support/Relaxed.h"

#include <array>
#include <cstdint>
#include <vector>

namespace corvan
{
class Random48;

enum class DefectKind
{
    dropout = 1,
    splice = 2,
    flutter = 3,
    crinkle = 4,
    drag = 5
};

inline constexpr int numTapeBands = 8;

/** A flaw in one band of the tape, strongest in its middle. */
struct Defect
{
    double seconds = 0.0;
    int band = 0;
    DefectKind kind = DefectKind::dropout;
    float radiusSeconds = 0.0f;
    float strength = 0.0f;

    /** Draws a place, a band and a kind, in that order: nearly always a dropout, now and then a splice. */
    static Defect drawnFrom (Random48&) noexcept;
};

/** What one cell of a DefectMap does to playback. */
struct DefectCell
{
    /** Summed over the bands. */
    float dropout = 0.0f, flutter = 0.0f, crinkle = 0.0f, drag = 0.0f;
    bool spliced = false;

    /** How much of each band is lost, from 0 to 1. */
    std::array<float, numTapeBands> bandLoss {};

    bool operator== (const DefectCell&) const = default;
};

/** The flaws of 30 seconds of tape, which repeat along its whole length.

    Any thread, and nothing allocates. Playback may meet a defect half stamped, which its smoothing hides.
*/
class DefectMap
{
public:
    static constexpr int cellsPerSecond = 400;
    static constexpr int lengthSeconds = 30;
    static constexpr int numCells = cellsPerSecond * lengthSeconds;
    static constexpr float spliceValue = -1.0f;

    /** Counts on past the end of the map. */
    static std::int64_t cellsUpTo (double seconds) noexcept { return (std::int64_t) (seconds * cellsPerSecond); }

    static int wrap (std::int64_t cell) noexcept { return (int) ((cell % numCells + numCells) % numCells); }
    static int cellAt (double seconds) noexcept { return wrap (cellsUpTo (seconds)); }

    /** As reels store it: up to 1 a dropout, -1 a splice, and 10, 20 or 30 plus an amount of flutter, crinkle or drag. */
    float get (int cell, int band) const noexcept { return cells[(std::size_t) cell][(std::size_t) band]; }

    /** Takes any number: one that no brush could have left is limited, or dropped. */
    void set (int cell, int band, float value) noexcept;

    DefectCell decode (int cell) const noexcept;

    /** Counts the changes, for whoever keeps a picture of the map. */
    unsigned getRevision() const noexcept { return revision; }

    void stampDefect (const Defect&) noexcept;
    void clearDefects() noexcept;

    /** Closes the gap of a cut. Only the first 30 seconds of the tape have cells of their own to lose. */
    void removeDefectSpan (double startSeconds, double endSeconds) noexcept;

    /** Replaces everything, painted defects too, with those of a tape of this age: always the same ones. */
    void generateRandomDefects (float age) noexcept;

    /** Generates the defects again once the age has moved noticeably from the one they were made for. */
    void updateRandomDefects (float age) noexcept;

    /** Declares the present defects right for an age, so that a map just loaded is not generated over. */
    void assumeAge (float age) noexcept { generatedAge = age; }

private:
    using Cell = std::array<Relaxed<float>, numTapeBands>;

    std::vector<Cell> cells = std::vector<Cell> (numCells);
    Relaxed<float> generatedAge;
    Relaxed<unsigned> revision;
};
} // namespace corvan
