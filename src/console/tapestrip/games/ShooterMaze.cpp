/*
 * Answers what lies in a cell of a fixed maze, how much of a step the walls allow, and how far a
 * ray travels to a wall. All three rest on wallTypeAt(), which counts everything outside the map
 * as wall. That and the closed border of the map are what stop a ray.
 */
#include "console/tapestrip/games/ShooterMaze.h"

namespace corvan
{
namespace
{
constexpr int mazeSize = 16;

// clang-format off
constexpr std::array<std::string_view, mazeSize> shooterMap {
    "1111111111111111",
    "1..............1",
    "1..2..2....3...1",
    "1..............1",
    "1....1111......1",
    "1....1..1..3...1",
    "1....1..1......1",
    "1..............1",
    "1...3.....22...1",
    "1..............1",
    "1..2...1111....1",
    "1......1.......1",
    "1..3...1...2...1",
    "1..............1",
    "1..............1",
    "1111111111111111" };
// clang-format on

/** A ray's way from cell to cell along one axis. */
struct AxisWalk
{
    // The distances are in lengths of the ray. From 2.25 with a ray of 0.5, the cell is 2, a whole
    // cell takes 2 lengths and the next border lies 0.75 * 2 = 1.5 away. A ray of 0 along this
    // axis would give infinity, so the limit keeps the sums finite and the other axis nearer.
    AxisWalk (double from, double ray) noexcept
        : cell ((int) from),
          step (ray < 0.0 ? -1 : 1),
          distancePerCell (std::min (std::abs (1.0 / ray), 1.0e30)),
          distanceToNext ((ray < 0.0 ? from - cell : cell + 1 - from) * distancePerCell)
    {
    }

    /** Returns the distance at which the next cell is entered. */
    double advance() noexcept
    {
        cell += step;
        // Hands back the old distance, which is where the cell just stepped into begins.
        return std::exchange (distanceToNext, distanceToNext + distancePerCell);
    }

    int cell, step;
    double distancePerCell, distanceToNext;
};
} // namespace

int wallTypeAt (int column, int row) noexcept
{
    if (! juce::isPositiveAndBelow (column, mazeSize) || ! juce::isPositiveAndBelow (row, mazeSize))
        return 1;

    const auto cell = shooterMap[(std::size_t) row][(std::size_t) column];
    return cell == '.' ? 0 : cell - '0';
}

bool isFloor (MazePoint point) noexcept
{
    return wallTypeAt ((int) point.x, (int) point.y) == 0;
}

MazePoint stepThroughMaze (MazePoint from, MazePoint step) noexcept
{
    // The second part is tested from where the first one ended. From (1.5, 1.5) a step of (-0.6,
    // 0.1) loses its x, as cell 0 is wall, and ends at (1.5, 1.6). Just the end of a part is
    // tested, so a step must be shorter than a wall is thick.
    for (const auto part : { step.withY (0.0), step.withX (0.0) })
        if (isFloor (from + part))
            from += part;

    return from;
}

WallHit castRay (MazePoint from, MazePoint ray) noexcept
{
    constexpr double nearestWall = 0.0001;

    AxisWalk across (from.x, ray.x), down (from.y, ray.y);
    WallHit hit;

    while (hit.wallType == 0)
    {
        // Whichever border comes first is crossed. Crossing one between rows means that the wall
        // met there faces up or down.
        hit.facesUpOrDown = down.distanceToNext <= across.distanceToNext;
        // The lower limit keeps the distance above zero for callers that divide by it.
        hit.distance = std::max ((hit.facesUpOrDown ? down : across).advance(), nearestWall);
        hit.wallType = wallTypeAt (across.cell, down.cell);
    }

    return hit;
}
} // namespace corvan
