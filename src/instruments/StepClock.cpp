#include "instruments/StepClock.h"

#include "support/Constants.h"

namespace corvan
{
namespace
{
/** A key struck this soon after a step of the grid was meant for it. */
constexpr double lateKeySeconds = 0.02;

/** Within this many steps of where it was expected, the tape has merely wavered and not jumped. */
constexpr double waverSteps = 0.5;

/** Keeps rounding from pushing a step that falls exactly on a sample to the next one. */
constexpr double roundingSamples = 1.0e-3;

constexpr double distantSamples = 1.0e9;
} // namespace

int StepClock::samplesUntil (double distance, double distancePerSample) noexcept
{
    if (distancePerSample <= 0.0)
        return (int) distantSamples;

    return (int) std::clamp (std::ceil (distance / distancePerSample - roundingSamples), 0.0, distantSamples);
}

double StepClock::catchUpSamples (int blockLength, double sampleRate) noexcept
{
    return blockLength + lateKeySeconds * sampleRate;
}

void StepClock::prepare (double newSampleRate) noexcept
{
    sampleRate = sampleRateOrFallback (newSampleRate);
    blockLength = 0;
    lastStepOffset = -distantSamples;
    reset();
}

void StepClock::beginBlock (const Pace& newPace, const MusicalTime& time, int numSamples) noexcept
{
    const auto lastLength = std::exchange (blockLength, numSamples);
    lastStepOffset -= lastLength;
    pace = newPace;

    if (pace.synced)
    {
        const auto stepsPerSecond = time.tempoBpm / (60.0 * pace.quarterNotesPerStep);
        position = time.syncSeconds * stepsPerSecond;
        stepsPerSample = stepsPerSecond / sampleRate * (time.tapeLocked ? time.varispeed : 1.0);
    }
    else
    {
        position += lastLength * stepsPerSample;
        stepsPerSample = pace.freeStepsPerSecond / sampleRate;
    }

    const auto jumped = position < timeOf (nextStep - 1) - waverSteps || position > timeOf (nextStep) + waverSteps;

    if (resetPending && ! pace.synced)
        restartAt (0);
    else if (resetPending || jumped)
        seek (0, catchUpSamples (std::max (lastLength, numSamples), sampleRate));

    resetPending = false;
}

void StepClock::restartAt (int offset) noexcept
{
    if (pace.synced)
    {
        seek (offset, lateKeySeconds * sampleRate);
    }
    else
    {
        position = -offset * stepsPerSample;
        nextStep = 0;
    }
}

void StepClock::seek (int offset, double lateSamples) noexcept
{
    const auto now = position + (offset - roundingSamples) * stepsPerSample;
    nextStep = (juce::int64) std::floor (now);

    while (timeOf (nextStep) < now)
        ++nextStep;

    // When a loop wraps, its downbeat has usually been played already from the loop's end.
    const auto justMissed = now - timeOf (nextStep - 1) <= lateSamples * stepsPerSample;
    const auto justPlayed = offset - lastStepOffset <= lateSamples;

    if (justMissed && ! justPlayed)
        --nextStep;
}

double StepClock::timeOf (juce::int64 step) const noexcept
{
    return (double) step + (step % 2 != 0 ? 0.5 * pace.swing : 0.0);
}

std::optional<StepClock::Step> StepClock::takeStepBefore (int endOffset) noexcept
{
    const auto offset = samplesUntil (timeOf (nextStep) - position, stepsPerSample);

    if (offset >= endOffset)
        return {};

    const auto number = nextStep++;
    lastStepOffset = offset;
    return Step { number, offset, (timeOf (nextStep) - timeOf (number)) / stepsPerSample };
}
} // namespace corvan
