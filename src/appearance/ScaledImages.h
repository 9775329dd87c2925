#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** A copy at another size in which every source pixel counts. The framework's own resampling reads only four for
    each pixel that it writes, so fine knurling and lettering break up once a picture is shrunk to less than half.
*/
juce::Image resampled (const juce::Image&, int width, int height);

/** Message thread. Stretches part of a picture over an area, through a remembered copy that has about as many pixels
    as the area covers on the screen. For the small pictures of controls.
*/
void drawShrunk (juce::Graphics&, const juce::Image&, juce::Rectangle<int> source, juce::Rectangle<float> area);
void drawShrunk (juce::Graphics&, const juce::Image&, juce::Rectangle<float> area);
} // namespace corvan
