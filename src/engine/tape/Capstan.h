#pragma once

#include "engine/tape/TapeWear.h"

namespace corvan
{
/** Moves the tape: works out, once for all tracks, where it is at each sample. */
class Capstan
{
public:
    explicit Capstan (Reel& reelToMove) : reel (reelToMove), wear (reel) {}

    /** Starts from rest. */
    void prepare() noexcept;

    /** Call before each block. */
    void beginBlock (const MotionSettings&) noexcept;

    /** Fills in the steps that follow from `position`, which is in samples. */
    void pull (double position, std::span<TapeStep> steps) noexcept;

    /** The speed that the motor is being given, on its way to the target. */
    double getSmoothedTarget() const noexcept { return smoothedTarget; }
    void setSmoothedTarget (double speed) noexcept { smoothedTarget = speed; }

    const ReelMotorModel& getMotor() const noexcept { return motor; }

    /** Whether a step would change nothing: the motor stands, and nothing asks it to move or pushes its arm. */
    bool isAtRest() const noexcept;

private:
    void standStill (double position, std::span<TapeStep>) const noexcept;
    void glide() noexcept;
    void keepInLoop (TapeStep&) const noexcept;

    Reel& reel;
    ReelMotorModel motor;
    TapeWear wear;

    MotionSettings settings;
    double smoothedTarget = 0.0, glideRate = 0.0;
    juce::Range<double> loopSamples;
    double loopFadeSamples = 0.0;
};
} // namespace corvan
