/*
 * Turns a wanted speed into a tape position for each sample. beginBlock() converts the settings to
 * per-sample units, and pull() then glides the target, runs the motor against the wear, adds the
 * resulting speed to the position and folds it into the loop. The smoothed target, the motor and
 * the wear carry over from block to block, so prepare() comes first and beginBlock() before each
 * pull().
 */
#include "engine/tape/Capstan.h"

namespace corvan
{
namespace
{
constexpr double runUpPerSecond = 3.5, runDownPerSecond = 6.0;
constexpr double standstill = 0.01, closeEnough = 0.0001;
constexpr double loopFadeSeconds = 0.004;
} // namespace

void Capstan::prepare() noexcept
{
    motor.prepare (reel.getSampleRate());
    wear.reset();
    smoothedTarget = 0.0;
}

void Capstan::beginBlock (const MotionSettings& wanted) noexcept
{
    const auto sampleRate = reel.getSampleRate();
    settings = wanted;
    motor.setControls (settings.motor);

    if (! settings.glidesToTarget)
        smoothedTarget = settings.targetSpeed;

    // The rate depends on where the tape is going, not on whether it gains speed: from 2 to 1
    // still uses the run-up rate. The distance left shrinks to about a third in 1 / 3.5 = 0.29
    // seconds, or in 1 / 6 = 0.17 seconds on the way to a stop.
    glideRate = (std::abs (settings.targetSpeed) > standstill ? runUpPerSecond : runDownPerSecond) / sampleRate;
    loopSamples = { settings.loop.getStart() * sampleRate, settings.loop.getEnd() * sampleRate };
    loopFadeSamples = loopFadeSeconds * sampleRate;
}

void Capstan::pull (double position, std::span<TapeStep> steps) noexcept
{
    if (isAtRest())
        return standStill (position, steps);

    const auto drag = reel.track (0).getDragAmount();

    for (auto& step : steps)
    {
        glide();
        motor.updateReelMotor (smoothedTarget, wear.nextDisturbance (settings, drag));
        const auto motorSpeed = motor.getTransportSpeed();
        wear.tick (settings.wearRate, motorSpeed);

        // The motor has still been run, for its wow and its direction. A motor that stands counts
        // as forwards here.
        const auto speed = settings.wholeSteps ? (motorSpeed >= 0.0 ? 1.0 : -1.0) : motorSpeed;
        step = { position + speed, speed, (float) motor.getTransportWow() };

        if (! loopSamples.isEmpty())
            keepInLoop (step);

        // Carries on from the folded position, so the next step starts inside the loop.
        position = step.position;
    }
}

bool Capstan::isAtRest() const noexcept
{
    return settings.mayRest && settings.targetSpeed == 0.0 && smoothedTarget == 0.0 && ! settings.wholeSteps
           && ! settings.tensionWanders && wear.isCalm() && motor.isAtRest();
}

/** What pull() gives while the machine is at rest, without running the motor for every sample. */
void Capstan::standStill (double position, std::span<TapeStep> steps) const noexcept
{
    for (auto& step : steps)
    {
        step = { position, 0.0, 0.0f };

        if (! loopSamples.isEmpty())
            keepInLoop (step);

        position = step.position;
    }
}

void Capstan::glide() noexcept
{
    smoothedTarget += (settings.targetSpeed - smoothedTarget) * glideRate;

    // The glide alone would only creep towards the target. Landing on it exactly is what lets
    // isAtRest() compare the smoothed target with zero.
    if (std::abs (settings.targetSpeed - smoothedTarget) < closeEnough)
        smoothedTarget = settings.targetSpeed;
}

void Capstan::keepInLoop (TapeStep& step) const noexcept
{
    const auto start = loopSamples.getStart(), end = loopSamples.getEnd();
    step.wrapped = ! loopSamples.contains (step.position);

    // The overshoot is kept, so the loop's length stays exact: in a loop from 100 to 200, 205
    // becomes 105 and 95 becomes 195. The remainder copes with an overshoot longer than the loop.
    if (step.position >= end)
        step.position = start + std::fmod (step.position - end, end - start);
    else if (step.position < start)
        step.position = end - std::fmod (start - step.position, end - start);

    // Fades towards both edges along a raised cosine. At 48000 Hz the fade is 192 samples long:
    // the gain is 0 at the edge, 0.5 at 96 samples from it, and is left untouched from 192 on.
    if (const auto distance = std::min (step.position - start, end - step.position); distance < loopFadeSamples)
        step.loopFade = (float) (0.5 - 0.5 * std::cos (juce::MathConstants<double>::pi * distance / loopFadeSamples));
}
} // namespace corvan
