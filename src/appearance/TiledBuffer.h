#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** A component's buffer, kept at the scale of the screen, for a large component that lies behind many small moving
    parts. Message thread.

    The framework paints all the places that changed in one frame through one clip of many rectangles. A picture
    drawn through such a clip costs a pass over every row it covers for each gap between the rectangles, so a buffer
    the size of the window costs far more than the few pixels it shows. This one is laid down in squares, and only
    the squares that the clip reaches are drawn.
*/
class TiledBuffer final : public juce::CachedComponentImage
{
public:
    /** Installs itself as the component's buffer. */
    static void attachTo (juce::Component&);

    void paint (juce::Graphics&) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>&) override;
    /** The framework lets go of a hidden component's buffer, but this one is kept: the tape room hides the face, and
        drawing a window's worth of pictures again would slow the way back to it far more than the memory costs.
    */
    void releaseResources() override {}

private:
    explicit TiledBuffer (juce::Component& component) : owner (component) {}

    void renderWhatIsStale (float scale);

    juce::Component& owner;
    juce::Image image;
    juce::RectangleList<int> validArea;
};
/** Draws the picture as `drawImageTransformed` would, for a transform that only scales and moves, but square by
    square, so that a clip of many rectangles costs only where it reaches.
*/
void drawInSquares (juce::Graphics&, const juce::Image&, const juce::AffineTransform& toCaller);
} // namespace corvan
