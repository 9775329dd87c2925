/*
 * Steps a small mechanical simulation once per sample. The target speed gains wow and the servo's
 * correction, is cut by the brake, and becomes the drive; a change in drive swings the arm, whose
 * velocity is taken off the tape's speed. What the speed then falls short by feeds the servo in
 * the next sample. Flutter stays out of the speed and is given as an offset in samples. prepare()
 * must come before setControls(), which divides by the time step.
 */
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

/** Friction stops an arm that has all but stopped swinging: it then moves the tape by less than 1e-10 samples. */
constexpr double stillArmVelocity = 1.0e-9, stillArmDeflection = 1.0e-9;

/** Glides end once they are this close, far below anything that they change audibly. */
constexpr double settledBrake = 1.0e-9, settledInertia = 1.0e-12;

constexpr double brakeOnPerSecond = 6.0, brakeOffPerSecond = 12.0, fullBraking = 0.95;
constexpr double servoGain = 3.0, slowestServoSpeed = 0.5;

/** Reels drawn any faster would only flicker. */
constexpr double fastestDrawnSpeed = 6.0, reelRadiansPerSecond = 3.0;
} // namespace

void ReelMotorModel::Wobble::tune (double radiansPerSecond, double secondsPerStep) noexcept
{
    stepSeconds = secondsPerStep;
    // Starting again from the clock gives the phase that the new rate would have reached by now,
    // and drops the rounding errors that next() gathers.
    sine = std::sin (radiansPerSecond * seconds);
    cosine = std::cos (radiansPerSecond * seconds);
    stepSine = std::sin (radiansPerSecond * stepSeconds);
    stepCosine = std::cos (radiansPerSecond * stepSeconds);
}

double ReelMotorModel::Wobble::next() noexcept
{
    seconds += stepSeconds;
    // Both new values need both old ones, so the cosine waits in a local until the sine is done.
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
    // The share of the remaining gap closed in each sample: at 48000, about 0.000125 when braking
    // and twice that on release.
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
    // The peak speed of a sine divided by its angular frequency is its peak displacement, here in
    // seconds, and the time step turns that into samples. Full flutter runs at 25 + 13 = 38 cycles
    // per second.
    flutterDepthSamples = flutterSpeed / flutterRadiansPerSecond / timeStep;
    flutterWobble.tune (flutterRadiansPerSecond, timeStep);

    const auto wowAmount = controls.wow * 0.5;
    wowDepth = 2.0 * wowAmount * wowAmount * mechanics.wowDepth;
    wowWobble.tune (twoPi * (0.5 + 0.5 * wowAmount), timeStep);
}

bool ReelMotorModel::isAtRest() const noexcept
{
    // Exact comparisons work because the update methods set each gliding value to its goal once it
    // is close enough.
    return speed == 0.0 && previousDrive == 0.0 && wow == 0.0 && flutterOffset == 0.0 && distanceLost == 0.0
           && armVelocity == 0.0 && armPosition == restingArmPosition() && brake == (double) controls.brake
           && inertia == formatInertia;
}

void ReelMotorModel::updateReelMotor (double targetSpeed, double disturbance) noexcept
{
    // Closes a twentieth of the gap per sample, so a change of format does not jolt the arm: from
    // 1.5 towards 3.0, the first step gives 1.575.
    inertia = 0.95 * inertia + 0.05 * formatInertia;

    if (std::abs (inertia - formatInertia) < settledInertia)
        inertia = formatInertia;

    updateWowAndFlutter (targetSpeed);

    const auto drive = braked (targetSpeed + wow + servoGain * distanceLost);
    updateArm (drive, disturbance);
    speed = std::clamp (drive - speedPerArmVelocity * armVelocity, -fastestSpeed, fastestSpeed);
    // Stored only now, as updateArm() needs the drive of the sample before to find the change.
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
        // Set to exactly 0, or isAtRest() could not become true. The clocks stand still meanwhile
        // and go on from the same phase.
        flutterOffset = wow = 0.0;
        return;
    }

    const auto share = 0.5 + 0.5 * std::min (std::abs (targetSpeed), 1.0);
    const auto sine = flutterWobble.next();
    // The identity sin 3x = 3 sin x - 4 sin³ x, which spares a second phasor.
    const auto thirdHarmonic = sine * (3.0 - 4.0 * sine * sine);

    flutterOffset = share * flutterDepthSamples * (sine + 0.166666 * thirdHarmonic);
    wow = 0.95 * wow + 0.05 * share * wowDepth * wowWobble.next();
}

double ReelMotorModel::braked (double drive) noexcept
{
    brake += (controls.brake - brake) * (controls.brake > brake ? brakeOnRate : brakeOffRate);

    if (std::abs (controls.brake - brake) < settledBrake)
        brake = controls.brake;

    // The square makes a light touch gentle: half braking leaves 76 percent of the drive, and full
    // braking still leaves 5.
    return brake > 0.001 ? drive * (1.0 - fullBraking * brake * brake) : drive;
}

void ReelMotorModel::updateArm (double drive, double disturbance) noexcept
{
    // A change in drive of 0.01 pulls with 0.8, and anything from 0.0375 up with the full 3.
    const auto pull = std::clamp ((drive - previousDrive) * pullPerAcceleration, -strongestPull, strongestPull);
    const auto force = controls.armGrabbed
                           ? handStiffness * (controls.armTarget - armPosition) - handDamping * armVelocity
                           : disturbance - pull - armStiffness * armPosition - armDamping * armVelocity;

    // The position uses the velocity just updated. Using the old one would feed energy into the
    // spring at each step.
    armVelocity += force * (timeStep / inertia);
    armPosition += armVelocity * timeStep;

    if (std::abs (armPosition) > armStop)
    {
        armPosition = std::copysign (armStop, armPosition);
        // The arm comes off its stop with a fifth of its velocity, the other way.
        armVelocity *= armBounce;
    }

    const auto pushed = pull != 0.0 || disturbance != 0.0;

    // An arm under force is left alone, since a weak push could otherwise be cancelled in every
    // sample before it built up any movement.
    if (! pushed && std::abs (armVelocity) < stillArmVelocity
        && std::abs (armPosition - restingArmPosition()) < stillArmDeflection)
    {
        armPosition = restingArmPosition();
        armVelocity = 0.0;
    }
}

double ReelMotorModel::restingArmPosition() const noexcept
{
    // The stop keeps a held arm from reaching a target beyond 0.6, so it rests at the stop
    // instead.
    return controls.armGrabbed ? std::clamp ((double) controls.armTarget, -armStop, armStop) : 0.0;
}

void ReelMotorModel::updateServo (double targetSpeed) noexcept
{
    const auto engaged = controls.syncLock && std::abs (targetSpeed) > slowestServoSpeed && ! controls.armGrabbed;
    // Letting go forgets the distance, so the servo does not later chase what was lost while it
    // was off.
    distanceLost = engaged ? distanceLost + (targetSpeed - speed) * timeStep : 0.0;
}
} // namespace corvan
