/*
 * Places the two flag boxes on the strip and tells which of them a point can grab. layOut turns
 * page times into boxes in pixels, and flagAt then works on those boxes alone, so what is grabbed
 * matches what was laid out.
 */
#include "console/tapestrip/LoopFlags.h"

namespace corvan
{
namespace
{
constexpr float boxWidth = 42.0f, boxHeight = 16.0f, reach = 12.0f;
constexpr double samePointWithinSeconds = 0.001;
} // namespace

LoopFlags LoopFlags::layOut (const TapePage& page, double inPageTime, double outPageTime, juce::Rectangle<float> strip)
{
    // Points no more than a millisecond apart count as no loop, and neither flag is shown.
    if (std::abs (inPageTime - outPageTime) <= samePointWithinSeconds)
        return {};

    const auto boxAt = [&] (double pageTime, float left, float top) -> std::optional<juce::Rectangle<float>>
    {
        const auto fraction = page.fractionOf (pageTime);

        // The pole decides: a flag vanishes once its time leaves the view, even if part of its box
        // would still fit.
        if (fraction < 0.0 || fraction > 1.0)
            return {};

        return juce::Rectangle ((float) fraction * strip.getWidth() + left, top, boxWidth, boxHeight);
    };

    return { boxAt (inPageTime, 0.0f, 0.0f), boxAt (outPageTime, -boxWidth, strip.getHeight() - boxHeight) };
}

std::optional<LoopFlag> LoopFlags::flagAt (juce::Point<float> point, float stripHeight) const
{
    // Keeps the reach of the upper and the lower box apart. On a strip 60 high it is 0.5 * (30 -
    // 16) = 7, so they end at 23 and begin at 37. Below a height of 32 it is zero.
    const auto verticalReach = std::clamp (0.5f * (0.5f * stripHeight - boxHeight), 0.0f, reach);
    constexpr auto outOfReach = std::numeric_limits<float>::max();

    const auto distanceTo = [&] (const std::optional<juce::Rectangle<float>>& box)
    {
        const auto isHit = box.has_value() && box->expanded (reach, verticalReach).contains (point);
        return isHit ? box->getCentre().getDistanceFrom (point) : outOfReach;
    };

    const auto toIn = distanceTo (inFlagBox), toOut = distanceTo (outFlagBox);

    // A tie goes to the in flag, unless both are out of reach, which the last line turns into
    // nothing.
    if (toOut < toIn)
        return LoopFlag::out;

    return toIn < outOfReach ? std::optional (LoopFlag::in) : std::nullopt;
}
} // namespace corvan
