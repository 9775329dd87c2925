/*
 * Draws the contents of the strip's two layers: the defects of the tape, and the waveform with its
 * beat grid. The picture passed in fixes the stretch of time to show, while the map or the peaks
 * supply the data. Defects are sampled cell by cell in each lane, and drawCell reads both the kind
 * and the depth of a defect from a single number. The waveform and the grid are drawn separately
 * from the same WaveformPicture, so either can appear without the other.
 */
#include "console/tapestrip/StripLayers.h"

#include "appearance/themes/ThemePalette.h"

namespace corvan
{
namespace
{
/** A lane is drawn from at least this many of its cells, and from fewer than twice as many. */
constexpr int cellsDrawn = 1200;

constexpr float faintestDefect = 0.001f, faintestPeak = 0.01f;

// A cell's value is the base of its kind plus the depth of the defect, and the depth sets the
// opacity up to mostAlpha.
struct DefectInk
{
    /** The value of a cell with none of this defect. */
    float base;
    juce::uint32 colour;
    float alphaPerDepth, mostAlpha, inset;
};

/** Drag, crinkle, flutter and dropout. */
constexpr std::array<DefectInk, 4> defectInks { { { 30.0f, 0xff9b59b6, 20.0f, 0.9f, 1.0f },
                                                  { 20.0f, 0xffff0000, 0.7f, 0.7f, 1.0f },
                                                  { 10.0f, 0xff00ffff, 0.4f, 0.4f, 1.0f },
                                                  { 0.0f, 0xffd2b48c, 0.8f, 0.8f, 0.0f } } };

void drawSplice (juce::Graphics& g, juce::Rectangle<float> cell, bool wireframe)
{
    // The cut is one pixel wide however wide the cell is, and the glow below adds a pixel on
    // either side.
    const auto cut = cell.withWidth (1.0f);

    g.setColour (wireframe ? phosphorGreen : juce::Colours::black.withAlpha (0.8f));
    g.fillRect (cut);
    g.setColour (wireframe ? phosphorGreen.withAlpha (0.25f) : juce::Colour (0x60ffffee));
    g.fillRect (cut.expanded (1.0f, 0.0f));
}

void drawCell (juce::Graphics& g, juce::Rectangle<float> cell, float value, bool wireframe)
{
    // Tested before the check for empty cells, which would otherwise drop it. Halfway to the
    // splice value is enough, so nothing hangs on floats being exactly equal.
    if (value < 0.5f * DefectMap::spliceValue)
        return drawSplice (g, cell, wireframe);

    if (value <= faintestDefect)
        return;

    // Takes the first base that the value reaches, so the table must run from the highest base
    // down to 0, which catches the rest. A value of 20.5 passes over 30, stops at 20 and gets an
    // opacity of 0.5 * 0.7 = 0.35.
    const auto& ink = *std::ranges::find_if (defectInks, [=] (const DefectInk& each) { return value >= each.base; });
    const auto colour = wireframe ? phosphorGreen : juce::Colour (ink.colour);

    g.setColour (colour.withAlpha (std::min ((value - ink.base) * ink.alphaPerDepth, ink.mostAlpha)));
    g.fillRect (cell.reduced (0.0f, ink.inset));
}
} // namespace

void drawDefects (juce::Graphics& g, juce::Rectangle<float> area, const DefectPicture& picture, const DefectMap& map)
{
    g.setColour (juce::Colours::white.withAlpha (0.05f));

    // Draws the upper edge of each lane but the topmost, which gives just the lines between lanes.
    for (int lane = 0; lane < numTapeBands - 1; ++lane)
        g.drawHorizontalLine ((int) laneArea (lane, area).getY(), 0.0f, area.getWidth());

    const auto first = (int) DefectMap::cellsUpTo (picture.startPageTime);
    const auto count = (int) DefectMap::cellsUpTo (picture.spanSeconds);
    // The view may run past the last cell of the map.
    const auto end = std::min (first + count, DefectMap::numCells);
    // 5000 cells in view give a step of 4, and so 1250 drawn cells; fewer than 2400 give a step of
    // 1. If the view then starts at cell 1003, drawing begins at cell 1000, a little left of the
    // area.
    const auto step = std::max (1, count / cellsDrawn);
    const auto pixelsPerCell = area.getWidth() / (float) count;

    for (int lane = 0; lane < numTapeBands; ++lane)
    {
        // As wide as the cells it stands for, and never under a pixel, so that narrow defects
        // remain visible.
        const auto shape = laneArea (lane, area).withWidth (std::max ((float) step * pixelsPerCell, 1.0f));

        // Always the same cells, or the defects would flicker as the view scrolls.
        for (auto cell = first - first % step; cell < end; cell += step)
            drawCell (g, shape.withX ((float) (cell - first) * pixelsPerCell), map.get (cell, lane), picture.wireframe);
    }
}

void drawWaveform (juce::Graphics& g, juce::Rectangle<float> area, const WaveformPicture& picture, TrackPeaks& peaks)
{
    // Counts physical pixels: an area 600 wide at a scale of 2 gets 1200 columns, each half a unit
    // wide.
    const auto numColumns = juce::roundToInt (area.getWidth() * g.getInternalContext().getPhysicalPixelScaleFactor());
    const auto columnWidth = area.getWidth() / (float) std::max (numColumns, 1);
    const auto spanSamples = picture.spanSeconds * picture.sampleRate;
    const auto samplesPerColumn = spanSamples / std::max (numColumns, 1);

    // Scrolling by whole columns keeps the outline's shape.
    const auto start = samplesPerColumn * std::round (picture.startSeconds * picture.sampleRate / samplesPerColumn);
    const auto columns = peaks.getColumns (start, start + spanSamples, numColumns);

    g.setColour (picture.colour);

    for (std::size_t i = 0; i < columns.size(); ++i)
    {
        // The larger swing of the two is drawn both ways from the centre line, so a column from
        // -0.8 to 0.5 fills 0.8 of the height. The limit keeps louder peaks inside the area.
        const auto peak = std::min (std::max (-columns[i].getStart(), columns[i].getEnd()), 1.0f);
        const auto height = peak * area.getHeight();

        if (peak > faintestPeak)
            g.fillRect ((float) i * columnWidth, area.getCentreY() - height / 2.0f, columnWidth, height);
    }
}

void drawBeatGrid (juce::Graphics& g, juce::Rectangle<float> area, const WaveformPicture& picture)
{
    if (! picture.grid.has_value())
        return;

    const auto& grid = *picture.grid;
    const auto start = picture.startSeconds, end = std::min (start + picture.spanSeconds, grid.endSeconds);
    // Finds the first line at or after the start of the view. With the zero at 0.5, an interval of
    // 0.5 and a start of 1.7, ceil (2.4) = 3 leads to 2.0. The count may be negative, so the grid
    // also runs back before its zero.
    const auto first =
        grid.zeroSeconds + grid.intervalSeconds * std::ceil ((start - grid.zeroSeconds) / grid.intervalSeconds);
    auto lastX = -1;

    g.setColour (juce::Colours::gold.withAlpha (0.55f));

    for (auto seconds = first; seconds < end; seconds += grid.intervalSeconds)
    {
        const auto x = juce::roundToInt ((seconds - start) / picture.spanSeconds * area.getWidth());

        // When zoomed out, several lines round to the same pixel. Drawing it once keeps the
        // translucent gold from building up.
        if (std::exchange (lastX, x) != x)
            g.drawVerticalLine (x, 0.0f, area.getHeight());
    }
}
} // namespace corvan
