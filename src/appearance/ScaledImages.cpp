#include "appearance/ScaledImages.h"

#include <map>

namespace corvan
{
namespace
{
/** Enough for every control in sight; beyond it, the sizes that a resized window went through are let go. */
constexpr std::size_t mostRemembered = 512;

/** A copy seldom lands on whole pixels, and is resampled once more; this keeps it sharp through that. */
constexpr auto oversampling = 1.5f;

struct ShrunkCopy
{
    /** Held so that no other picture can come to lie at the address that the copy is filed under. */
    juce::Image original;
    juce::Image copy;
};

juce::Image shrunkCopy (const juce::Image& image, juce::Rectangle<int> source, int width, int height)
{
    using Key = std::pair<const juce::ImagePixelData*, std::array<int, 6>>;
    static std::map<Key, ShrunkCopy> copies;

    const Key key { image.getPixelData(),
                    { source.getX(), source.getY(), source.getWidth(), source.getHeight(), width, height } };

    if (const auto found = copies.find (key); found != copies.end())
        return found->second.copy;

    if (copies.size() >= mostRemembered)
        copies.clear();

    return (copies[key] = { image, resampled (image.getClippedImage (source), width, height) }).copy;
}
} // namespace

juce::Image resampled (const juce::Image& image, int width, int height)
{
    const auto stepTowards = [] (int from, int to) { return juce::jmax (to, (from + 1) / 2); };
    auto result = image;

    while (result.isValid() && (result.getWidth() != width || result.getHeight() != height))
        result = result.rescaled (stepTowards (result.getWidth(), width), stepTowards (result.getHeight(), height),
                                  juce::Graphics::highResamplingQuality);

    return result;
}

void drawShrunk (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> source, juce::Rectangle<float> area)
{
    if (image.isNull() || area.isEmpty())
        return;

    const auto scale = oversampling * g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto width = juce::jlimit (1, source.getWidth(), juce::roundToInt (area.getWidth() * scale));
    const auto height = juce::jlimit (1, source.getHeight(), juce::roundToInt (area.getHeight() * scale));

    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.setOpacity (1.0f);
    g.drawImage (shrunkCopy (image, source, width, height), area);
}

void drawShrunk (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area)
{
    drawShrunk (g, image, image.getBounds(), area);
}
} // namespace corvan
