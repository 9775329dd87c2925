#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** A place or a direction in the maze, whose cells are one unit wide. */
using MazePoint = juce::Point<double>;

/** 0 for floor, and from 1 to 3 for the kinds of wall. Everything outside the maze is wall. */
int wallTypeAt (int column, int row) noexcept;

bool isFloor (MazePoint) noexcept;

/** Takes as much of the step as the walls allow, first across and then down, and so slides along them. */
MazePoint stepThroughMaze (MazePoint from, MazePoint step) noexcept;

struct WallHit
{
    /** In lengths of the ray. */
    double distance = 0.0;

    int wallType = 0;
    bool facesUpOrDown = false;
};

WallHit castRay (MazePoint from, MazePoint ray) noexcept;
} // namespace corvan
