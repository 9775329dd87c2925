/*
 * Turns a varispeed into the nearest musical interval, into display text, and back from typed
 * text. Speeds are ratios, with 1.0 as normal.
 */
#include "app/face/Varispeed.h"

namespace corvan
{
namespace
{
struct Interval
{
    double speed;
    const char* name;
};

constexpr auto intervals = std::to_array<Interval> ({
    { 1.0 / 8, "1/8x (-3 Oct)" },
    { 1.0 / 6, "1/6x (-P5 & -2 Oct)" },
    { 1.0 / 5, "1/5x (-M3 & -2 Oct)" },
    { 1.0 / 4, "1/4x (-2 Oct)" },
    { 1.0 / 3, "1/3x (-P5 & -1 Oct)" },
    { 1.0 / 2, "1/2x (-1 Oct)" },
    { 2.0 / 3, "2/3x (-P5)" },
    { 3.0 / 4, "3/4x (-P4)" },
    { 1.0, "1.0x (Normal)" },
    { 5.0 / 4, "5/4x (+M3)" },
    { 4.0 / 3, "4/3x (+P4)" },
    { 3.0 / 2, "3/2x (+P5)" },
    { 2.0, "2.0x (+1 Oct)" },
});

constexpr double namingTolerance = 0.01, largestTypedRatio = 3.0;

// Compares ratios by plain distance: 1.3 is 0.05 from 5/4 and 0.033 from 4/3, so 4/3 wins. On a
// tie the earlier, slower entry is taken.
const Interval& nearestInterval (double speed)
{
    return *std::ranges::min_element (intervals, {},
                                      [=] (auto& interval) { return std::abs (interval.speed - speed); });
}
} // namespace

double nearestMusicalSpeed (double speed) noexcept
{
    return nearestInterval (speed).speed;
}

juce::String varispeedValueText (double speed, bool snapping)
{
    // While snapping, 1.005 shows as "1.0x (Normal)", but 1.02 as "102.0%".
    if (const auto& nearest = nearestInterval (speed); snapping && std::abs (nearest.speed - speed) < namingTolerance)
        return nearest.name;

    return juce::String (speed * 100.0, 1) + "%";
}

double varispeedFromText (const juce::String& text)
{
    // A bare number above 3 is a percentage: "150" gives 1.5, while "3" stays 3.0. A percent sign
    // decides it for small ones, so "2%" gives 0.02.
    const auto number = text.removeCharacters ("%xX").getDoubleValue();
    return text.containsChar ('%') || number > largestTypedRatio ? number / 100.0 : number;
}
} // namespace corvan
