/*
 * Builds the track of a level from a random generator seeded by the level alone, so the order and
 * number of the draws are part of each track. Cooling arrows go down first, because place drops
 * whatever would crowd a feature already there, and obstacles must give way to them. Rivals are
 * scattered last, without regard to the features.
 */
#include "console/tapestrip/games/MotocrossTrack.h"

#include "engine/tape/Random48.h"

#include <array>

namespace corvan
{
namespace
{
using Kind = TrackFeature::Kind;

constexpr int numLanes = MotocrossTrack::numLanes, mostRivals = 16;

struct Obstacle
{
    Kind kind;

    /** It is chosen by a percentage below this. */
    int chanceLimit;

    float shortest, lengthRange, companionLength;
};

// The limits add up, so they must rise and end at 100: ramps get 46 %, bumps 28 % and mud 26 %. A
// draw of 46 is already bumps, as upper_bound takes the first limit above it.
constexpr std::array<Obstacle, 3> obstacles { { { Kind::ramp, 46, 2.2f, 1.6f, 2.6f },
                                                { Kind::bumps, 74, 4.5f, 4.5f, 6.0f },
                                                { Kind::mud, 100, 3.0f, 3.5f, 4.0f } } };

/** Drops a feature that would crowd another on its lane. */
void place (MotocrossTrack& track, const TrackFeature& feature)
{
    constexpr float leastGap = 1.6f;

    const auto crowds = [&] (const TrackFeature& other)
    {
        return other.lane == feature.lane && other.end() + leastGap > feature.start
               && feature.end() + leastGap > other.start;
    };

    if (std::ranges::none_of (track.features, crowds))
        track.features.push_back (feature);
}

void placeCoolingArrows (MotocrossTrack& track, Random48& random)
{
    for (auto start = 60.0f; start < track.length - 20.0f; start += 105.0f)
    {
        const auto upperLane = random.nextInt (numLanes - 1);

        for (const auto lane : { upperLane, upperLane + 1 })
            place (track, { start, 6.0f, lane, Kind::coolingArrows });
    }
}

void placeObstacles (MotocrossTrack& track, int level, Random48& random)
{
    // Level 1 gives 100 / 7, about 14.3 m, and from level 11 on the spacing stays at 100 / 26,
    // about 3.8 m. Each step is 0.65 to 1.55 times that.
    const auto spacing = 100.0f / (float) std::clamp (2 * level + 5, 6, 26);
    const auto companionChance = 4 * level + 18;

    for (auto start = 26.0f; start < track.length - 14.0f; start += (0.65f + 0.9f * random.nextFloat()) * spacing)
    {
        const auto chance = random.nextInt (100), lane = random.nextInt (numLanes);
        const auto& obstacle = *std::ranges::upper_bound (obstacles, chance, {}, &Obstacle::chanceLimit);

        place (track, { start, obstacle.shortest + obstacle.lengthRange * random.nextFloat(), lane, obstacle.kind });

        if (random.nextInt (100) < companionChance)
        {
            // Steps on by 1 to 3 lanes and wraps round, so the companion never shares the first
            // obstacle's lane.
            const auto otherLane = (lane + 1 + random.nextInt (numLanes - 1)) % numLanes;
            place (track, { start, obstacle.companionLength, otherLane, obstacle.kind });
        }
    }
}

void placeRivals (MotocrossTrack& track, int level, Random48& random)
{
    track.rivals.resize ((std::size_t) std::min (level + 1, mostRivals));

    for (auto& rival : track.rivals)
    {
        rival.position = 40.0f + random.nextFloat() * (track.length - 60.0f);
        rival.lane = random.nextInt (numLanes);
        rival.speed = 2.0f + 3.0f * random.nextFloat();
    }
}
} // namespace

MotocrossTrack MotocrossTrack::generateTrack (int level)
{
    MotocrossTrack track;
    track.length = 200.0f + 55.0f * (float) level;
    // Level 1 has 255 m at 8 m/s, about 31.9 s; level 2 has 310 m at 8.3 m/s, about 37.3 s.
    track.secondsAllowed = track.length / (8.0f + 0.3f * (float) (level - 1));

    Random48 random ((Random48::Seed) level * 7919 + 502245);
    placeCoolingArrows (track, random);
    placeObstacles (track, level, random);
    placeRivals (track, level, random);

    std::ranges::stable_sort (track.features, {}, &TrackFeature::start);
    return track;
}

// Both ends count as inside. The pointer leads into the features vector and holds only while that
// is left unchanged.
const TrackFeature* MotocrossTrack::featureAt (Kind kind, int lane, float distance) const noexcept
{
    for (const auto& feature : features)
        if (feature.kind == kind && feature.lane == lane && feature.start <= distance && distance <= feature.end())
            return &feature;

    return nullptr;
}
} // namespace corvan
