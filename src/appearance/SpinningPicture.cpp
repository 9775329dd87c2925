#include "appearance/SpinningPicture.h"

#include "appearance/ScaledImages.h"

namespace corvan
{
namespace
{
constexpr auto fullTurn = juce::MathConstants<float>::twoPi;

/** Beyond this, as on a very large screen, the picture is turned afresh at every repaint instead. */
constexpr std::size_t mostBytesKept = 32 * 1024 * 1024;

/** Turning all the copies at once would hold up the first frame; a few at each repaint fill them within a second. */
constexpr int copiesMadeAhead = 4;

/** From the caller's units to the pixels of a copy, whose corner lies at the area's. */
juce::AffineTransform toPixels (juce::Rectangle<float> area, float scale)
{
    return juce::AffineTransform::translation (-area.getPosition()).scaled (scale);
}
} // namespace

void SpinningPicture::prepareFor (const juce::Image& picture, juce::Point<float> size, float scale)
{
    if (picture.getPixelData() == copiedPicture.getPixelData() && size == copiedSize && scale == copiedScale)
        return;

    copiedPicture = picture;
    copiedSize = size;
    copiedScale = scale;

    // A step of half the rim's length in pixels moves the rim by a pixel.
    const auto radiusPixels = 0.5f * std::max (size.x, size.y) * scale;
    const auto steps = (std::size_t) std::ceil (juce::MathConstants<float>::pi * radiusPixels);
    const auto bytesPerCopy = (std::size_t) (4.0f * (size.x * scale + 1.0f) * (size.y * scale + 1.0f));

    copies.assign (steps * bytesPerCopy <= mostBytesKept ? steps : 0, {});
    nextToMake = 0;
}

void SpinningPicture::draw (juce::Graphics& g, const juce::Image& picture, juce::Rectangle<float> area, float angle)
{
    if (picture.isNull() || area.isEmpty())
        return;

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const juce::Point size (area.getWidth(), area.getHeight());
    prepareFor (picture, size, scale);

    if (copies.empty())
    {
        const juce::Graphics::ScopedSaveState saved (g);
        g.addTransform (juce::AffineTransform::rotation (angle, area.getCentreX(), area.getCentreY()));
        return drawShrunk (g, picture, area);
    }

    const auto turns = angle / fullTurn;
    const auto steps = (int) copies.size();
    const auto step = (std::size_t) (((juce::roundToInt (turns * (float) steps) % steps) + steps) % steps);

    if (copies[step].isNull())
        copies[step] = turnedCopy (picture, size, step);

    for (int made = 0; made < copiesMadeAhead && nextToMake < copies.size(); ++nextToMake)
    {
        if (auto& copy = copies[nextToMake]; copy.isNull())
        {
            copy = turnedCopy (picture, size, nextToMake);
            ++made;
        }
    }

    // The lowest quality lets the renderer round the place to a whole pixel.
    const juce::Graphics::ScopedSaveState saved (g);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.setOpacity (1.0f);
    g.drawImageTransformed (copies[step], toPixels (area, scale).inverted());
}

juce::Image SpinningPicture::turnedCopy (const juce::Image& picture, juce::Point<float> size, std::size_t step) const
{
    const juce::Rectangle<float> area (size.x, size.y);
    const auto pixels = area.transformedBy (toPixels (area, copiedScale)).getSmallestIntegerContainer();
    const auto angle = fullTurn * (float) step / (float) copies.size();

    juce::Image copy (juce::Image::ARGB, std::max (1, pixels.getRight()), std::max (1, pixels.getBottom()), true);
    juce::Graphics layer (copy);
    layer.addTransform (toPixels (area, copiedScale));
    layer.addTransform (juce::AffineTransform::rotation (angle, area.getCentreX(), area.getCentreY()));
    drawShrunk (layer, picture, area);
    return copy;
}
} // namespace corvan
