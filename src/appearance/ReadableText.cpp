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
    // Small type loses some of its contrast to smoothing, so this aims a little higher than a reader needs.
    constexpr double aim = readableContrast + 0.5;
    constexpr float step = 0.02f;
    const auto black = juce::Colours::black.withAlpha (wanted.getAlpha()),
               white = juce::Colours::white.withAlpha (wanted.getAlpha());

    for (auto colour : { wanted, contrastOf (black, background) >= contrastOf (white, background) ? black : white })
    {
        for (auto alpha = colour.getFloatAlpha(); alpha < 1.0f; alpha += step)
            if (contrastOf (colour.withAlpha (alpha), background) >= aim)
                return colour.withAlpha (alpha);

        if (contrastOf (colour.withAlpha (1.0f), background) >= aim)
            return colour.withAlpha (1.0f);
    }

    return contrastOf (black, background) >= contrastOf (white, background) ? juce::Colours::black
                                                                            : juce::Colours::white;
}
} // namespace corvan
