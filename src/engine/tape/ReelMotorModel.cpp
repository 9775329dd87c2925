#include "engine/tape/ReelMotorModel.h"

#include <cmath>
#include <numbers>

namespace corvan
{
namespace
{
constexpr double twoPi = 2.0 * std::numbers::pi;
constexpr double slowestMovement = 0.001, fastestSpeed = 100.0;

constexpr double armStiffness = 240.0, armDamping = 22.0;
constexpr double handStiffness = 800.0, handDamping = 40.0;
constexpr double armStop = 0.6, armBounce = -0.2;
constexpr double pullPerAcceleration = 80.0, strongestPull = 3.0;

/** The tape that a swinging arm takes up does not pass the heads. */
constexpr double speedPerArmVelocity = 0.025;

constexpr double brakeOnPerSecond = 6.0, brakeOffPerSecond = 12.0, fullBraking = 0.95;
constexpr double servoGain = 3.0, slowestServoSpeed = 0.5;

/** Reels drawn any faster would only flicker. */
constexpr double fastestDrawnSpeed = 6.0, reelRadiansPerSecond = 3.0;
} // namespace

void ReelMotorModel::Wobble::tune (double radiansPerSecond, double secondsPerStep) noexcept
{
    stepSeconds = secondsPerStep;
    sine = std::sin (radiansPerSecond * seconds);
    cosine = std::cos (radiansPerSecond * seconds);
    stepSine = std::sin (radiansPerSecond * stepSeconds);
    stepCosine = std::cos (radiansPerSecond * stepSeconds);
}

double ReelMotorModel::Wobble::next() noexcept
{
    seconds += stepSeconds;
    const auto turnedCosine = cosine * stepCosine - sine * stepSine;
    sine = sine * stepCosine + cosine * stepSine;
    cosine = turnedCosine;
    return sine;
}

void ReelMotorModel::prepare (double sampleRate) noexcept
{
    timeStep = 1.0 / sampleRate;
    speed = previousDrive = armPosition = armVelocity = brake = distanceLost = 0.0;
    inertia = reelMass;
    brakeOnRate = 1.0 - std::exp (-brakeOnPerSecond * timeStep);
    brakeOffRate = 1.0 - std::exp (-brakeOffPerSecond * timeStep);
}

void ReelMotorModel::setControls (const Controls& newControls) noexcept
{
    controls = newControls;
    const auto mechanics = mechanicsOf (controls.format);
    formatInertia = mechanics.inertiaFactor * reelMass;

    const auto flutterAmount = controls.flutter * 0.65;
    const auto flutterRadiansPerSecond = twoPi * (25.0 + 20.0 * flutterAmount);
    const auto flutterSpeed = flutterAmount * flutterAmount * 30.0 * (controls.age + 1.0) * mechanics.flutterDepth;
    flutterDepthSamples = flutterSpeed / flutterRadiansPerSecond / timeStep;
    flutterWobble.tune (flutterRadiansPerSecond, timeStep);

    const auto wowAmount = controls.wow * 0.5;
    wowDepth = 2.0 * wowAmount * wowAmount * mechanics.wowDepth;
    wowWobble.tune (twoPi * (0.5 + 0.5 * wowAmount), timeStep);
}

void ReelMotorModel::updateReelMotor (double targetSpeed, double disturbance) noexcept
{
    inertia = 0.95 * inertia + 0.05 * formatInertia;
    updateWowAndFlutter (targetSpeed);

    const auto drive = braked (targetSpeed + wow + servoGain * distanceLost);
    updateArm (drive, disturbance);
    speed = std::clamp (drive - speedPerArmVelocity * armVelocity, -fastestSpeed, fastestSpeed);
    previousDrive = drive;
    updateServo (targetSpeed);

    const auto drawnSpeed = std::clamp (speed, -fastestDrawnSpeed, fastestDrawnSpeed) * (1.0 - 0.1 * controls.age);
    reelAngle += drawnSpeed * reelRadiansPerSecond * timeStep;

    if (reelAngle < 0.0 || reelAngle >= twoPi)
        reelAngle -= twoPi * std::floor (reelAngle / twoPi);
}

void ReelMotorModel::updateWowAndFlutter (double targetSpeed) noexcept
{
    if (std::abs (targetSpeed) < slowestMovement)
    {
        flutterOffset = wow = 0.0;
        return;
    }

    const auto share = 0.5 + 0.5 * std::min (std::abs (targetSpeed), 1.0);
    const auto sine = flutterWobble.next();
    const auto thirdHarmonic = sine * (3.0 - 4.0 * sine * sine);

    flutterOffset = share * flutterDepthSamples * (sine + 0.166666 * thirdHarmonic);
    wow = 0.95 * wow + 0.05 * share * wowDepth * wowWobble.next();
}

double ReelMotorModel::braked (double drive) noexcept
{
    brake += (controls.brake - brake) * (controls.brake > brake ? brakeOnRate : brakeOffRate);
    return brake > 0.001 ? drive * (1.0 - fullBraking * brake * brake) : drive;
}

void ReelMotorModel::updateArm (double drive, double disturbance) noexcept
{
    const auto pull = std::clamp ((drive - previousDrive) * pullPerAcceleration, -strongestPull, strongestPull);
    const auto force = controls.armGrabbed
                           ? handStiffness * (controls.armTarget - armPosition) - handDamping * armVelocity
                           : disturbance - pull - armStiffness * armPosition - armDamping * armVelocity;

    armVelocity += force * (timeStep / inertia);
    armPosition += armVelocity * timeStep;

    if (std::abs (armPosition) > armStop)
    {
        armPosition = std::copysign (armStop, armPosition);
        armVelocity *= armBounce;
    }
}

void ReelMotorModel::updateServo (double targetSpeed) noexcept
{
    const auto engaged = controls.syncLock && std::abs (targetSpeed) > slowestServoSpeed && ! controls.armGrabbed;
    distanceLost = engaged ? distanceLost + (targetSpeed - speed) * timeStep : 0.0;
}
} // namespace corvan
