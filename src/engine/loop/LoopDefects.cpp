/*
 * Edits the defect maps of a loop's two sides, which the tape channels own. Strokes, erasures,
 * shifts and the splice go to both maps, while ageing and wear leave the right one alone in MONO.
 * The cell of the splice is remembered, so that it can be taken out before the join moves or the
 * material shifts under it.
 */
#include "engine/loop/LoopDefects.h"

namespace corvan
{
namespace
{
constexpr double seamLeadSeconds = 0.006;
constexpr int seamRadiusCells = 4, seamRemovalRadiusCells = 11;

constexpr float leastAutoAge = 0.001f, wearPerDefect = 0.0007f;
constexpr double wearTickSeconds = 1.0 / 30.0;

/** Cells from beyond either end arrive clean. The two maps may be the same. */
void copyShifted (const DefectMap& from, DefectMap& to, int shiftCells, float age) noexcept
{
    for (int step = 0; step < DefectMap::numCells; ++step)
    {
        // When both maps are the same, each cell must be read before it is overwritten. A shift of
        // 2 therefore runs upwards, cell 0 taking from cell 2, and a shift of -2 runs down from
        // the last cell.
        const auto cell = shiftCells >= 0 ? step : DefectMap::numCells - 1 - step;
        const auto exists = juce::isPositiveAndBelow (cell + shiftCells, DefectMap::numCells);

        for (int band = 0; band < numTapeBands; ++band)
            to.set (cell, band, exists ? from.get (cell + shiftCells, band) : 0.0f);
    }

    to.assumeAge (age);
}
} // namespace

void LoopDefects::stampDefect (const Defect& defect) noexcept
{
    for (auto* map : maps)
        map->stampDefect (defect);
}

void LoopDefects::eraseDefects (double seconds, double radiusSeconds) noexcept
{
    // At least one cell on either side goes too, so the smallest radius clears three cells.
    fillAround (DefectMap::cellAt (seconds), std::max (1, (int) DefectMap::cellsUpTo (radiusSeconds)), 0.0f);
}

void LoopDefects::clear() noexcept
{
    for (auto* map : maps)
        map->clearDefects();

    wear = 0.0f;
}

void LoopDefects::shiftEarlier (double seconds, float age) noexcept
{
    // A shift that rounds to no cell at all leaves maps and splice untouched.
    const auto shiftCells = juce::roundToInt (seconds * DefectMap::cellsPerSecond);

    if (shiftCells == 0)
        return;

    // The splice belongs to the join, not to the material.
    removeSeam();

    for (auto* map : maps)
        copyShifted (*map, *map, shiftCells, age);
}

void LoopDefects::copyFrom (const LoopDefects& other, float age) noexcept
{
    for (size_t side = 0; side < maps.size(); ++side)
        copyShifted (*other.maps[side], *maps[side], 0, age);

    // The splice itself came over with the cells, so its place must come too, or removeSeam()
    // could not find it.
    seamCell = other.seamCell;
}

void LoopDefects::placeSeam (double loopSeconds) noexcept
{
    const auto cell = DefectMap::cellAt (std::max (0.0, loopSeconds - seamLeadSeconds));

    if (cell != seamCell)
        removeSeam();

    // Written even when the cell is the same, since an erasure or clear() may have wiped the
    // splice in the meantime.
    fillAround (cell, seamRadiusCells, DefectMap::spliceValue);
    seamCell = cell;
}

void LoopDefects::removeSeam() noexcept
{
    // The exchange makes a second call do nothing. The stretch cleared is wider than the splice,
    // 23 cells against 9, and takes other defects there with it.
    if (const auto cell = seamCell.exchange (noSeam); cell != noSeam)
        fillAround (cell, seamRemovalRadiusCells, 0.0f);
}

void LoopDefects::followAge (float age, bool mono) noexcept
{
    for (auto* map : sides (mono))
        map->updateRandomDefects (age);
}

void LoopDefects::wearOn (double elapsedSeconds, float autoAge, double loopSeconds, bool mono) noexcept
{
    if (autoAge <= leastAutoAge)
        return;

    // Time is counted in ticks of 1/30 s and the rest is carried over, so wear does not depend on
    // block size: 0.05 s makes one tick and leaves about 0.017 s.
    for (secondsTowardsWear += elapsedSeconds; secondsTowardsWear >= wearTickSeconds;
         secondsTowardsWear -= wearTickSeconds)
    {
        if (random.nextFloat() > autoAge)
            continue;

        auto defect = Defect::drawnFrom (random);
        // The place is drawn over the whole map and scaled down to the loop: for a loop half as
        // long as the map, it is halved.
        defect.seconds *= loopSeconds / DefectMap::lengthSeconds;
        defect.radiusSeconds = random.nextFloat() * 0.015f + 0.005f;
        defect.strength = random.nextFloat() * autoAge * 2.0f;

        for (auto* map : sides (mono))
            map->stampDefect (defect);

        // At 0.0007 for each defect, wear is full after about 1429 of them.
        wear = std::min (wear + wearPerDefect, 1.0f);
    }
}

void LoopDefects::fillAround (int cell, int radiusCells, float value) noexcept
{
    for (auto* map : maps)
        for (auto offset = -radiusCells; offset <= radiusCells; ++offset)
            for (int band = 0; band < numTapeBands; ++band)
                map->set (DefectMap::wrap (cell + offset), band, value);
}
} // namespace corvan
