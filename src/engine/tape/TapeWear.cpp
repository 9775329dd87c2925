/*
 * Models two effects of a moving tape: a wandering force on the tension arm, and random defects
 * stamped on the reel. tick() counts samples while the tape moves and wear is on, and about ten
 * times a second gives applyTapeWear() a chance to add a defect. Both effects meet in
 * `disturbance`, which nextDisturbance() walks and decays, and which a new defect nudges.
 */
#include "engine/tape/TapeWear.h"

namespace corvan
{
namespace
{
constexpr float strongestDisturbance = 100.0f, frictionPerDrag = 5.0f;
constexpr float autoWearStickiness = 0.05f, kickChancePerStickiness = 0.0001f;

constexpr float leastWearRate = 0.001f;
constexpr double slowestWearingSpeed = 0.1, wearIntervalSeconds = 0.1;
} // namespace

void TapeWear::reset() noexcept
{
    disturbance = 0.0f;
    samplesSinceWear = 0;
}

float TapeWear::nextDisturbance (const MotionSettings& motion, float drag) noexcept
{
    if (! motion.tensionWanders)
        return disturbance *= 0.95f;

    // The factor 0.9999 pulls the random walk back towards zero; with hardly any friction there is
    // no walk, and the force fades by 2% a call.
    if (const auto friction = frictionPerDrag * drag + motion.digitalFinger; friction > 0.01f)
        disturbance = (disturbance + random.nextBipolar() * 0.1f * friction) * 0.9999f;
    else
        disturbance *= 0.98f;

    const auto stickiness = 0.95f * motion.motor.age + (motion.autoWear ? autoWearStickiness : 0.0f);

    // Automatic wear alone gives exactly the threshold, so kicks need some motor age as well.
    if (stickiness > autoWearStickiness && random.nextFloat() < stickiness * kickChancePerStickiness)
    {
        const auto kick = (random.nextFloat() + 0.5f) * (10.0f * stickiness + 2.0f);
        disturbance += random.nextFloat() > 0.5f ? kick : -kick;
    }

    return disturbance = std::clamp (disturbance, -strongestDisturbance, strongestDisturbance);
}

void TapeWear::tick (float wearRate, double speed) noexcept
{
    if (wearRate <= leastWearRate || std::abs (speed) <= slowestWearingSpeed)
        return;

    // Samples on a still tape are not counted, but the count so far is kept.
    if (++samplesSinceWear > (int) (reel.getSampleRate() * wearIntervalSeconds))
    {
        samplesSinceWear = 0;
        applyTapeWear (wearRate);
    }
}

void TapeWear::applyTapeWear (float wearRate) noexcept
{
    // A `wearRate` of 0.2 lets about one try in five through.
    if (random.nextFloat() > wearRate)
        return;

    const auto defect = Defect::drawnFrom (random);
    const auto radiusSeconds = 0.005f + 0.015f * random.nextFloat();
    const auto strength = 2.0f * wearRate * random.nextFloat();
    const auto fraction = (float) (defect.seconds / DefectMap::lengthSeconds);

    reel.stampDefectOnAllTracks (fraction, defect.band, defect.kind, radiusSeconds, strength);
    disturbance += random.nextBipolar() * 0.1f * wearRate;
}
} // namespace corvan
