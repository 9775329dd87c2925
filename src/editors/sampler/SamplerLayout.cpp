/*
 * Cuts the face into bands from top to bottom, each call taking its gap and height off the same
 * shrinking area. Both looks share the sequence and differ in the starting area, the title and a
 * few heights.
 */
#include "editors/sampler/SamplerLayout.h"

namespace corvan
{
namespace
{
juce::Rectangle<int> takeTop (juce::Rectangle<int>& area, int gapBefore, int height)
{
    area.removeFromTop (std::min (gapBefore, area.getHeight()));
    return area.removeFromTop (std::min (height, area.getHeight()));
}
} // namespace

juce::Rectangle<int> SamplerLayout::takeLeft (juce::Rectangle<int>& row, int width, int gapAfter)
{
    auto slot = row.removeFromLeft (std::min (width, row.getWidth()));
    row.removeFromLeft (std::min (gapAfter, row.getWidth()));
    return slot;
}

SamplerLayout::SamplerLayout (juce::Rectangle<int> bounds, bool skinned)
{
    const auto w = bounds.getWidth(), h = bounds.getHeight();
    juce::Rectangle<int> area;
    int gridHeight = 240, waveHeight = 96;

    // A skinned face of 384 by 971 gives an area at (50, 85) of 287 by 805, the insets of 18 and
    // 10 being taken off both sides.
    if (! skinned)
    {
        area = bounds.reduced (14);
        header = area.removeFromTop (30);
        title = header.withWidth (std::min (220, header.getWidth()));
    }
    else
    {
        // The window of the panel image, in its own proportions.
        area = { 18 + w / 12, (int) ((float) h * 75.0f / 971.0f) + 10,
                 std::max (0, (int) ((float) w * 323.0f / 384.0f) - 36),
                 std::max (0, (int) ((float) h * 825.0f / 971.0f) - 20) };
        title = area.removeFromTop (30);
        header = area.removeFromTop (30);
        gridHeight = 196;
        waveHeight = 84;
    }

    // The order of these calls is the order on screen. A plain face needs a height of 554 for all
    // of them; on a lower one the last bands shrink to nothing first.
    grid = takeTop (area, 8, gridHeight);
    padInfo = takeTop (area, 6, 22);
    wave = takeTop (area, 4, waveHeight);
    controls = takeTop (area, 10, 28);
    captions = takeTop (area, skinned ? 10 : 14, 16);
    looper = takeTop (area, 4, 30);
    progress = takeTop (area, 8, 10);
}

juce::Rectangle<int> SamplerLayout::padArea (int pad) const
{
    // Whole division: a grid 287 wide gives pads of 71 and leaves 3 pixels free at the right.
    const auto width = grid.getWidth() / 4, height = grid.getHeight() / 2;
    return { grid.getX() + (pad % 4) * width, grid.getY() + (pad / 4) * height, width, height };
}
} // namespace corvan
