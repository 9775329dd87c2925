#pragma once

#include "console/tapestrip/games/ShooterMaze.h"
#include "engine/tape/Random48.h"

namespace corvan
{
struct ShooterInput
{
    bool forward = false, back = false, turnLeft = false, turnRight = false, fire = false;
};

/** A cassette on legs. */
struct ShooterEnemy
{
    MazePoint position;
    float secondsToBite = 0.0f;
};

/** The rules of the shooter: cassettes close in through a maze and bite, and each level brings more of them. */
class TapeShooterGame
{
public:
    enum class Screen
    {
        title,
        playing,
        dead,
        levelCleared
    };

    struct Player
    {
        /** The plane spans half the field of view, square to the direction. */
        MazePoint position { 3.5, 3.5 }, direction { 1.0, 0.0 }, plane { 0.0, 0.95 };

        int health = 100;
        float fireCooldownSeconds = 0.0f, muzzleFlashSeconds = 0.0f;
    };

    void start();
    void update (float seconds, const ShooterInput&);

    /** Puts the player back at the start, among that level's enemies. */
    void startLevel (int number);

    Screen screen = Screen::title;
    int level = 1, score = 0;
    Player player;

    /** The living ones. */
    std::vector<ShooterEnemy> enemies;

private:
    void leaveScreen();
    void placeEnemies (int count);

    void movePlayer (float seconds, const ShooterInput&);
    void fire();
    bool canHit (const ShooterEnemy&) const;
    void moveEnemy (ShooterEnemy&, float seconds);

    bool fireWasDown = false;
    Random48 random;
};
} // namespace corvan
