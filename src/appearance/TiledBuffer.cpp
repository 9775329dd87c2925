/*
 * Keeps a component's picture in an image and repaints only the parts that have gone stale.
 * Invalidation takes areas out of `validArea`, which is in the component's own coordinates; the
 * next paint renders what is missing from it, then lays the image down in squares through the
 * caller's clip.
 */
#include "appearance/TiledBuffer.h"

#include "appearance/ClipReach.h"

namespace corvan
{
namespace
{
/** Small enough that a square holds few of a frame's rectangles, large enough that the squares of a whole screen
    are few to visit.
*/
constexpr int tilePixels = 128;
} // namespace

void drawInSquares (juce::Graphics& g, const juce::Image& image, const juce::AffineTransform& toCaller)
{
    const auto toPixels = toCaller.inverted();
    const auto reach =
        g.getClipBounds().toFloat().transformedBy (toPixels).getSmallestIntegerContainer().getIntersection (
            image.getBounds());

    // Rounds down to the grid, so a reach that starts at 300 begins with the square at 256. The
    // grid thus stays put whatever the clip.
    for (auto y = reach.getY() / tilePixels * tilePixels; y < reach.getBottom(); y += tilePixels)
    {
        for (auto x = reach.getX() / tilePixels * tilePixels; x < reach.getRight(); x += tilePixels)
        {
            const auto tile = juce::Rectangle (x, y, tilePixels, tilePixels).getIntersection (image.getBounds());
            // A clipped image has its origin at its own corner, so the square is first moved back
            // to its place in the whole picture.
            const auto placing = juce::AffineTransform::translation ((float) x, (float) y).followedBy (toCaller);

            if (clipReaches (g, tile.withZeroOrigin().toFloat().transformedBy (placing).getSmallestIntegerContainer()))
                g.drawImageTransformed (image.getClippedImage (tile), placing);
        }
    }
}

void TiledBuffer::attachTo (juce::Component& component)
{
    // The component takes ownership of the buffer.
    component.setCachedComponentImage (new TiledBuffer (component));
}

bool TiledBuffer::invalidateAll()
{
    validArea.clear();
    return true;
}

// True lets the repaint carry on to the screen; false would end it here.
bool TiledBuffer::invalidate (const juce::Rectangle<int>& area)
{
    validArea.subtract (area);
    return true;
}

void TiledBuffer::paint (juce::Graphics& g)
{
    renderWhatIsStale (g.getInternalContext().getPhysicalPixelScaleFactor());

    const auto bounds = owner.getLocalBounds();
    // The owner's alpha is applied here because the rendering into the buffer ignores it.
    g.setColour (juce::Colours::black.withAlpha (owner.getAlpha()));
    // The ratio of the sizes, not the inverse of the scale, makes an image of whole pixels fill
    // the bounds exactly.
    drawInSquares (g, image,
                   juce::AffineTransform::scale ((float) bounds.getWidth() / (float) image.getWidth(),
                                                 (float) bounds.getHeight() / (float) image.getHeight()));
}

void TiledBuffer::renderWhatIsStale (float scale)
{
    const auto bounds = owner.getLocalBounds();
    const auto pixels = bounds * scale;

    if (image.isNull() || image.getBounds() != pixels)
    {
        image = { owner.isOpaque() ? juce::Image::RGB : juce::Image::ARGB, std::max (1, pixels.getWidth()),
                  std::max (1, pixels.getHeight()), ! owner.isOpaque() };
        validArea.clear();
    }

    if (validArea.containsRectangle (bounds))
        return;

    juce::Graphics layer (image);
    auto& context = layer.getInternalContext();
    context.addTransform (juce::AffineTransform::scale (scale));

    // What is still valid is clipped out, so both the clearing and the painting below leave it as
    // it is.
    for (auto valid : validArea)
        context.excludeClipRectangle (valid);

    if (! owner.isOpaque())
    {
        // Replaces the pixels instead of blending, or the old picture would show through the new
        // one.
        context.setFill (juce::Colours::transparentBlack);
        context.fillRect (bounds, true);
        context.setFill (juce::Colours::black);
    }

    owner.paintEntireComponent (layer, true);
    validArea = bounds;
}
} // namespace corvan
