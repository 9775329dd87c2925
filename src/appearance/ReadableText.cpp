/*
 * Measures the contrast of text on a background and adjusts a text colour until it reads.
 * `contrastOf` blends the text over the background, made opaque, and compares luminances;
 * `readableOn` tries candidates with it, from the wanted colour outwards, and returns the first
 * that reaches its aim.
 */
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

juce::Colour readableOn (juce::Colour background, juce::Colour wanted, double needed) noexcept
{
    // Small type loses some of its contrast to smoothing, so this aims a little higher than a reader needs.
    const auto aim = needed + 0.5;
    constexpr float step = 0.05f;

    const auto black = juce::Colours::black.withAlpha (wanted.getAlpha()),
               white = juce::Colours::white.withAlpha (wanted.getAlpha());
    const auto extreme = contrastOf (black, background) >= contrastOf (white, background) ? black : white;

    // First more opaque, then ever nearer to black or white.
    for (auto shift = 0.0f; shift <= 1.0f + step / 2.0f; shift += step)
    {
        const auto colour = wanted.interpolatedWith (extreme, std::min (shift, 1.0f));

        // Each shift starts again from its own opacity, so at shift 0 the hue is kept and only the
        // opacity rises. The half step of slack lets the rounded sums still reach 1.
        for (auto alpha = colour.getFloatAlpha(); alpha < 1.0f + step / 2.0f; alpha += step)
            if (const auto candidate = colour.withAlpha (std::min (alpha, 1.0f));
                contrastOf (candidate, background) >= aim)
                return candidate;
    }

    // Reached on middling backgrounds: at a luminance of about 0.18, black and white both give
    // only about 4.6, short of an aim of 5.
    return extreme.withAlpha (1.0f);
}
} // namespace corvan
