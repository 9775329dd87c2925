/*
 * Works out every rectangle of the bench from its width and height alone, with no state kept
 * between calls. The bottom panel is cut off first; the two strips share what height is left,
 * within limits, and the other rows hang from the top of the ruler. Rows of keys that are too
 * narrow shrink in proportion.
 */
#include "tools/splice/SpliceLayout.h"

namespace corvan
{
namespace
{
using Area = SpliceLayout::Area;

constexpr int margin = 10, bottomPanelHeight = 102, editRowHeight = 46;

/** Above the ruler, for the tools and the banner. */
constexpr int headroom = 76;

/** What the ruler, the row of Reel B and the gaps add to the two strips. */
constexpr int stripTrimmings = 66;
constexpr int lowestStrip = 70, tallestStrip = 150;

/** Hands out a row from its left. One that is shorter than it would like to be squeezes everything alike. */
class Row
{
public:
    // The wanted width must be above zero. A row of 490 that wants 980 squeezes by 0.5, so take
    // (112, 8) gives 56 and skips 4; a wider row is not stretched.
    Row (Area area, int wantedWidth)
        : rest (area),
          squeeze (std::min (1.0f, (float) area.getWidth() / (float) wantedWidth))
    {
    }

    Area take (int width, int gapBehind)
    {
        const auto taken = rest.removeFromLeft (squeezed (width));
        rest.removeFromLeft (squeezed (gapBehind));
        return taken;
    }

    Area rest;

private:
    int squeezed (int width) const { return (int) (squeeze * (float) width); }

    const float squeeze;
};

// A column 44 high gives 13 to the label (a third would be 14) and leaves 31, of which the slider
// gets 29.
SpliceLayout::LabelledSlider layoutLabelledSlider (Area column)
{
    const auto label = column.removeFromTop (std::min (column.getHeight() / 3, 13));
    return { label, column.reduced (0, 1) };
}

void layOutTools (SpliceLayout& layout, int top)
{
    // The distance runs from the bench's right edge to the key's left side: zoomOut spans 134 to
    // 102 and zoomIn begins at 96, a gap of 6.
    const auto fromRight = [&] (int distance, int width)
    { return Area (layout.bounds.getRight() - distance, top, width, 24); };

    layout.help = fromRight (48, 30);
    layout.zoomIn = fromRight (96, 32);
    layout.zoomOut = fromRight (134, 32);
    layout.scissors = fromRight (238, 88);
    layout.hand = fromRight (332, 88);
    layout.view = fromRight (470, 118);
    layout.viewHint = fromRight (722, 240);
}

void layOutReelBRow (SpliceLayout& layout)
{
    constexpr int wantedWidth = 980;
    Row row (layout.reelBRow.reduced (margin, 3), wantedWidth);

    layout.loadReelB = row.take (112, 8);
    layout.grabClip = row.take (112, 8);
    layout.signal = row.take (78, 12);
    layout.reelBName = row.take (190, 16);
    layout.status = row.rest;
}

void layOutEditRow (SpliceLayout& layout, Area area)
{
    constexpr int numKeys = 6, gap = 5, widestKey = 104;

    layout.timeBox = area.removeFromRight (168);
    Row row (area.withTrimmedRight (12), numKeys * (widestKey + gap) - gap);

    for (auto* key : { &layout.stop, &layout.play, &layout.reverse, &layout.cut, &layout.spliceIn, &layout.undo })
        *key = row.take (widestKey, gap);
}

void layOutScrambleRow (SpliceLayout& layout, Area area)
{
    constexpr int wantedWidth = 770, frameMargin = 8;

    layout.deselect = area.removeFromRight (90);
    Row row (area.withTrimmedRight (10).reduced (frameMargin, 0), wantedWidth);

    layout.scramble = row.take (104, 8);
    layout.select = row.take (78, 14);
    layout.pieces = layoutLabelledSlider (row.take (124, 14));
    layout.chaos = layoutLabelledSlider (row.take (132, 16));
    layout.flip = row.take (84, 4);
    layout.varispeed = row.take (92, 4);
    layout.clean = row.take (96, 0);
    // Taken while the keys still have the row's full height, so that the frame encloses the
    // sliders too. After the loop below it would come out too low.
    layout.scrambleFrame = layout.scramble.getUnion (layout.clean).expanded (frameMargin, 4);

    // The minimal look sizes a caption by its key, so these are no taller than those of the row above.
    for (auto* key :
         { &layout.scramble, &layout.select, &layout.flip, &layout.varispeed, &layout.clean, &layout.deselect })
        *key = key->withSizeKeepingCentre (key->getWidth(), layout.undo.getHeight());
}
} // namespace

SpliceLayout SpliceLayout::forSize (int width, int height)
{
    SpliceLayout layout;
    auto above = layout.bounds = { width, height };
    auto panel = layout.bottomPanel = above.removeFromBottom (bottomPanelHeight);

    // At height 700, 598 lie above the panel: the strip is held to 150 and the top is (598 - 300 -
    // 66) / 2 = 116. At height 400 the strip is 78 and the top is held at 76, which leaves the
    // tools 4 pixels from the edge.
    const auto strip = std::clamp ((above.getHeight() - headroom - stripTrimmings) / 2, lowestStrip, tallestStrip);
    const auto top = std::max ((above.getHeight() - 2 * strip - stripTrimmings) / 2, headroom);
    const auto stripWidth = std::max (width - 2 * margin, 0);

    layout.bannerRow = { 0, top - 32, width, 24 };
    layout.ruler = { 0, top, width, 22 };
    layout.mainStrip = { margin, top + 28, stripWidth, strip - 12 };
    layout.reelBRow = { 0, layout.ruler.getBottom() + strip + 16, width, 28 };
    layout.reelBStrip = { margin, layout.reelBRow.getY() + 32, stripWidth, strip - 8 };

    layOutTools (layout, top - 72);
    layOutReelBRow (layout);
    layOutEditRow (layout, panel.removeFromTop (editRowHeight).reduced (margin, 6));
    // Must follow the edit row, which takes its share of the panel and sets the undo key whose
    // height is copied here.
    layOutScrambleRow (layout, panel.reduced (margin, 6));
    return layout;
}
} // namespace corvan
