#pragma once

#include "appearance/geometry/FaceGeometry.h"

namespace corvan
{
/** How the deck's moving parts stand. Angles are in radians. */
struct DeckPose
{
    /** How much of the reel lies between the counter's zero and the heads, 0 to 1. */
    float progress = 0.0f;

    float supplyAngle = 0.0f, takeupAngle = 0.0f;
    float armAngle = 0.0f;
    float headGapMs = 0.0f;

    /** How far the grain of the tape has moved, in units of the canvas. */
    float tapeTravel = 0.0f;

    bool running = false, reversed = false;

    float supplyRadius() const noexcept { return packRadius (1.0f - progress); }
    float takeupRadius() const noexcept { return packRadius (progress); }

    /** The arms rest splayed outwards. */
    float leftArmAngle() const noexcept { return armAngle + 0.5f; }
    float rightArmAngle() const noexcept { return armAngle - 0.5f; }

    /** Follows the motor from one angle to the next by the shorter way. The emptier reel turns the faster. */
    void turnReels (double fromMotorAngle, double toMotorAngle) noexcept;

    /** False while no part has moved far enough to be seen. */
    bool differsVisiblyFrom (const DeckPose&) const noexcept;

private:
    static float packRadius (float fullness) noexcept
    {
        return std::lerp (geometry::DeckGeometry::emptyPackRadius, geometry::DeckGeometry::fullPackRadius, fullness);
    }
};

/** From the supply reel round the arms and guides and past the heads to the take-up reel. */
juce::Path tapePath (const geometry::DeckGeometry&, const DeckPose&);
} // namespace corvan
