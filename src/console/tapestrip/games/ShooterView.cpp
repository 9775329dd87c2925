/*
 * Draws the shooter as a line drawing seen through the player's eyes, or its title. One ray per
 * column gives the distances from which the walls are outlined, and the same distances then decide
 * which enemies are hidden. Enemies are placed by a Sighting, whose depth is measured the same way
 * as the rays, so the two can be compared. Later layers cover earlier ones: walls, enemies, gun,
 * then text.
 */
#include "console/tapestrip/games/ShooterView.h"

#include "appearance/Fonts.h"
#include "console/tapestrip/games/ScopeScreen.h"

namespace corvan
{
namespace
{
using Player = TapeShooterGame::Player;
using Point = juce::Point<float>;

/** Where something is to the player's eye: how far ahead, and how far to the right in half-views. */
struct Sighting
{
    // Solves way = depth * direction + side * plane. With direction (1, 0), plane (0, 0.5) and a
    // way of (4, 1), the determinant is -0.5, the depth 4 and the side 2, which across() turns
    // into 0.75 of the view. Direction and plane must not be parallel, or the determinant is zero.
    Sighting (const Player& player, MazePoint place)
    {
        const auto way = place - player.position, ahead = player.direction, plane = player.plane;
        const auto determinant = plane.x * ahead.y - plane.y * ahead.x;

        depth = (float) ((way.y * plane.x - way.x * plane.y) / determinant);
        side = (float) ((way.x * ahead.y - way.y * ahead.x) / determinant);
    }

    /** From 0 at the left edge of the view to 1 at the right. */
    float across() const noexcept { return 0.5f * (side / depth + 1.0f); }

    // The depth is negative for what lies behind the player. Check it before calling across(),
    // which divides by it and would mirror such a place into the view.
    float depth, side;
};

void drawTitle (const ScopeScreen& screen)
{
    // After the text come the font height, the centre at 0.28 of the height, the greatest width at
    // 0.7 of the screen, and an echo 2 pixels off.
    screen.drawLogo ({ "TAPE", std::max (20.0f, 0.42f * screen.area.getHeight()), 0.28f, 0.7f, 2.0f });

    screen.writeLine ("INSERT CASSETTE  -  PRESS SPACE TO START", monoFont (screen.sized (0.12f, 11.0f, 22.0f)),
                      phosphorGreen.withAlpha (0.9f), 0.55f);
    screen.writeLine ("W/S MOVE    A/D TURN    SPACE FIRE    ESC EXIT",
                      monoFont (screen.sized (0.1f, 9.0f, 18.0f), juce::Font::plain), phosphorGreen.withAlpha (0.75f),
                      0.71f);
}

/** From the left edge of the view to the right. */
std::vector<WallHit> castRays (const Player& player, float width)
{
    // About one ray for every 3.5 pixels: a width of 700 gets 200, and a width of 100 the least
    // number, 80. There are thus at least two hits, which the division below and the first and
    // last columns in drawWalls() rely on.
    std::vector<WallHit> hits ((std::size_t) std::clamp ((int) (width / 3.5f), 80, 260));

    for (std::size_t i = 0; i < hits.size(); ++i)
    {
        // Runs from -1 for the first ray to exactly 1 for the last.
        const auto side = 2.0 * (double) i / (double) (hits.size() - 1) - 1.0;
        // The ray is not brought to unit length. Its hit distance is therefore a depth along the
        // player's direction, which keeps flat walls straight on the screen.
        hits[i] = castRay (player.position, player.direction + player.plane * side);
    }

    return hits;
}

// Neighbouring rays belong to different wall faces if they differ in kind or facing, or if the
// distance jumps by more than 0.35 of a cell. A face seen at a very flat angle can exceed that
// too.
bool isCornerBetween (const WallHit& left, const WallHit& right)
{
    return std::abs (left.distance - right.distance) > 0.35 || left.wallType != right.wallType
           || left.facesUpOrDown != right.facesUpOrDown;
}

void drawWalls (const ScopeScreen& screen, const std::vector<WallHit>& hits)
{
    const auto& area = screen.area;
    const auto last = hits.size() - 1;

    // -1 is the top of a wall, and 1 its foot.
    const auto pointOf = [&] (std::size_t column, double distance, float edge)
    {
        // The height of a wall falls with its distance: at 2 it spans from 0.25 to 0.75 of the
        // view. Anything nearer than 1 is held at the full height, so no line leaves the area.
        return area.getRelativePoint ((float) column / (float) last,
                                      0.5f + 0.5f * edge / (float) std::max (distance, 1.0));
    };

    juce::Path outlines;

    const auto addUpright = [&] (std::size_t column, double distance)
    { addLine (outlines, pointOf (column, distance, -1.0f), pointOf (column, distance, 1.0f)); };

    for (std::size_t i = 1; i <= last; ++i)
    {
        const auto isCorner = isCornerBetween (hits[i - 1], hits[i]);
        const auto left = hits[i - 1].distance, right = hits[i].distance;

        // At a corner the left wall runs on level to column i, where the upright stands. Using the
        // right distance there would draw a slope between two separate walls.
        for (const auto edge : { -1.0f, 1.0f })
            addLine (outlines, pointOf (i - 1, left, edge), pointOf (i, isCorner ? left : right, edge));

        // The nearer wall is the taller one, so an upright of its height also meets the lines of
        // the farther wall.
        if (isCorner)
            addUpright (i, std::min (left, right));
    }

    // The loop adds uprights at corners alone, so the two sides of the view are closed here.
    addUpright (0, hits.front().distance);
    addUpright (last, hits.back().distance);
    screen.strokeGlowPath (outlines, phosphorGreen, 1.0f);
}

void drawCassette (const ScopeScreen& screen, juce::Rectangle<float> body, juce::Colour colour)
{
    // Places are given from the middle of the body, in fractions of its width and height. A y of
    // 0.5 is the lower edge, so the legs, which end at 0.65, stick out below.
    const auto at = [&] (float x, float y) { return body.getRelativePoint (0.5f + x, 0.5f + y); };
    const auto reelRadius = 0.16f * body.getHeight();

    juce::Path shell, face, spokes, tapeAndLegs;
    shell.addRoundedRectangle (body, 0.12f * body.getHeight());
    addLine (tapeAndLegs, at (-0.2f, -0.04f), at (0.2f, -0.04f));

    for (const auto side : { -1.0f, 1.0f })
    {
        const auto hub = at (0.2f * side, -0.04f);

        addCircle (face, hub, reelRadius);
        addLine (face, at (0.16f * side, -0.3f), at (0.06f * side, -0.23f));
        addLine (tapeAndLegs, at (0.25f * side, 0.5f), at (0.25f * side, 0.65f));

        // A line goes right through the hub, so two of them make a cross of four spokes.
        for (const auto spoke : { Point (reelRadius, 0.0f), Point (0.0f, reelRadius) })
            addLine (spokes, hub - spoke, hub + spoke);
    }

    screen.stroke (shell, colour.withMultipliedAlpha (0.25f), 3.0f);
    screen.stroke (shell, colour, 1.3f);
    screen.stroke (face, colour, 1.2f);
    screen.stroke (spokes, colour, 0.7f);
    screen.stroke (tapeAndLegs, colour, 1.0f);
}

/** All are of one colour and hollow, so their order does not show. */
void drawEnemies (const ScopeScreen& screen, const TapeShooterGame& game, const std::vector<WallHit>& walls)
{
    // Anything behind the player or closer than this is left out, which also keeps the divisions
    // by depth below from blowing up.
    constexpr float nearest = 0.15f;

    for (const auto& enemy : game.enemies)
    {
        const Sighting seen (game.player, enemy.position);

        if (seen.depth <= nearest)
            continue;

        // The clamp gives an enemy whose centre is just off the view the outermost column, so the
        // part of it that shows can still be drawn and the index stays in range.
        const auto column = (std::size_t) (std::clamp (seen.across(), 0.0f, 1.0f) * (float) (walls.size() - 1));
        // The same scale as the walls: at depth 2 a wall is half the height of the view, and a
        // cassette 0.8 of that.
        const auto size = screen.area.getHeight() / seen.depth;
        const auto centre = screen.area.getRelativePoint (seen.across(), 0.5f);

        // Just the column at the centre is compared, so an enemy is drawn whole or not at all. The
        // margin keeps one that is close against a wall from vanishing.
        if (seen.depth < walls[column].distance + nearest)
            drawCassette (screen, juce::Rectangle (1.15f * size, 0.8f * size).withCentre (centre),
                          phosphorGreen.withAlpha (std::clamp (1.6f / seen.depth, 0.35f, 1.0f)));
    }
}

void drawGun (const ScopeScreen& screen, float flashSeconds)
{
    constexpr int numFlashRays = 6;
    const auto height = screen.area.getHeight();
    // The breech is the top of the body, which fills the remaining 0.45 of the height down to the
    // lower edge.
    const Point breech (screen.area.getCentreX(), screen.down (0.55f)), muzzle (breech.x, screen.down (0.41f));

    juce::Path body, barrel, flash;
    body.addRoundedRectangle (breech.x - 0.25f * height, breech.y, 0.5f * height, 0.45f * height, 3.0f);
    addLine (barrel, breech, muzzle);

    for (int ray = 0; ray < numFlashRays; ++ray)
        addLine (flash, muzzle,
                 muzzle
                     + Point (12.0f, 0.0f)
                           .rotatedAboutOrigin (juce::MathConstants<float>::twoPi * (float) ray / numFlashRays));

    screen.stroke (body, phosphorGreen, 1.3f);
    screen.strokeGlowPath (barrel, phosphorGreen, 1.0f);
    // The flash fades as its time runs out: 0.05 seconds left give an alpha of 0.3. At zero the
    // rays are still stroked, but are fully transparent.
    screen.stroke (flash, phosphorGreen.withAlpha (std::min (6.0f * flashSeconds, 0.9f)), 1.0f);
}

/** Points down at the nearest enemy, or the way to turn when that is behind. */
void drawNearestEnemyMarker (const ScopeScreen& screen, const TapeShooterGame& game, float y)
{
    const auto distanceTo = [&] (const ShooterEnemy& enemy)
    { return enemy.position.getDistanceSquaredFrom (game.player.position); };

    // There must be at least one enemy, as the minimum of an empty range is undefined. The caller
    // makes sure of it. Squared distances give the same order as real ones.
    const Sighting seen (game.player, std::ranges::min (game.enemies, {}, distanceTo).position);
    juce::Path marker;

    if (seen.depth > 0.05f)
    {
        // An enemy ahead but outside the view leaves the marker at 0.04 or 0.96 of the width, on
        // the side to turn to.
        const auto x = screen.area.getX() + screen.area.getWidth() * std::clamp (seen.across(), 0.04f, 0.96f);
        const auto size = screen.sized (0.12f, 6.0f, 14.0f);
        marker.addTriangle (x, y + size, x - size, y, x + size, y);
    }
    else
    {
        const auto x = screen.area.getCentreX();
        // A negative reach turns the triangle round, so its tip points left for an enemy on the
        // left and right otherwise.
        const auto size = screen.sized (0.16f, 8.0f, 18.0f), reach = seen.side < 0.0f ? -size : size;
        marker.addTriangle (x + reach, y, x - reach, y - size, x - reach, y + size);
    }

    screen.g.setColour (phosphorGreen.withAlpha (0.9f));
    screen.g.fillPath (marker);
}

void drawHeadsUpDisplay (const ScopeScreen& screen, const TapeShooterGame& game)
{
    using Place = juce::Justification;
    const auto inset = screen.area.reduced (10.0f, 5.0f);
    const auto font = monoFont (screen.sized (0.2f, 14.0f, 30.0f));
    const auto level = "LEVEL " + juce::String (game.level);

    screen.writeOver ("HEALTH " + juce::String (game.player.health), font, phosphorGreen, inset, Place::topLeft);
    screen.writeOver (level + "   SCORE " + juce::String (game.score), font, phosphorGreen, inset, Place::topRight);

    // Death is tested first, so a player who dies with no enemies left reads the message for the
    // dead.
    if (game.screen == TapeShooterGame::Screen::dead)
    {
        screen.writeOver ("EATEN BY TAPE  -  FIRE TO RESTART", monoFont (screen.sized (0.34f, 18.0f, 40.0f)),
                          phosphorGreen, screen.area);
    }
    else if (game.enemies.empty())
    {
        screen.writeOver (level + " CLEARED!  -  FIRE FOR NEXT", monoFont (screen.sized (0.3f, 16.0f, 34.0f)),
                          phosphorGreen, screen.area);
    }
    else
    {
        screen.writeOver ("TAPES LEFT " + juce::String (game.enemies.size()),
                          monoFont (screen.sized (0.15f, 12.0f, 22.0f), juce::Font::plain),
                          phosphorGreen.withAlpha (0.75f), inset, Place::bottomLeft);
        // Directly below the top line of text, whose height depends on the same font.
        drawNearestEnemyMarker (screen, game, inset.getY() + font.getHeight());
    }
}
} // namespace

void renderShooter (juce::Graphics& g, const TapeShooterGame& game, juce::Rectangle<float> area)
{
    // Blanks the area, so it comes before all other drawing, the title included.
    const ScopeScreen screen (g, area);

    if (game.screen == TapeShooterGame::Screen::title)
        return drawTitle (screen);

    // Cast once per picture and shared, so that walls and enemies agree on what hides what.
    const auto walls = castRays (game.player, area.getWidth());

    // The horizon at half the height, towards which the walls shrink with distance.
    screen.line ({ area.getX(), area.getCentreY(), area.getRight(), area.getCentreY() }, phosphorGreen.withAlpha (0.3f),
                 0.8f);
    drawWalls (screen, walls);
    drawEnemies (screen, game, walls);
    drawGun (screen, game.player.muzzleFlashSeconds);
    drawHeadsUpDisplay (screen, game);
}
} // namespace corvan
