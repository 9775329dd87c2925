#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** Where everything lies on a splice bench of some size. */
struct SpliceLayout
{
    using Area = juce::Rectangle<int>;

    struct LabelledSlider
    {
        Area label, slider;
    };

    static SpliceLayout forSize (int width, int height);

    Area bounds;

    Area viewHint, view, hand, scissors, zoomOut, zoomIn, help;

    /** The banner is centred in its row. */
    Area bannerRow, ruler, mainStrip;

    Area reelBRow, loadReelB, grabClip, signal, reelBName, status, reelBStrip;

    Area bottomPanel, stop, play, reverse, cut, spliceIn, undo, timeBox;
    Area scrambleFrame, scramble, select, flip, varispeed, clean, deselect;
    LabelledSlider pieces, chaos;
};
} // namespace corvan
