/*
 * Plays a delayed, equalised copy of the loop into a left and a right sum. beginBlock() fixes the
 * gap, gains and EQ, and addTo() then works out each sample's place from that of the record head,
 * with dropouts and drift taken from the defects there. The filters and both glides carry on from
 * sample to sample and from block to block.
 */
#include "engine/loop/LoopTapHead.h"

#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr double lowHz = 180.0, midHz = 1200.0, highHz = 4000.0, shelfQ = 0.707, midQ = 0.9;
constexpr float dropoutGlide = 0.02f;
constexpr double driftGlide = 0.05;

/** What the main head would keep of each band, averaged. */
float meanGainOf (const DefectCell& cell, float wander) noexcept
{
    auto sum = 0.0f;

    for (size_t band = 0; band < cell.bandLoss.size(); ++band)
    {
        // Neighbouring bands lean opposite ways. With a loss of 0.5 and a wander of 0.3, even
        // bands have a tilt of 0.5 and keep nothing, while odd ones have 0.1 and keep 0.4.
        const auto tilt = std::abs (wander + (band % 2 == 0 ? 0.2f : -0.2f));
        sum += std::max (0.0f, 1.0f - cell.bandLoss[band] * (1.0f + 2.0f * tilt));
    }

    return std::min (1.0f, sum / numTapeBands);
}
} // namespace

void LoopTapHead::prepare (double newSampleRate) noexcept
{
    *this = {};
    sampleRate = newSampleRate;
    // Called outright, since beginBlock() would take flat gains for unchanged and leave the
    // filters without a design.
    setEq ({});
}

void LoopTapHead::beginBlock (const LoopTap& tap, bool mono, int loopLength) noexcept
{
    const float level = tap.level, pan = std::clamp (tap.pan.get(), -1.0f, 1.0f);

    audible = tap.on && level != 0.0f;
    hearsBothSides = ! mono;
    length = loopLength;
    gapFrames = tap.gapMs / 1000.0 * sampleRate;
    // A balance: in the middle both sides are at full level, and panning only turns down the far
    // one. A pan of 0.5 gives 0.5 on the left and 1 on the right.
    sideGains = { level * std::min (1.0f, 1.0f - pan), level * std::min (1.0f, 1.0f + pan) };
    // Makes the first sample of the block decode its cell again, even if the head has not left it.
    cellIndex = noCell;

    if (const std::array<float, 3> gainsDb { tap.lowDb, tap.midDb, tap.highDb }; gainsDb != eqDb)
        setEq (gainsDb);

    for (auto& filter : eq)
        filter.flush();
}

void LoopTapHead::addTo (std::array<float, 2>& sums, const LoopTapes& tapes, const TapeModel& left,
                         double recordPosition, const LoopCapstan::Motion& motion) noexcept
{
    // The tap lies behind in the direction of travel, so in reverse it reads at a higher frame. A
    // gap of 250 ms is 12000 frames at 48 kHz, and one longer than the loop wraps round.
    const auto position = wrapIntoLoop (recordPosition - motion.direction * gapFrames, length);
    probeDefects (left, position, motion.speed);

    auto sample = tapes[0].read (position + driftFrames, length);

    if (hearsBothSides)
        sample = 0.5f * (sample + tapes[1].read (position + driftFrames, length));

    sample *= dropoutGain;

    for (auto& filter : eq)
        sample = filter.process (sample);

    sums[0] += sample * sideGains[0];
    sums[1] += sample * sideGains[1];
}

void LoopTapHead::setEq (std::array<float, 3> gainsDb) noexcept
{
    using Design = juce::IIRCoefficients;
    const auto corner = [this] (double hz) { return limitCornerHz (hz, sampleRate); };

    // At a gain of 0 the poles of these designs would lie on the unit circle.
    const auto gain = [&] (size_t band) { return std::max (1.0e-5f, juce::Decibels::decibelsToGain (gainsDb[band])); };

    eq[0].setCoefficients (Design::makeLowShelf (sampleRate, corner (lowHz), shelfQ, gain (0)));
    eq[1].setCoefficients (Design::makePeakFilter (sampleRate, corner (midHz), midQ, gain (1)));
    eq[2].setCoefficients (Design::makeHighShelf (sampleRate, corner (highHz), shelfQ, gain (2)));
    eqDb = gainsDb;
}

void LoopTapHead::probeDefects (const TapeModel& model, double position, double speed) noexcept
{
    if (const auto index = (int) DefectMap::cellsUpTo (position / sampleRate); index != cellIndex)
    {
        cellIndex = index;
        cell = model.defects.decode (DefectMap::wrap (index));
        cellIsClean = cell == DefectCell {};
    }

    // Each sample covers 2% of what is left to go, about 64% after 50 samples, so that entering or
    // leaving a cell does not click. The drift moves faster, at 5%.
    dropoutGain += ((cellIsClean ? 1.0f : meanGainOf (cell, model.head.getWander())) - dropoutGain) * dropoutGlide;
    driftFrames += ((cellIsClean ? 0.0 : model.head.pullOf (cell, speed)) - driftFrames) * driftGlide;
}
} // namespace corvan
