#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** The mixer's strips are laid out side by side at a design size, and scaled as one to the window. */
struct MixerLayout
{
    static constexpr int stripWidth = 122;

    /** All strips within the view, centred. */
    static MixerLayout fittingAll (int numStrips, juce::Rectangle<int> view);

    /** The strips at the view's height; they scroll if that makes them wider than it. */
    static MixerLayout scrolling (int numStrips, juce::Rectangle<int> view);

    /** As high as the display allows, and wide enough for all strips if they fit on it. */
    static juce::Rectangle<int> firstWindowSize (int numStrips, juce::Rectangle<int> display);

    juce::Rectangle<int> designBounds() const noexcept { return { numStrips * stripWidth, (int) stripHeight }; }
    juce::AffineTransform transform() const noexcept
    {
        return juce::AffineTransform::scale (scale).translated (offset);
    }

    int numStrips = 0;
    float stripHeight = 0.0f, scale = 1.0f;
    juce::Point<float> offset;

    /** What the view scrolls over, in pixels. */
    juce::Rectangle<int> sheet;
};
} // namespace corvan
