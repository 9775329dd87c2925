/*
 * Plays the maze shooter in steps of a thirtieth of a second, with enemies and player put where
 * each case needs them. Most distances follow from a player who starts at (3.5, 3.5) looking along
 * x.
 */
#include "console/tapestrip/games/TapeShooterGame.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
using Screen = TapeShooterGame::Screen;

class Shooter : public testing::Test
{
protected:
    Shooter() { game.startLevel (1); }

    void play (int ticks, ShooterInput input = {})
    {
        while (--ticks >= 0)
            game.update (1.0f / 30.0f, input);
    }

    // The step without fire makes the next one a fresh press, which the screens between games wait
    // for.
    void pressFire()
    {
        play (1);
        play (1, { .fire = true });
    }

    TapeShooterGame game;
};
} // namespace

TEST_F (Shooter, EachLevelBringsMoreEnemiesOnTheFloorAndAwayFromThePlayer)
{
    // The counts fit 3 + 2 * level up to a limit of 40: level 18 gives 39, and level 19 would give
    // 41.
    for (const auto& [level, count] : { std::pair { 1, 5 }, { 2, 7 }, { 18, 39 }, { 19, 40 }, { 50, 40 } })
    {
        game.startLevel (level);
        EXPECT_EQ (std::ssize (game.enemies), count);

        for (const auto& enemy : game.enemies)
            EXPECT_GE (enemy.position.getDistanceSquaredFrom ({ 3.5, 3.5 }), 6.0);

        play (200);

        for (const auto& enemy : game.enemies)
            EXPECT_TRUE (isFloor (enemy.position));
    }
}

TEST_F (Shooter, AShotTakesOnlyTheNearestEnemyInItsSightsAndNotBehindAWall)
{
    // The enemy aside is the closest but stands 0.45 off the line at a distance of 2, outside the
    // sights. The near one is 0.1 off at a distance of 5.
    const MazePoint far (12.5, 3.5), near (8.5, 3.6), aside (5.5, 3.05);
    game.enemies = { { far }, { near }, { aside } };

    play (1, { .fire = true });
    ASSERT_EQ (game.enemies.size(), 2u);
    EXPECT_NEAR (game.enemies[0].position.x, far.x, 0.1);
    EXPECT_NEAR (game.enemies[1].position.x, aside.x, 0.1);

    play (9, { .fire = true });
    EXPECT_EQ (game.score, 100) << "still cooling down";
    play (1, { .fire = true });
    EXPECT_EQ (game.score, 200);

    game.player = { .position = { 3.5, 5.5 } };
    game.enemies = { { { 9.5, 5.5 } } };
    play (1, { .fire = true });
    EXPECT_EQ (game.enemies.size(), 1u);
    // The new player began without a flash, so this shows that a shot was fired and the wall
    // stopped it.
    EXPECT_GT (game.player.muzzleFlashSeconds, 0.0f);
}

TEST_F (Shooter, ThePlayerTurnsAndSlidesAlongWalls)
{
    game.player.position = { 3.5, 1.5 };
    play (9, { .turnLeft = true });
    play (30, { .forward = true });

    // Nine steps turn by 0.75, and a second forward covers 3.0. The part along the wall is kept in
    // full while y stops just inside it.
    EXPECT_NEAR (game.player.position.x, 3.5 + 3.0 * std::cos (0.75), 1.0e-3);
    EXPECT_NEAR (game.player.position.y, 1.04, 0.04);
    EXPECT_NEAR (castRay ({ 3.5, 3.5 }, { 1.0, 0.0 }).distance, 11.5, 1.0e-9);
}

TEST_F (Shooter, BitesComeAtOnceAndThenSteadilyUntilDeathResetsTheGame)
{
    game.startLevel (3);
    game.score = 700;
    game.enemies = { { { 3.1, 3.5 } } };

    play (17);
    EXPECT_EQ (game.player.health, 92);
    play (3);
    EXPECT_EQ (game.player.health, 84);

    // Bites of 8 do not divide 100, so the thirteenth has to stop at 0.
    play (300);
    EXPECT_EQ (game.player.health, 0);
    EXPECT_EQ (game.screen, Screen::dead);

    pressFire();
    EXPECT_EQ (std::tuple (game.screen, game.level, game.score, game.player.health),
               std::tuple (Screen::playing, 1, 0, 100));
}

TEST_F (Shooter, AClearedLevelKeepsTheScoreAndWaitsForAFreshPress)
{
    game.enemies = { { { 8.5, 3.5 } } };
    play (30, { .fire = true });
    EXPECT_EQ (game.screen, Screen::levelCleared);

    pressFire();
    EXPECT_EQ (std::tuple (game.screen, game.level, game.score), std::tuple (Screen::playing, 2, 100));
}
} // namespace corvan::test
