#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** A picture that turns about its centre, such as a reel's flange, drawn from copies already turned and kept at the
    size it has on the screen. Turning a picture resamples every pixel of it; laying down a copy only blends.

    The copies come in steps that move the rim by about a pixel, and are laid down on whole pixels, so the picture
    stands up to half a step from its angle and half a pixel from its place. Message thread.
*/
class SpinningPicture
{
public:
    /** Lays the picture over the area, turned clockwise by `angle` radians. Copies at the same size are shared, so
        the same picture may be drawn in several places.
    */
    void draw (juce::Graphics&, const juce::Image& picture, juce::Rectangle<float> area, float angle);

    void clear() { copiedPicture = {}; }

private:
    juce::Image turnedCopy (const juce::Image& picture, juce::Point<float> size, std::size_t step) const;
    void prepareFor (const juce::Image& picture, juce::Point<float> size, float scale);

    std::vector<juce::Image> copies;
    std::size_t nextToMake = 0;
    /** Held, so that no other picture can come to lie at its address. */
    juce::Image copiedPicture;
    juce::Point<float> copiedSize;
    float copiedScale = 0.0f;
};
} // namespace corvan
