#pragma once

#include "engine/tape/TapeFormat.h"

namespace corvan
{
/** Turns the speed that is asked for into the speed of the tape: inertia, a sprung tension arm, wow and flutter,
    a brake and a servo. Speeds are in samples per sample.
*/
class ReelMotorModel
{
public:
    struct Controls
    {
        TapeFormat format = TapeFormat::quarterInchHome;
        float age = 0.0f, wow = 0.0f, flutter = 0.0f;

        /** A hand that holds the tension arm at an angle, and a finger on the supply reel, from 0 to 1. */
        bool armGrabbed = false;
        float armTarget = 0.0f, brake = 0.0f;

        /** Has the servo win back whatever distance the tape loses. */
        bool syncLock = false;

        bool operator== (const Controls&) const = default;
    };

    /** Brings the reels and the arm to rest. */
    void prepare (double sampleRate) noexcept;

    /** Call before each block. */
    void setControls (const Controls&) noexcept;

    /** One sample. `disturbance` is a force on the tension arm. */
    void updateReelMotor (double targetSpeed, double disturbance) noexcept;

    double getTransportSpeed() const noexcept { return speed; }

    /** Whether a step with no target and no disturbance would leave everything as it is. */
    bool isAtRest() const noexcept;

    /** How far flutter moves the play heads, in samples. */
    double getTransportWow() const noexcept { return flutterOffset; }

    /** In radians, for drawing. */
    double getReelAngle() const noexcept { return reelAngle; }
    double getArmPosition() const noexcept { return armPosition; }

private:
    /** The sine of a clock that runs while the tape moves. It turns a phasor in place of calling sin(). */
    class Wobble
    {
    public:
        void tune (double radiansPerSecond, double secondsPerStep) noexcept;
        double next() noexcept;

    private:
        double seconds = 0.0, stepSeconds = 0.0;
        double sine = 0.0, cosine = 1.0, stepSine = 0.0, stepCosine = 1.0;
    };

    void updateWowAndFlutter (double targetSpeed) noexcept;
    double braked (double drive) noexcept;
    void updateArm (double drive, double disturbance) noexcept;
    void updateServo (double targetSpeed) noexcept;
    double restingArmPosition() const noexcept;

    static constexpr double reelMass = 1.5;

    Controls controls;
    double timeStep = 0.0;
    double speed = 0.0, previousDrive = 0.0, reelAngle = 0.0;
    double inertia = reelMass, formatInertia = reelMass;
    double armPosition = 0.0, armVelocity = 0.0;
    double brake = 0.0, brakeOnRate = 0.0, brakeOffRate = 0.0;

    /** In seconds at playing speed. */
    double distanceLost = 0.0;

    Wobble flutterWobble, wowWobble;
    double flutterDepthSamples = 0.0, wowDepth = 0.0;
    double flutterOffset = 0.0, wow = 0.0;
};
} // namespace corvan
