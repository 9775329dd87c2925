#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** A drawing kept at the size it has on the screen, so that showing it again is a plain copy of pixels.

    A component's own buffer will not do on the canvas: it lands between pixels, and is resampled at every repaint.
*/
class CachedLayer
{
public:
    void clear() { image = {}; }

    /** Calls `render`, in the caller's coordinates, only after `clear` and when the area or the scale has changed. */
    void draw (juce::Graphics&, juce::Rectangle<float> area, float opacity,
               const std::function<void (juce::Graphics&)>& render);

private:
    juce::Image image;
    juce::Rectangle<float> renderedArea;
    float renderedScale = 0.0f;
};

/** Stretches a large picture over an area. Too slow for anything but a cached layer. */
void drawLargePicture (juce::Graphics&, const juce::Image&, juce::Rectangle<float> area);
} // namespace corvan
