/*
 * Renders a drawing once into an image of physical pixels and copies that image until the area,
 * the scale or a call to `clear` makes it stale. Large pictures are first reduced to the pixels
 * they will cover.
 */
#include "appearance/CachedLayer.h"

#include "appearance/ScaledImages.h"
#include "appearance/TiledBuffer.h"

namespace corvan
{
void CachedLayer::draw (juce::Graphics& g, juce::Rectangle<float> area, float opacity,
                        const std::function<void (juce::Graphics&)>& render)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // Moves the corner of the area to the origin, then scales: at scale 2, an area of 30 by 40 at
    // (10, 20) fills 60 by 80 pixels from (0, 0).
    const auto toPixels = juce::AffineTransform::translation (-area.getPosition()).scaled (scale);

    if (image.isNull() || area != renderedArea || scale != renderedScale)
    {
        const auto pixels = area.transformedBy (toPixels).getSmallestIntegerContainer();
        // An empty area still gets one pixel, so that the image is valid.
        image = { juce::Image::ARGB, std::max (1, pixels.getRight()), std::max (1, pixels.getBottom()), true };
        renderedArea = area;
        renderedScale = scale;

        juce::Graphics layer (image);
        layer.addTransform (toPixels);
        render (layer);
    }

    // The lowest quality lets the renderer round the place to a whole pixel.
    const juce::Graphics::ScopedSaveState saved (g);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.setOpacity (opacity);
    drawInSquares (g, image, toPixels.inverted());
}

void drawLargePicture (juce::Graphics& g, const juce::Image& picture, juce::Rectangle<float> area)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto pixels = (area * scale).toNearestIntEdges();

    if (picture.isNull() || pixels.isEmpty())
        return;

    // This step only shrinks. A picture smaller than the area keeps its size here and is stretched
    // by `drawImage`.
    const auto shrunk = resampled (picture, std::min (picture.getWidth(), pixels.getWidth()),
                                   std::min (picture.getHeight(), pixels.getHeight()));
    g.setOpacity (1.0f);
    g.drawImage (shrunk, pixels.toFloat() / scale);
}
} // namespace corvan
