/*
 * Runs a maze shooter one frame at a time. During play update() moves the player first, then
 * fires, then lets the enemies step and bite, so shots and bites are both judged from the player's
 * new place, and a cassette shot in this frame no longer bites. The end of the level is decided
 * last, from the health and the enemies that are left. On the other screens just a new press of
 * fire counts, and leaveScreen() turns it into the next level or a start of play.
 */
#include "console/tapestrip/games/TapeShooterGame.h"

namespace corvan
{
namespace
{
constexpr double turnRadiansPerSecond = 2.5, playerSpeed = 3.0, enemySpeed = 1.1;

constexpr float secondsBetweenShots = 0.32f, flashSeconds = 0.12f;
// The cosine of the widest angle between aim and enemy that still hits, about 9.9 degrees to
// either side.
constexpr double leastAimCosine = 0.985;
constexpr int pointsPerEnemy = 100;

constexpr double biteReach = 0.55;
constexpr float secondsBetweenBites = 0.6f;
constexpr int healthPerBite = 8;

constexpr int mostEnemies = 40, mostSpawnAttempts = 4000;
constexpr double leastSquaredSpawnDistance = 6.0;

constexpr MazePoint shooterSpawnPoints[] { { 8.5, 2.5 },  { 12.5, 5.5 }, { 6.5, 8.5 },  { 4.5, 13.5 }, { 10.5, 12.5 },
                                           { 13.5, 8.5 }, { 2.5, 2.5 },  { 13.5, 2.5 }, { 2.5, 13.5 }, { 8.5, 10.5 } };
} // namespace

void TapeShooterGame::start()
{
    score = 0;
    startLevel (1);
    // Has to come after startLevel(), which sets the screen to playing.
    screen = Screen::title;
}

void TapeShooterGame::startLevel (int number)
{
    screen = Screen::playing;
    level = number;
    // Reset before the enemies are placed, because placeEnemies() keeps its distance from the
    // player's position.
    player = {};
    // Level 1 asks for 5 enemies and level 18 for 39. From level 19 on it stays at 40.
    placeEnemies (std::min (2 * level + 3, mostEnemies));
}

void TapeShooterGame::update (float seconds, const ShooterInput& input)
{
    player.muzzleFlashSeconds = std::max (player.muzzleFlashSeconds - seconds, 0.0f);
    player.fireCooldownSeconds = std::max (player.fireCooldownSeconds - seconds, 0.0f);

    // Kept up to date during play too, so a button still held when the level ends does not skip
    // the screen that follows.
    const auto firePressed = ! std::exchange (fireWasDown, input.fire) && input.fire;

    if (screen != Screen::playing)
    {
        if (firePressed)
            leaveScreen();

        return;
    }

    movePlayer (seconds, input);

    if (input.fire && player.fireCooldownSeconds <= 0.0f)
        fire();

    for (auto& enemy : enemies)
        moveEnemy (enemy, seconds);

    if (player.health == 0)
        screen = Screen::dead;
    else if (enemies.empty())
        screen = Screen::levelCleared;
}

void TapeShooterGame::leaveScreen()
{
    if (screen == Screen::levelCleared)
        return startLevel (level + 1);

    // After a death, start() builds level 1 again and shows the title, which the last line
    // replaces with playing at once.
    if (screen == Screen::dead)
        start();

    screen = Screen::playing;
}

void TapeShooterGame::placeEnemies (int count)
{
    const auto tryAt = [&] (MazePoint place)
    {
        // The limit is squared: 6 means about 2.45 away. With the player at 3.5, 3.5 the spawn
        // point 2.5, 2.5 has a squared distance of 2 and is refused.
        if (std::ssize (enemies) < count && isFloor (place)
            && place.getDistanceSquaredFrom (player.position) >= leastSquaredSpawnDistance)
            enemies.push_back ({ place });
    };

    const auto anywhere = [this] { return 1.5 + 13.0 * random.nextFloat(); };

    enemies.clear();
    std::ranges::for_each (shooterSpawnPoints, tryAt);

    // The attempts are limited so that a crowded maze cannot hang the game. The level may then
    // begin with fewer enemies than asked for.
    for (int attempt = 0; attempt < mostSpawnAttempts && std::ssize (enemies) < count; ++attempt)
        tryAt ({ anywhere(), anywhere() });
}

void TapeShooterGame::movePlayer (float seconds, const ShooterInput& input)
{
    const auto turn = ((int) input.turnRight - (int) input.turnLeft) * turnRadiansPerSecond * seconds;
    const auto stride = ((int) input.forward - (int) input.back) * playerSpeed * seconds;

    // Direction and plane turn by the same angle, which keeps them square to each other.
    player.direction = player.direction.rotatedAboutOrigin (turn);
    player.plane = player.plane.rotatedAboutOrigin (turn);
    player.position = stepThroughMaze (player.position, player.direction * stride);
}

void TapeShooterGame::fire()
{
    const auto distanceTo = [this] (const ShooterEnemy& enemy)
    { return enemy.position.getDistanceFrom (player.position); };

    auto victim = enemies.end();

    // One shot takes at most one enemy, the nearest of those that canHit() accepts.
    for (auto enemy = enemies.begin(); enemy != enemies.end(); ++enemy)
        if (canHit (*enemy) && (victim == enemies.end() || distanceTo (*enemy) < distanceTo (*victim)))
            victim = enemy;

    if (victim != enemies.end())
    {
        enemies.erase (victim);
        score += pointsPerEnemy;
    }

    player.fireCooldownSeconds = secondsBetweenShots;
    player.muzzleFlashSeconds = flashSeconds;
}

bool TapeShooterGame::canHit (const ShooterEnemy& enemy) const
{
    const auto way = enemy.position - player.position;
    const auto distance = way.getDistanceFromOrigin();

    // The direction has length 1, so the dot product is the distance times the cosine, and no
    // division is needed. The ray is cast with the whole way to the enemy, and a wall counts as
    // behind the enemy from 1.0 on.
    return distance > 0.0 && way.getDotProduct (player.direction) >= leastAimCosine * distance
           && castRay (player.position, way).distance >= 1.0;
}

void TapeShooterGame::moveEnemy (ShooterEnemy& enemy, float seconds)
{
    const auto way = player.position - enemy.position;
    const auto distance = way.getDistanceFromOrigin();

    // An enemy right on top of the player has no direction to walk in, and the division would blow
    // up.
    if (distance > 0.001)
        enemy.position = stepThroughMaze (enemy.position, way * (enemySpeed * seconds / distance));

    if (distance >= biteReach)
        return;

    // Runs down just while the player is in reach. It begins at 0, so the first bite lands in the
    // first frame within reach.
    enemy.secondsToBite -= seconds;

    if (enemy.secondsToBite <= 0.0f)
    {
        enemy.secondsToBite = secondsBetweenBites;
        // Stops at exactly 0, which update() tests for: from 100, the 13th bite would give -4.
        player.health = std::max (player.health - healthPerBite, 0);
    }
}
} // namespace corvan
