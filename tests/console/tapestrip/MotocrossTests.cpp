/*
 * Drives the motocross game without a window, in fixed steps of a thirtieth of a second, and reads
 * the game's own fields back. The fixture throws away the generated features and rivals, so
 * whatever slows, lifts or stops the bike was placed by the test. Score passes from one level to
 * the next, and the best one goes through a file that a second game object reads.
 */
#include "console/tapestrip/games/StripGames.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
using Screen = TapeMotocrossGame::Screen;
using Kind = TrackFeature::Kind;

class Motocross : public testing::Test
{
protected:
    Motocross() { startOnEmptyTrack (1); }

    void startOnEmptyTrack (int level)
    {
        game.startLevel (level);
        game.score = 0;
        game.track.features.clear();
        game.track.rivals.clear();
    }

    void ride (int ticks, MotocrossInput input = {})
    {
        while (--ticks >= 0)
            game.update (1.0f / 30.0f, input);
    }

    // Declared first because both references reach into it. Assigning to bike overwrites the
    // game's own bike, and fields left out of the braces go back to their defaults.
    StripGames games;
    TapeMotocrossGame& game = games.motocross;
    TapeMotocrossGame::Bike& bike = game.bike;
};
} // namespace

TEST (MotocrossTracks, AreAlwaysTheSameForALevel)
{
    struct Level
    {
        int number;
        float length, seconds;
        std::size_t numFeatures, numRivals;
        float lastFeatureStart, lastRivalPosition;
    };

    for (const auto& level : { Level { 1, 255.0f, 31.875f, 22, 2, 225.85f, 64.30f },
                               Level { 10, 750.0f, 70.09f, 193, 11, 735.10f, 568.09f },
                               Level { 20, 1300.0f, 94.89f, 409, 16, 1284.33f, 811.28f } })
    {
        const auto track = MotocrossTrack::generateTrack (level.number);

        EXPECT_EQ (track.length, level.length);
        EXPECT_NEAR (track.secondsAllowed, level.seconds, 0.01);
        ASSERT_EQ (track.features.size(), level.numFeatures);
        ASSERT_EQ (track.rivals.size(), level.numRivals);
        EXPECT_NEAR (track.features.back().start, level.lastFeatureStart, 0.02);
        EXPECT_NEAR (track.rivals.back().position, level.lastRivalPosition, 0.02);
    }
}

TEST_F (Motocross, MudAndBumpsSlowOnlyTheirOwnLane)
{
    game.track.features = { { 0.0f, 200.0f, 2, Kind::mud }, { 0.0f, 200.0f, 1, Kind::bumps } };

    ride (60, { .throttle = true });
    EXPECT_EQ (bike.speed, 4.5f);

    ride (60, { .up = true, .throttle = true });
    EXPECT_EQ (bike.lane(), 1) << "a held key changes lane once";
    EXPECT_EQ (bike.speed, 6.5f);

    // One step without up releases the key, so the next hold counts as a new press and moves the
    // bike on to the clear lane.
    ride (1, { .throttle = true });
    ride (120, { .up = true, .throttle = true });
    EXPECT_NEAR (bike.speed, 11.0f, 0.01f);
}

TEST_F (Motocross, ARampLaunchesOnlyABikeThatIsFastEnough)
{
    bike = { .speed = 2.9f, .height = 0.5f, .onRamp = true };
    ride (1);
    EXPECT_FALSE (bike.airborne);
    EXPECT_EQ (bike.height, 0.0f);

    game.track.features = { { 4.0f, 3.0f, 2, Kind::ramp } };
    bike = { .speed = 11.0f };
    // At 11 a second, eight steps cover 8 * 11 / 30 = 2.93, just short of the ramp's length of 3.
    // The ninth makes it 3.3 and takes the bike off the end.
    ride (8, { .throttle = true });
    EXPECT_TRUE (bike.onRamp);

    ride (1, { .throttle = true });
    EXPECT_TRUE (bike.airborne);
    // The launch gives 7.1, and the same step already takes off a thirtieth of a gravity of 22.
    EXPECT_NEAR (bike.verticalVelocity, 7.1f - 22.0f / 30.0f, 1.0e-4);
}

TEST_F (Motocross, TheLandingIsJudgedByThePitch)
{
    // The nose drops another 0.03 during the last step.
    const std::tuple<float, float, int, int> landings[] {
        { 0.12f, 11.6f, 100, 0 }, { 0.14f, 8.6f, 0, 0 }, { -0.5f, 8.6f, 0, 0 }, { 0.46f, 10.0f, 0, 1 }
    };

    // The first two pitches lie on either side of the limit for a bonus. The last wipes out while
    // -0.5, further from level, costs speed alone, so the two directions have different limits.
    for (const auto& [pitch, speed, score, wipeouts] : landings)
    {
        startOnEmptyTrack (2);
        bike = { .speed = 10.0f, .height = 0.01f, .verticalVelocity = -5.0f, .pitch = pitch, .airborne = true };
        ride (1);

        EXPECT_NEAR (bike.speed, speed, 0.02f);
        EXPECT_EQ (std::pair (game.score, game.wipeouts), std::pair (score, wipeouts));
    }
}

TEST_F (Motocross, TurboOverheatsTheEngineUnlessArrowsCoolIt)
{
    ride (175, { .turbo = true });
    EXPECT_EQ (bike.overheatSeconds, 0.0f);
    ride (3, { .turbo = true });
    EXPECT_GT (bike.overheatSeconds, 0.0f);

    ride (70, { .turbo = true });
    EXPECT_EQ (bike.speed, 0.0f);

    bike = { .height = 3.0f, .airborne = true, .temperature = 1.0f };
    ride (5, { .turbo = true });
    EXPECT_EQ (bike.overheatSeconds, 0.0f) << "not in the air";

    game.track.features = { { 0.0f, 10.0f, 2, Kind::coolingArrows } };
    ride (1, { .turbo = true });
    EXPECT_EQ (bike.temperature, 0.0f);
}

TEST_F (Motocross, ARivalScoresOnceFromAboveAndIsACrashOnTheGround)
{
    game.track.rivals = { { .position = 4.5f, .lane = 2 }, { .position = 4.5f, .lane = 1 } };
    bike = { .height = 3.0f, .airborne = true };

    ride (5);
    EXPECT_EQ (std::pair (game.score, game.wipeouts), std::pair (75, 0));

    // A fall from 3.0 under a gravity of 22 takes about 16 steps, so these 20 bring the bike down
    // to where the rival in its lane can be hit.
    ride (20);
    EXPECT_EQ (std::pair (game.score, game.wipeouts), std::pair (75, 1));
}

TEST_F (Motocross, TheFinishPaysForTimeLevelAndACleanRunAndTheBestScoreIsKept)
{
    // The clean run goes first, so that its 1575 has to outlast the 1075 that follows.
    for (const auto& [wipeouts, score] : { std::pair { 0, 75 + 1000 + 500 }, { 1, 75 + 1000 } })
    {
        startOnEmptyTrack (2);
        game.wipeouts = wipeouts;
        game.secondsLeft = 3.9f;
        bike.distance = game.track.length;
        ride (1);
        EXPECT_EQ (std::pair (game.screen, game.score), std::pair (Screen::levelCleared, score));
    }

    ride (1, { .start = true });
    EXPECT_EQ (std::pair (game.level, game.score), std::pair (3, 1075));

    // Two thousand steps are nearly 67 seconds, enough for the clock to run out. Start stays held,
    // and that must not begin a new game.
    ride (2000, { .start = true });
    EXPECT_EQ (game.screen, Screen::outOfTime);
    EXPECT_EQ (TapeMotocrossGame::highScorePath().loadFileAsString(), "1575");

    TapeMotocrossGame next;
    next.start();
    EXPECT_EQ (next.highScore, 1575);
}

TEST_F (Motocross, AHeldPointerStartsSteersAndBoosts)
{
    const juce::Rectangle area (100, 100);

    games.start (StripGames::Game::motocross);
    games.holdPointer ({ 10.0f, 90.0f }, area);
    games.tick ({});
    games.tick ({});
    EXPECT_EQ (bike.targetLane, 3);
    EXPECT_EQ (bike.temperature, 0.0f);

    games.movePointer ({ 60.0f, 10.0f }, area);
    games.tick ({});
    EXPECT_EQ (bike.targetLane, 3);
    EXPECT_GT (bike.temperature, 0.0f);

    games.end();
    EXPECT_FALSE (TapeMotocrossGame::highScorePath().exists()) << "no score, no file";
}
} // namespace corvan::test
