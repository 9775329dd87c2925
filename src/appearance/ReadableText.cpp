#include "appearance/ReadableText.h"

namespace corvan
{
namespace
{
double luminanceOf (juce::Colour colour) noexcept
{
    const auto linear = [] (juce::uint8 channel)
    {
        const auto value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow ((value + 0.055) / 1.055, 2.4);
    };

    return 0.2126 * linear (colour.getRed()) + 0.7152 * linear (colour.getGreen()) + 0.0722 * linear (colour.getBlue());
}
} // namespace

double contrastOf (juce::Colour text, juce::Colour background) noexcept
{
    const auto ground = background.withAlpha (1.0f);
    const auto [low, high] = std::minmax ({ luminanceOf (ground.overlaidWith (text)), luminanceOf (ground) });
    return (high + 0.05) / (low + 0.05);
}

juce::Colour readableOn (juce::Colour background, juce::Colour wanted) noexcept
{
    if (contrastOf (wanted, background) >= readableContrast)
        return wanted;

    const auto alpha = wanted.getFloatAlpha();
    const auto black = juce::Colours::black.withAlpha (alpha), white = juce::Colours::white.withAlpha (alpha);
    const auto better = contrastOf (black, background) >= contrastOf (white, background) ? black : white;
    return contrastOf (better, background) >= readableContrast ? better : better.withAlpha (1.0f);
}
} // namespace corvan
