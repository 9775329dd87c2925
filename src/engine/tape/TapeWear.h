#pragma once

#include "engine/tape/DeckSettings.h"
#include "engine/tape/Reel.h"

namespace corvan
{
/** What moving does to a tape: its tension wanders, and now and then it picks up a defect. Once per sample. */
class TapeWear
{
public:
    explicit TapeWear (Reel& reelToWear) : reel (reelToWear) {}

    void reset() noexcept;

    /** The force on the tension arm. `drag` is that of the tape under the first track's head. */
    float nextDisturbance (const MotionSettings&, float drag) noexcept;

    void tick (float wearRate, double speed) noexcept;

    /** Whether nothing pushes the tension arm. */
    bool isCalm() const noexcept { return disturbance == 0.0f; }

private:
    void applyTapeWear (float wearRate) noexcept;

    Reel& reel;
    Random48 random;
    float disturbance = 0.0f;
    int samplesSinceWear = 0;
};
} // namespace corvan
