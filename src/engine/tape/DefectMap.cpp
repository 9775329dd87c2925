/*
 * Keeps one number for each cell and band, whose range tells the kind of flaw and whose distance
 * from the base of that range tells the amount. A band of a cell therefore holds one kind at a
 * time. Stamping and set() write these numbers, and decode() turns a cell's eight into losses and
 * sums for playback. Whatever changes the cells also raises the revision.
 */
#include "engine/tape/DefectMap.h"

#include "engine/tape/Random48.h"

#include <cmath>

namespace corvan
{
namespace
{
// The bases lie 10 apart while amounts reach at most 1, or 5 for drag, so the ranges cannot
// overlap. The highest value is 35.
constexpr float spliceValue = DefectMap::spliceValue, flutterBase = 10.0f, crinkleBase = 20.0f, dragBase = 30.0f;
constexpr float mostDrag = 5.0f;

constexpr float negligibleAge = 0.001f, noticeableAgeChange = 0.01f;
constexpr float defectsPerUnitOfAge = 800.0f;
constexpr Random48::Seed ageSeed = 12345;

/** Builds on a value of this kind or a graver one, and replaces a lighter one. */
float deepened (float value, float base, float amount, float most) noexcept
{
    // With a base of 20, a flutter of 10.6 is below 15 and gives way to 20 plus the amount,
    // whereas 20.5 with an amount of 0.7 is held at 21.
    return std::min (base + most, (value < base - 5.0f ? base : value) + amount);
}

float stamped (float value, DefectKind kind, float amount) noexcept
{
    switch (kind)
    {
        // Values above 5 belong to the graver kinds, so a dropout over them starts again from
        // zero. On a dropout of 0.8, an amount of 0.4 stops at 1.
        case DefectKind::dropout: return std::min (1.0f, (value > 5.0f ? 0.0f : value) + amount);
        case DefectKind::splice: return spliceValue;
        case DefectKind::flutter: return deepened (value, flutterBase, amount, 1.0f);
        case DefectKind::crinkle: return deepened (value, crinkleBase, amount, 1.0f);
        case DefectKind::drag: return deepened (value, dragBase, amount, mostDrag);
    }

    return value;
}
} // namespace

Defect Defect::drawnFrom (Random48& random) noexcept
{
    Defect defect;
    defect.seconds = (double) random.nextFloat() * DefectMap::lengthSeconds;
    defect.band = random.nextInt (numTapeBands);
    defect.kind = random.nextFloat() > 0.98f ? DefectKind::splice : DefectKind::dropout;
    return defect;
}

void DefectMap::set (int cell, int band, float value) noexcept
{
    auto& stored = cells[(std::size_t) cell][(std::size_t) band];
    // std::clamp() would let a NaN through, so anything not finite becomes an unflawed 0 first.
    const auto limited = std::isfinite (value) ? std::clamp (value, spliceValue, dragBase + mostDrag) : 0.0f;

    // The seam is stamped again every block; only a new value is a change.
    if (stored != limited)
    {
        stored = limited;
        revision += 1;
    }
}

DefectCell DefectMap::decode (int cell) const noexcept
{
    DefectCell decoded;

    for (int band = 0; band < numTapeBands; ++band)
    {
        const auto value = get (cell, band);
        auto& loss = decoded.bandLoss[(std::size_t) band];

        // Tested from the highest base down, since a drag value would pass the lower tests as
        // well. A value of 31.5 adds 1.5 of drag and costs the band nothing; 20.6 is crinkle with
        // a loss of 0.6.
        if (value >= dragBase)
        {
            decoded.drag += value - dragBase;
        }
        else if (value >= flutterBase)
        {
            const auto crinkled = value >= crinkleBase;
            loss = value - (crinkled ? crinkleBase : flutterBase);
            (crinkled ? decoded.crinkle : decoded.flutter) += loss;
        }
        else if (value < 0.5f * spliceValue)
        {
            loss = 1.0f;
            decoded.spliced = true;
        }
        else
        {
            // A full dropout costs 0.8 of the band, where a splice costs all of it.
            loss = 0.8f * value;
            decoded.dropout += std::max (0.0f, value);
        }
    }

    return decoded;
}

void DefectMap::stampDefect (const Defect& defect) noexcept
{
    const auto centre = cellAt (defect.seconds);
    // A radius of 0.05 seconds gives 20 cells on either side of the centre, and a radius of zero
    // the centre cell alone. The limit keeps a huge radius within what an int can hold.
    const auto halfWidth = (int) std::min (defect.radiusSeconds * cellsPerSecond, (float) numCells);
    const auto band = (std::size_t) std::clamp (defect.band, 0, numTapeBands - 1);

    for (auto offset = -halfWidth; offset <= halfWidth; ++offset)
    {
        const auto distance = halfWidth > 0 ? (float) offset / (float) halfWidth : 0.0f;
        // A defect near the end runs on at the beginning: cell 12010 is cell 10.
        auto& value = cells[(std::size_t) wrap (centre + offset)][band];
        // The amount follows a parabola: full in the centre, 0.75 of it halfway out and nothing at
        // the edge. A splice ignores it and marks the whole width.
        value = stamped (value, defect.kind, defect.strength * (1.0f - distance * distance));
    }

    revision += 1;
}

void DefectMap::clearDefects() noexcept
{
    std::ranges::fill (cells, Cell {});
    revision += 1;
}

void DefectMap::removeDefectSpan (double startSeconds, double endSeconds) noexcept
{
    const auto start = cellsUpTo (std::clamp (startSeconds, 0.0, (double) lengthSeconds));
    const auto end = cellsUpTo (std::clamp (endSeconds, 0.0, (double) lengthSeconds));

    // Cutting seconds 10 to 12 moves the cells from 4800 on down to 4000 and empties the last 800.
    // The ranges may overlap, as the copy runs forwards to an earlier place.
    if (start < end)
        std::fill (std::copy (cells.begin() + end, cells.end(), cells.begin() + start), cells.end(), Cell {});

    revision += 1;
}

void DefectMap::generateRandomDefects (float age) noexcept
{
    clearDefects();
    // A fixed seed gives the same sequence each time, so an older tape keeps the flaws of a
    // younger one and adds more: age 0.25 draws 200 defects, and age 0.5 the same 200 and then 200
    // others.
    Random48 random (ageSeed);

    for (auto remaining = (int) (age * defectsPerUnitOfAge); remaining > 0; --remaining)
    {
        auto defect = Defect::drawnFrom (random);
        defect.radiusSeconds = random.nextFloat() * 0.1f + 0.01f;
        defect.strength = random.nextFloat() * 0.8f + 0.2f;
        stampDefect (defect);
    }
}

void DefectMap::updateRandomDefects (float age) noexcept
{
    // Going from 0.005 to 0 is too small a change for the test below, yet has to clear the last
    // defects.
    const auto madeNew = age <= negligibleAge && generatedAge > negligibleAge;

    // Compares with the age last generated for, not last asked for, so that slow changes add up.
    // Until then, painted defects survive.
    if (madeNew || std::abs (age - generatedAge) > noticeableAgeChange)
    {
        generatedAge = madeNew ? 0.0f : age;
        generateRandomDefects (generatedAge);
    }
}
} // namespace corvan
