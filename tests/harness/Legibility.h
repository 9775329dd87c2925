#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cmath>
#include <map>

namespace corvan::test
{
/** How well drawn text reads, as the ratio of the luminances of its strongest pixel and of the ground around it: the
    commonest colour of the area. 1 means nothing is written there; 4.5 is what a reader needs.
*/
inline double legibilityIn (const juce::Image& image, juce::Rectangle<int> area)
{
    const auto luminance = [] (juce::Colour colour)
    {
        const auto linear = [] (float value)
        { return value <= 0.04045f ? value / 12.92f : std::pow ((value + 0.055f) / 1.055f, 2.4f); };
        return 0.2126 * linear (colour.getFloatRed()) + 0.7152 * linear (colour.getFloatGreen())
               + 0.0722 * linear (colour.getFloatBlue());
    };

    std::map<juce::uint32, int> counts;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            ++counts[image.getPixelAt (x, y).getARGB()];

    if (counts.empty())
        return 1.0;

    const auto ground = luminance (juce::Colour (
        std::max_element (counts.begin(), counts.end(), [] (auto a, auto b) { return a.second < b.second; })->first));
    auto best = 1.0;

    for (const auto& [argb, count] : counts)
    {
        const auto [low, high] = std::minmax ({ luminance (juce::Colour (argb)), ground });
        best = std::max (best, (high + 0.05) / (low + 0.05));
    }

    return best;
}
} // namespace corvan::test
