/*
 * Moves a play head over the defect map and turns the defects into a read offset and a filter
 * setting. Entering a cell decides whether the head is disturbed, and that flag picks the cheap or
 * the damaged path for the samples that follow. Each sample costs one random step, whether it is
 * read, filtered in a run or skipped, so the wander walks the same way however the samples are
 * handled.
 */
#include "engine/tape/PlayHead.h"

namespace corvan
{
namespace
{
constexpr float leastAmount = 0.001f;
constexpr double flutterHz = 28.0;
constexpr double spliceJumpSamples = 4.0, samplesPerWearDelay = 20.0;
constexpr double inaudibleOffsetSamples = 1.0e-6;
} // namespace

void PlayHead::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    bands.tune (calibration, sampleRate);
    bands.reset();
    cellIndex = noCell;
}

void PlayHead::setCalibration (Calibration newCalibration) noexcept
{
    if (std::exchange (calibration, newCalibration) != newCalibration)
        bands.tune (calibration, sampleRate);
}

void PlayHead::beginBlock() noexcept
{
    // Forces the next moveToCell() to decode, even within the same cell.
    cellIndex = noCell;
    wander = std::clamp (wander, -1.0f, 1.0f);
    bands.flush();
}

void PlayHead::filter (std::span<float> samples) noexcept
{
    // Copies, which the compiler can keep in registers since no sample can alias them.
    auto bank = bands;
    auto steps = random;
    auto walk = wander;

    if (disturbed)
    {
        for (auto& sample : samples)
        {
            walk = wandered (walk, steps);
            sample = bank.processDamaged (sample, walk);
        }
    }
    else
    {
        for (auto& sample : samples)
        {
            // The walk does not reach the filters on this path, but has to go on as it would on
            // the other.
            walk = wandered (walk, steps);
            sample = bank.process (sample);
        }
    }

    bands = bank;
    random = steps;
    wander = walk;
}

void PlayHead::skip (std::size_t numSamples) noexcept
{
    // A disturbed head also has offsets and damaged bands to move on, which this leaves alone.
    jassert (! disturbed);
    auto steps = random;
    auto walk = wander;

    for (std::size_t i = 0; i < numSamples; ++i)
        walk = wandered (walk, steps);

    random = steps;
    wander = walk;
    // Keeps the phase of the flutter in pullOf() running.
    samplesRead += (std::int64_t) numSamples;
}

void PlayHead::skipSideBySide (std::span<PlayHead* const> heads, std::size_t numSamples) noexcept
{
    constexpr std::size_t numLanes = 8;

    for (std::size_t first = 0; first < heads.size(); first += numLanes)
    {
        // A head on its own walks faster without the copies beside it.
        if (const auto group = heads.subspan (first, std::min (numLanes, heads.size() - first)); group.size() == 1)
            group.front()->skip (numSamples);
        else
            skipLanes (group, numSamples, std::make_index_sequence<numLanes>());
    }
}

/** Lanes beyond the heads given walk beside them as copies of the last, and are dropped. */
template <std::size_t... lane>
void PlayHead::skipLanes (std::span<PlayHead* const> heads, std::size_t numSamples,
                          std::index_sequence<lane...>) noexcept
{
    // With 3 heads, lanes 3 to 7 all copy head 2. There must be at least one head.
    const auto headIn = [heads] (std::size_t index) -> PlayHead& { return *heads[std::min (index, heads.size() - 1)]; };
    std::array steps { headIn (lane).random... };
    std::array walks { headIn (lane).wander... };

    for (std::size_t i = 0; i < numSamples; ++i)
        ((walks[lane] = wandered (walks[lane], steps[lane])), ...);

    for (std::size_t index = 0; index < heads.size(); ++index)
    {
        jassert (! heads[index]->disturbed);
        heads[index]->random = steps[index];
        heads[index]->wander = walks[index];
        heads[index]->samplesRead += (std::int64_t) numSamples;
    }
}

void PlayHead::filterRun (std::span<float> samples, const float* walks) noexcept
{
    auto bank = bands;

    if (disturbed)
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = bank.processDamaged (samples[i], walks[i]);
    else
        for (auto& sample : samples)
            sample = bank.process (sample);

    bands = bank;
}

double PlayHead::pullOf (const DefectCell& defects, double speed) const noexcept
{
    const auto pace = std::max (std::abs (speed), 0.1);

    // The first defect above the threshold wins: drag, then flutter, then crinkle. A drag of 0.5
    // at speed 1 pulls the head back by 0.75 samples.
    if (defects.drag > leastAmount)
        return -pace * defects.drag * 1.5;

    if (defects.flutter > leastAmount)
    {
        // Only the fraction of a turn goes into the sine, which keeps its argument small however
        // long the head has run. At 48000 Hz, 480 samples make 0.28 turns.
        const auto turns = std::fmod (flutterHz * (double) samplesRead / sampleRate, 1.0);
        return std::sin (juce::MathConstants<double>::twoPi * turns) * defects.flutter * 10.0 * pace;
    }

    return defects.crinkle > leastAmount ? -pace * defects.crinkle * 2.5 : 0.0;
}

void PlayHead::enterCell (const DefectMap& defects, std::int64_t index) noexcept
{
    cellIndex = index;
    cell = defects.decode (DefectMap::wrap (index));

    // An undisturbed head in a clean cell has nothing to update.
    if (disturbed || cell != DefectCell {})
    {
        bands.aimAt (cell.bandLoss);
        // Added, though the read offset subtracts one from the other: the two must not cancel out
        // and end the disturbance while both are still fading.
        const auto offset = spliceOffset + samplesPerWearDelay * wearDelay;
        disturbed = cell != DefectCell {} || offset > inaudibleOffsetSamples || bands.isDamaged();
    }
}

double PlayHead::nextDisturbedOffset (double speed) noexcept
{
    const auto jump = cell.spliced && cell.drag <= leastAmount ? spliceJumpSamples : 0.0;
    // Closes 5 percent of the gap per sample: 0, 0.2, 0.39 and on towards 4. The wear delay closes
    // 0.05 percent, and so lingers far longer after a dropout.
    spliceOffset += (jump - spliceOffset) * 0.05;
    wearDelay += (2.0 * cell.dropout - wearDelay) * 0.0005;
    return pullOf (cell, speed) + spliceOffset - samplesPerWearDelay * wearDelay;
}
} // namespace corvan
