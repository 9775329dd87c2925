#pragma once

#include <juce_graphics/juce_graphics.h>

/** Surfaces, and how they look from straight above under one lamp that hangs to the upper left. */
namespace corvan::artwork
{
using Point = juce::Point<float>;
using Box = juce::Rectangle<float>;

/** Display values from 0 to 1, which may overshoot until the picture is saved. */
struct Rgb
{
    float r = 0, g = 0, b = 0;

    constexpr Rgb operator* (float gain) const noexcept { return { r * gain, g * gain, b * gain }; }
    constexpr Rgb operator+ (Rgb other) const noexcept { return { r + other.r, g + other.g, b + other.b }; }
};

constexpr Rgb rgb (juce::uint32 hex) noexcept
{
    return Rgb { (float) (hex >> 16 & 255), (float) (hex >> 8 & 255), (float) (hex & 255) } * (1.0f / 255);
}

inline constexpr Rgb black {}, white { 1, 1, 1 };

constexpr Rgb mix (Rgb from, Rgb to, float amount) noexcept
{
    return from * (1 - amount) + to * amount;
}

constexpr float saturate (float value) noexcept
{
    return std::min (std::max (value, 0.0f), 1.0f);
}

/** Eases from 0 at `from` to 1 at `to`, which may be the smaller. */
constexpr float ramp (float from, float to, float value) noexcept
{
    const auto t = saturate ((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

inline float length (Point p) noexcept
{
    return std::sqrt (p.x * p.x + p.y * p.y);
}

/** Smooth noise from -1 to 1 with features about one unit across; the same in every run. */
float noise (float x, float y) noexcept;

enum class Finish
{
    plastic,
    paint,
    polished,
    brushed,
    turned,
    wood,
    leather
};

struct Material
{
    Rgb colour;
    Finish finish = Finish::plastic;
    float gloss = 0.4f;

    constexpr Material dimmed (float gain) const noexcept { return { colour * gain, finish, gloss }; }
};

/** The material's own colour at a point of a part that fills `bounds`. Wood grain runs along the longer side. */
Rgb texture (const Material&, Point, Box bounds) noexcept;

/** That colour under the lamp, where the surface falls away by `slope` for each unit along x and y. Level, it stays. */
Rgb shade (const Material&, Rgb colour, Point slope) noexcept;
} // namespace corvan::artwork
