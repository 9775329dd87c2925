#pragma once

#include <vector>

namespace corvan
{
struct TrackFeature
{
    enum class Kind
    {
        ramp,
        bumps,
        mud,
        coolingArrows
    };

    /** In metres. */
    float start = 0.0f, length = 0.0f;

    int lane = 0;
    Kind kind = Kind::ramp;

    float end() const noexcept { return start + length; }
};

struct RivalBike
{
    float position = 0.0f, speed = 0.0f;
    int lane = 0;

    /** Jumping over a rival scores once. */
    bool passed = false;
};

/** One level of the motocross game. Lane 0 is at the top. */
struct MotocrossTrack
{
    static constexpr int numLanes = 4;

    /** Always the same track for the same level. */
    static MotocrossTrack generateTrack (int level);

    /** nullptr when the lane has nothing of that kind there. */
    const TrackFeature* featureAt (TrackFeature::Kind, int lane, float distance) const noexcept;

    float length = 0.0f, secondsAllowed = 0.0f;
    std::vector<TrackFeature> features;
    std::vector<RivalBike> rivals;
};
} // namespace corvan
