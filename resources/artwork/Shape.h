#pragma once

#include "Material.h"

namespace corvan::artwork
{
/** An outline, given as the distance to it: negative inside. Edges, bevels and shadows all follow from that. */
struct Shape
{
    Box bounds;
    std::function<float (Point)> distance;

    /** The direction in which the distance grows. */
    Point outwards (Point p) const
    {
        constexpr auto step = 0.05f;
        const auto here = distance (p);
        return Point (distance (p.translated (step, 0)) - here, distance (p.translated (0, step)) - here) / step;
    }
};

/** To a rectangle that reaches `half` from the origin. */
inline float boxDistance (Point p, Point half, float corner) noexcept
{
    const auto x = std::abs (p.x) - half.x + corner, y = std::abs (p.y) - half.y + corner;
    return (x > 0 && y > 0 ? length ({ x, y }) : std::max (x, y)) - corner;
}

inline Shape box (Box bounds, float corner)
{
    const auto centre = bounds.getCentre(), half = centre - bounds.getTopLeft();
    return { bounds, [=] (Point p) { return boxDistance (p - centre, half, corner); } };
}

inline Box boxAround (Point centre, float width, float height)
{
    return Box (width, height).withCentre (centre);
}

inline Shape disc (Point centre, float radius)
{
    return { boxAround (centre, 2 * radius, 2 * radius), [=] (Point p) { return length (p - centre) - radius; } };
}

inline Shape ring (Point centre, float radius, float width)
{
    const auto side = 2 * radius + width;
    return { boxAround (centre, side, side),
             [=] (Point p) { return std::abs (length (p - centre) - radius) - width / 2; } };
}

/** With round ends. */
inline Shape line (Point from, Point to, float width)
{
    const auto run = to - from;

    const auto distance = [=] (Point p)
    {
        const auto along = saturate ((p - from).getDotProduct (run) / run.getDotProduct (run));
        return length (p - from - run * along) - width / 2;
    };

    return { Box (from, to).expanded (width / 2), distance };
}

/** Clockwise from straight up. */
inline float bearing (Point p) noexcept
{
    return std::atan2 (p.x, -p.y);
}

/** Part of a ring, between two bearings less than half a turn from straight up. */
inline Shape arc (Point centre, float radius, float width, float from, float to)
{
    const auto distance = [=] (Point p)
    {
        return length (p - centre.getPointOnCircumference (radius, juce::jlimit (from, to, bearing (p - centre))))
               - width / 2;
    };

    return { ring (centre, radius, width).bounds, distance };
}

inline Shape without (const Shape& shape, const Shape& hole)
{
    return { shape.bounds, [=] (Point p) { return std::max (shape.distance (p), -hole.distance (p)); } };
}

inline Shape within (const Shape& shape, const Shape& window)
{
    return { shape.bounds.getIntersection (window.bounds),
             [=] (Point p) { return std::max (shape.distance (p), window.distance (p)); } };
}
} // namespace corvan::artwork
