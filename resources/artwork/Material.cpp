/*
 * Gives the colour of a point on a surface in two steps: texture() varies the base colour
 * according to the finish, and shade() lights a colour by the slope of the surface there. Grain,
 * scratches and clouds come from noise(), which blends neighbouring values from one table. The
 * table's fixed seed gives the same pattern on each run.
 */
#include "Material.h"

namespace corvan::artwork
{
namespace
{
struct Direction
{
    float x, y, z;

    constexpr float dot (Direction other) const noexcept { return x * other.x + y * other.y + z * other.z; }
};

constexpr Direction towardsLamp { -0.36f, -0.62f, 0.70f };

/** The normals that mirror the lamp, and the pale wall opposite it, into the camera. */
constexpr Direction lampMirror { -0.23f, -0.40f, 0.887f }, wallMirror { 0.36f, 0.56f, 0.746f };

constexpr int latticeSide = 256;

// This is filled during static initialisation, so noise() must not be called from another file's
// static initialiser. Values run from -1 to just under 1.
const auto lattice = []
{
    std::vector<float> values (latticeSide * latticeSide);
    juce::Random random (1);

    for (auto& value : values)
        value = 2 * random.nextFloat() - 1;

    return values;
}();

template <int squarings>
constexpr float sharpened (float value) noexcept
{
    // Far from a highlight the powers would sink into denormal numbers, which are slow.
    value = std::max (value, 0.5f);

    // Each squaring doubles the power, so six give the 64th. The floor of 0.5 also keeps a
    // negative dot product from squaring into a false highlight.
    for (int i = 0; i < squarings; ++i)
        value *= value;

    return value;
}

Rgb woodGrain (Rgb colour, float along, float across) noexcept
{
    const auto wander = 15 * noise (along * 0.0035f, across * 0.016f) + 2.2f * noise (along * 0.015f, across * 0.06f);
    const auto depth = across + wander;
    const auto years = depth * 0.17f + 1.3f * noise (depth * 0.07f, 7.5f);
    const auto season = years - std::floor (years);
    // A ring is about 1 / 0.17 = 5.9 units wide. Its dark late wood builds up slowly and breaks
    // off sharply near the end.
    const auto lateWood = ramp (0.25f, 0.85f, season) * ramp (1.0f, 0.85f, season);
    const auto pores = ramp (0.25f, 0.85f, noise (along * 0.09f, depth * 1.7f));
    const auto figure = noise (along * 0.004f, depth * 0.09f);

    const Rgb dark { colour.r * 0.52f, colour.g * 0.44f, colour.b * 0.40f };
    return mix (colour * (1.1f + 0.13f * figure), dark, 0.42f * lateWood + 0.3f * pores);
}

/** Scratches along x smear the lamp into an upright band. */
float brushedSheen (Point p, Box bounds) noexcept
{
    // The band's middle lies 36% of the way across at the top edge and drifts left further down.
    const auto fromBand = (p.x - bounds.getX() + 0.12f * (p.y - bounds.getY())) / bounds.getWidth() - 0.36f;
    const auto band = 1 / (1 + 22 * fromBand * fromBand);
    const auto scratches = noise (p.x * 0.012f, p.y * 1.5f) + 0.6f * noise (p.x * 0.07f + 90, p.y * 2.1f);
    return 0.84f + 0.27f * band + (0.022f + 0.03f * band) * scratches;
}

/** Circular scratches smear it into a bow tie. */
float turnedSheen (Point fromCentre) noexcept
{
    // The added 0.01 avoids dividing by zero at the centre.
    const auto radius = length (fromCentre) + 0.01f;
    const auto towards = (0.5f * fromCentre.x + 0.866f * fromCentre.y) / radius;
    const auto aligned = towards * towards, across = 1 - aligned;
    // Before the noise, this is 1.14 along the lamp's direction, 0.86 at right angles to it and
    // about 0.8 halfway between, which forms the bow tie. The noise depends on radius alone, so it
    // draws rings.
    return 0.74f + 0.4f * aligned * aligned * aligned + 0.12f * across * across * across * across
           + 0.035f * noise (radius * 1.6f, 3.5f);
}

/** Satin enamel: a fine peel, faint clouds, and a sheen that fades across each sheet. */
Rgb enamel (Rgb colour, Point p, Box bounds) noexcept
{
    const auto across = (p.x - bounds.getX()) / bounds.getWidth(), down = (p.y - bounds.getY()) / bounds.getHeight();
    const auto sheen = 0.026f - 0.022f * across - 0.04f * down;
    return colour + white * (sheen + 0.009f * noise (p.x * 1.1f, p.y * 1.1f) + 0.006f * noise (p.x / 60, p.y / 90));
}

float pebbleGrain (Point p) noexcept
{
    const auto pebble = [] (float x, float y) { return std::abs (noise (x * 0.5f + y * 0.2f, y * 0.5f - x * 0.2f)); };
    // The difference between two nearby heights acts as a slope, so one flank of a pebble
    // brightens and the other darkens; level ground gives 1.
    return 1 + 0.3f * (pebble (p.x + 0.3f, p.y + 0.5f) - pebble (p.x, p.y));
}

bool isMetal (Finish finish) noexcept
{
    return finish == Finish::polished || finish == Finish::brushed || finish == Finish::turned;
}
} // namespace

float noise (float x, float y) noexcept
{
    // Far enough from zero that truncating rounds down.
    constexpr auto origin = 16.0f * latticeSide;
    // The shift is 16 whole tables, 4096, so it leaves the pattern in place. Coordinates must stay
    // above -4096: -3.5 becomes 4092.5, which is cell 4092 and fraction 0.5.
    x += origin;
    y += origin;

    const auto column = (int) x, row = (int) y;
    const auto at = [] (int c, int r)
    { return lattice[(std::size_t) (r % latticeSide * latticeSide + c % latticeSide)]; };
    const auto right = ramp (0, 1, x - (float) column), down = ramp (0, 1, y - (float) row);

    return juce::jmap (down, juce::jmap (right, at (column, row), at (column + 1, row)),
                       juce::jmap (right, at (column, row + 1), at (column + 1, row + 1)));
}

Rgb texture (const Material& material, Point p, Box bounds) noexcept
{
    const auto colour = material.colour;

    switch (material.finish)
    {
        case Finish::paint: return enamel (colour, p, bounds);
        case Finish::brushed: return colour * brushedSheen (p, bounds);
        case Finish::turned: return colour * turnedSheen (p - bounds.getCentre());
        case Finish::leather: return colour * pebbleGrain (p);
        case Finish::wood:
            // The grain follows the longer side; on a square it runs upright.
            return bounds.getWidth() > bounds.getHeight() ? woodGrain (colour, p.x, p.y) : woodGrain (colour, p.y, p.x);
        case Finish::plastic:
        case Finish::polished: break;
    }

    return colour;
}

Rgb shade (const Material& material, Rgb colour, Point slope) noexcept
{
    const auto z = 1 / std::sqrt (1 + slope.x * slope.x + slope.y * slope.y);
    const Direction normal { slope.x * z, slope.y * z, z };
    // Dividing by the lamp's z gives a flat face the value 1, so it keeps its own colour below:
    // 0.3 + 0.2 + 0.5 = 1, or 0.16 + 0.84 = 1 for metal, before highlights.
    const auto lit = std::max (normal.dot (towardsLamp), 0.0f) / towardsLamp.z;
    const auto glint = sharpened<6> (normal.dot (lampMirror)), bounce = sharpened<5> (normal.dot (wallMirror));

    if (isMetal (material.finish))
        return colour * (0.16f + 0.84f * lit * z * z + 0.55f * bounce) + white * (0.55f * glint);

    // Taking off a flat face's own value keeps the bloom at zero there; otherwise a haze would lie
    // over wide flat areas.
    const auto bloom = sharpened<3> (normal.dot (lampMirror)) - sharpened<3> (lampMirror.z);
    const auto shine = 0.6f * glint + 0.2f * std::max (bloom, 0.0f) + 0.12f * bounce;
    return colour * (0.3f + 0.2f * z + 0.5f * lit) + white * (material.gloss * shine);
}
} // namespace corvan::artwork
