/*
 * Paints the strip of tape in two layers. The window, peaks, wear and defects go into a cached
 * layer, which redraw() clears when one of them changes. The trim brackets, play head, reels and
 * record lamp are drawn over it on each paint, so a rolling loop can move its head without drawing
 * the peaks again. The head's place and whether the loop can be trimmed come from the Shown of the
 * last tick(), while the transport and the trim points are read straight from the parts.
 */
#include "engine/tape/Random48.h"
#include "loopbench/face/BenchWidgets.h"
#include "loopbench/face/LoopStrip.h"

namespace corvan
{
namespace
{
constexpr int numBands = 8;
// Any fixed value would do, but another one moves all the scratches and specks.
constexpr Random48::Seed scratchSeed = 9273;
const juce::Colour trimColour { 0xffffcf3f };

/** What a cell value of the defect map is drawn as, or nothing. */
std::optional<juce::Colour> defectColour (float value)
{
    // A cell holds its kind and its strength in one number: the range says which colour, and the
    // distance above the start of the range says how opaque. The ranges are tested from the top
    // down, since each test has only a lower bound. So 11 is cyan at 0.4, 21 is red at 0.35 and
    // 0.5 is tan at 0.4. The start of a range, such as 10 itself, has an alpha of 0 and cannot be
    // seen.
    if (std::abs (value) <= 0.001f)
        return std::nullopt;

    // This range fills up fastest: 30.02 gives 0.4, and from 30.045 on it stays at 0.9, so the
    // tape beneath still shows through.
    if (value >= 30.0f)
        return juce::Colour (0xff9b59b6).withAlpha (std::min (0.9f, std::min (1.0f, value - 30.0f) * 20.0f));

    if (value >= 20.0f)
        return juce::Colours::red.withAlpha (std::min (1.0f, (value - 20.0f) * 0.35f));

    if (value >= 10.0f)
        return juce::Colour (0xff00ffff).withAlpha (std::min (1.0f, (value - 10.0f) * 0.4f));

    if (value > 0.0f)
        return juce::Colour (0xffd2b48c).withAlpha (std::min (1.0f, value * 0.8f));

    // Only negative values get this far.
    return std::nullopt;
}
} // namespace

void LoopStrip::paint (juce::Graphics& g)
{
    const auto window = getInnerArea().toFloat();

    // The layer is 3 larger on each side than the window, to hold the dark surround that
    // paintWindow() draws there.
    still.draw (g, window.expanded (3.0f), 1.0f,
                [this, window] (juce::Graphics& layer)
                {
                    // From the bottom up: wear darkens the peaks, and defects stay clear on top of
                    // the wear.
                    paintWindow (layer, window);
                    paintLanes (layer, window);
                    paintWear (layer, window);
                    paintDefects (layer, window);
                });

    paintPlayHead (g, window);
    paintTrim (g, window);

    const auto centres = getReelCentres();

    for (int reel = 0; reel < 2; ++reel)
        drawLoopReel (g, centres[(size_t) reel], getReelRadius(), reelAngle, palette, parts.reel.getHeldReel() == reel);

    paintRecordLamp (g);
}

void LoopStrip::paintWindow (juce::Graphics& g, juce::Rectangle<float> window) const
{
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 115));
    g.fillRect (window.expanded (3.0f));
    g.setGradientFill (juce::ColourGradient::vertical (palette[BenchPalette::windowTop], window.getY(),
                                                       palette[BenchPalette::windowBottom], window.getBottom()));
    g.fillRect (window);

    g.setColour (palette[BenchPalette::tapeBand]);
    // The band runs from 0.16 of the height above the centre to 0.08 below it, so it lies a little
    // high.
    g.fillRect (window.getX(), window.getCentreY() - 0.16f * window.getHeight(), window.getWidth(),
                0.24f * window.getHeight());

    g.setColour (palette[BenchPalette::windowEdge]);
    g.fillRect (window.getX(), window.getY(), window.getWidth(), 1.0f);
    g.fillRect (window.getX(), window.getBottom() - 1.0f, window.getWidth(), 1.0f);
}

void LoopStrip::paintLanes (juce::Graphics& g, juce::Rectangle<float> window) const
{
    const auto& left = parts.trim.getPeaks (0);
    const auto& right = parts.trim.getPeaks (1);
    // An empty right side means one lane in the middle rather than two.
    const auto stereo = ! right.empty();

    const auto lane = [&] (const std::vector<float>& values, float centre, float halfHeight)
    {
        if (values.empty())
            return;

        // The peaks share the full width, however many there are: 200 of them over 400 pixels give
        // a step of 2 and bars 1.7 wide, with a thin gap between. The minimum of 0.5 keeps bars
        // visible when there are more peaks than pixels.
        const auto step = window.getWidth() / (float) values.size();
        const auto thickness = std::max (0.85f * step, 0.5f);

        juce::RectangleList<float> shadow, strokes;

        for (size_t index = 0; index < values.size(); ++index)
        {
            const auto x = window.getX() + (float) index * step;
            const auto reach = halfHeight * values[index];

            if (reach <= 0.0f)
                continue;

            // The bars are many and go in as they are, since merging would compare each one with
            // those before it.
            strokes.addWithoutMerging ({ x, centre - reach, thickness, 2.0f * reach });
            shadow.addWithoutMerging ({ x + 0.8f, centre - reach, thickness, 2.0f * reach });
        }

        // All shadows go down before any bar, or the shadow of one bar would darken its neighbour
        // on the right.
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 56));
        g.fillRectList (shadow);
        g.setColour (palette[BenchPalette::accent]);
        g.fillRectList (strokes);
    };

    if (stereo)
    {
        // For peaks up to 1 the left lane covers 0.08 to 0.48 of the height and the right one 0.52
        // to 0.92, so they never touch. A single lane covers 0.1 to 0.9.
        lane (left, window.getY() + 0.28f * window.getHeight(), 0.2f * window.getHeight());
        lane (right, window.getY() + 0.72f * window.getHeight(), 0.2f * window.getHeight());
    }
    else
    {
        lane (left, window.getCentreY(), 0.4f * window.getHeight());
    }

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 31));
    g.fillRect (window.getX(), window.getCentreY(), window.getWidth(), 1.0f);
}

void LoopStrip::paintWear (juce::Graphics& g, juce::Rectangle<float> window) const
{
    const auto worn = std::clamp (parts.state.getDefects().wear + parts.state.age * 0.125f, 0.0f, 1.0f);

    // Also keeps a fresh loop from paying for the clip region and the random draws.
    if (worn <= 0.01f)
        return;

    const juce::Graphics::ScopedSaveState saved (g);
    // Scratches lean by up to 4 pixels either way and would otherwise run out over the sides of
    // the window.
    g.reduceClipRegion (window.toNearestInt());

    g.setColour (juce::Colour (0xff3a2a12).withAlpha (0.3f * worn));
    g.fillRect (window);

    // The same draws every time, so the scratches stay put.
    Random48 random (scratchSeed);
    g.setColour (juce::Colours::black.withAlpha (0.22f * worn));

    // The count grows with the wear: 0.5 gives 8 scratches, and below 1/16 there are none. More
    // wear adds scratches and leaves the earlier ones in place, because they take the first draws.
    for (int scratch = 0; scratch < (int) (16.0f * worn); ++scratch)
    {
        // One draw sets place, lean and thickness together: 0 is a thin line at the left edge
        // leaning left, and values near 1 are thick lines at the right leaning right.
        const auto r = random.nextFloat();
        const auto x = window.getX() + r * window.getWidth();
        g.drawLine (x, window.getY(), x + r * 8.0f - 4.0f, window.getBottom(), r + 0.6f);
    }

    // The specks draw after the scratches from the same sequence, so they jump to new places
    // whenever the number of scratches changes.
    for (int speck = 0; speck < (int) (5.0f * worn); ++speck)
    {
        const auto x = window.getX() + random.nextFloat() * window.getWidth();
        const auto y = window.getY() + random.nextFloat() * window.getHeight();
        const auto length = random.nextFloat() * 3.0f;
        g.setColour ((random.nextFloat() < 0.5f ? juce::Colours::white : juce::Colours::black).withAlpha (0.1f * worn));
        g.drawLine (x, y, x, y + length, 1.0f);
    }

    g.setColour (juce::Colours::black.withAlpha (0.3f * worn));
    g.drawLine (window.getX(), window.getY(), window.getRight(), window.getY(), 1.4f);
    g.drawLine (window.getX(), window.getBottom(), window.getRight(), window.getBottom(), 1.4f);
}

void LoopStrip::paintDefects (juce::Graphics& g, juce::Rectangle<float> window) const
{
    const auto& state = parts.state;
    const auto& trim = parts.trim;
    const auto& map = state.getDefects().getMap (0);
    const auto rate = std::max (state.getSampleRate(), 1.0);

    auto area = window;

    // A trimmed clip shows in full; the loop's cells cover the part that is loaded.
    if (trim.hasSnapshot())
        area = window.withX (trim.sampleToTapeX (trim.getAppliedTrimStart()))
                   .withRight (trim.sampleToTapeX (trim.getAppliedTrimStart() + state.loopLength.get()));

    // Only the cells that the loop's length covers are spread over the area. At least one cell is
    // kept, so an empty loop still gives a valid index below.
    const auto cells = juce::jlimit (
        1, DefectMap::numCells, (int) (std::max (state.loopLength.get() / rate, 0.05) * DefectMap::cellsPerSecond));
    const auto columns = std::max (1, (int) area.getWidth());
    const auto rowHeight = window.getHeight() / (float) numBands;

    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (window.toNearestInt());

    for (int column = 0; column < columns; ++column)
    {
        // One column a pixel, each taking the cell beneath it: with 100 cells over 300 columns,
        // column 150 shows cell 50. When there are more cells than columns, some cells are passed
        // over.
        const auto cell = std::min (cells - 1, column * cells / columns);
        const auto x = area.getX() + (float) column * area.getWidth() / (float) columns;
        const auto width = area.getWidth() / (float) columns;

        for (int band = 0; band < numBands; ++band)
        {
            const auto value = map.get (cell, band);
            // Band 0 is the bottom row, so the bands are counted up from the lower edge.
            const auto rowTop = window.getBottom() - (float) (band + 1) * rowHeight;

            // Tested before defectColour(), which knows only ranges and has no special case for a
            // splice. The pale glow is translucent and goes over the dark line, spreading one
            // pixel to either side.
            if (std::abs (value - DefectMap::spliceValue) < 0.001f)
            {
                g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 204));
                g.fillRect (x, rowTop, 1.0f, rowHeight);
                g.setColour (juce::Colour (0x60ffffee));
                g.fillRect (x - 1.0f, rowTop, 3.0f, rowHeight);
            }
            else if (const auto colour = defectColour (value))
            {
                g.setColour (*colour);
                // One pixel is left free above and below, which keeps neighbouring bands apart.
                g.fillRect (x, rowTop + 1.0f, std::max (width, 1.0f), rowHeight - 2.0f);
            }
        }
    }
}

void LoopStrip::paintPlayHead (juce::Graphics& g, juce::Rectangle<float> window) const
{
    // The transport is asked again because it may have stopped since the last tick. The head
    // itself is taken from that tick, so it lies inside the area that tick() marked.
    if (shown.headX < 0 || parts.state.getTransport() == LoopTransport::stop)
        return;

    const auto x = (float) shown.headX;
    const auto colour = palette[BenchPalette::playHead];

    g.setColour (colour.withAlpha ((juce::uint8) 64));
    g.fillRect (x - 1.5f, window.getY(), 3.0f, window.getHeight());
    g.setColour (colour);
    g.fillRect (x - 0.75f, window.getY(), 1.5f, window.getHeight());
    // The dot reaches 3 to either side, the widest part of the head; anything wider than headReach
    // would leave traces behind as the head moves.
    g.fillEllipse (x - 3.0f, window.getY() - 3.0f, 6.0f, 6.0f);
}

void LoopStrip::paintTrim (juce::Graphics& g, juce::Rectangle<float> window) const
{
    const auto& trim = parts.trim;

    // A drag keeps the brackets on show even if the last tick found the loop not trimmable.
    if (! trim.isDragging() && ! shown.trimmable)
        return;

    // Until there is a snapshot the brackets stand at the ends of the whole loop. The length is at
    // least 1, so they do not fall together on an empty loop.
    const auto start = trim.hasSnapshot() ? trim.getTrimStart() : 0;
    const auto end = trim.hasSnapshot() ? trim.getTrimEnd() : std::max (parts.state.loopLength.get(), 1);
    const auto left = trim.sampleToTapeX (start), right = trim.sampleToTapeX (end);

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 128));
    g.fillRect (window.withRight (left));
    g.fillRect (window.withLeft (right));

    g.setColour (trimColour);
    g.fillRect (left, window.getY(), right - left, 3.0f);
    g.fillRect (left, window.getBottom() - 3.0f, right - left, 3.0f);

    for (int handle = 0; handle < 2; ++handle)
    {
        const auto x = handle == 0 ? left : right;
        // During a drag both brackets light up, whichever one is held.
        const auto lit = hoveredHandle == handle || trim.isDragging();
        const juce::Rectangle<float> bar (x - 5.5f, window.getY() - 2.0f, 11.0f, window.getHeight() + 4.0f);

        g.setColour (trimColour.withAlpha (lit ? 1.0f : 0.9f));
        g.fillRect (bar);
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 128));
        g.fillRect (juce::Rectangle<float> (1.8f, 14.0f).withCentre (bar.getCentre()));
    }

    if (trim.isDragging())
    {
        const auto rate = std::max (parts.state.getSampleRate(), 1.0);
        const auto box =
            juce::Rectangle<float> (52.0f, 15.0f).withCentre ({ (left + right) / 2.0f, window.getY() + 12.0f });
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 140));
        g.fillRect (box);
        g.setColour (trimColour);
        g.setFont (benchFont (11.0f));
        // The length between the brackets in seconds: 96000 samples at a rate of 48000 read "2.00
        // s".
        g.drawText (juce::String ((end - start) / rate, 2) + " s", box, juce::Justification::centred);
    }
}

void LoopStrip::paintRecordLamp (juce::Graphics& g) const
{
    const auto transport = parts.state.getTransport();

    if (! isRecording (transport))
        return;

    const auto right = (float) getWidth();
    g.setColour (palette[BenchPalette::recordLamp]);
    // Measured from the right edge, to sit above the right reel: on a strip 116 high the lamp ends
    // at 15 and the reel begins at 28.
    g.fillEllipse (right - 88.0f, 4.0f, 11.0f, 11.0f);
    g.setColour (palette[BenchPalette::text]);
    g.setFont (benchFont (10.0f));
    g.drawText (transport == LoopTransport::soundOnSound ? "DUB" : "REC",
                juce::Rectangle<float> (right - 74.0f, 2.0f, 40.0f, 15.0f), juce::Justification::centredLeft);
}

void drawLoopReel (juce::Graphics& g, juce::Point<float> centre, float radius, float angle, const BenchPalette& palette,
                   bool held)
{
    const auto circle = [centre] (float r) { return juce::Rectangle<float> (2.0f * r, 2.0f * r).withCentre (centre); };
    const auto [cx, cy] = std::pair { centre.x, centre.y };

    // Painted from the back to the front. Only the three slots use the angle; the shading stays
    // still, so the light seems to come from one side while the reel turns.
    g.setColour (juce::Colour (0x73000000));
    g.fillEllipse (circle (radius).translated (0.0f, 2.0f));

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffe8e9ec), cx - 0.6f * radius, cy - 0.6f * radius,
                                             juce::Colour (0xff777b80), cx + 0.7f * radius, cy + 0.7f * radius, false));
    g.fillEllipse (circle (radius));

    g.setColour (juce::Colour (0x8cffffff));
    g.drawEllipse (circle (radius).reduced (1.0f), 1.4f);
    g.setColour (juce::Colour (0x73000000));
    g.drawEllipse (circle (radius).reduced (0.4f), 1.0f);

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff3a271c), cy - 0.6f * radius,
                                                       juce::Colour (0xff1c120b), cy + 0.6f * radius));
    g.fillEllipse (circle (0.6f * radius));

    g.setColour (juce::Colour (0x0affffff));

    // The rings are 2.2 pixels apart at any size, so a larger reel has more of them: a radius of
    // 30 gives five, from 7.8 to 16.6. At a radius of 0 the loop does not run.
    for (auto r = 0.26f * radius; r < 0.6f * radius; r += 2.2f)
        g.drawEllipse (circle (r), 0.5f);

    g.setColour (juce::Colour (0x8c000000));

    for (int window = 0; window < 3; ++window)
    {
        // The slots stand a third of a turn apart. An angle of 0 puts the first one at the top,
        // and a growing angle turns them clockwise.
        const auto turn = (float) window * juce::MathConstants<float>::twoPi / 3.0f + angle;
        const juce::Point<float> at { cx + 0.79f * radius * std::sin (turn), cy - 0.79f * radius * std::cos (turn) };
        juce::Path slot;
        // At a radius of 30 the slot is 9 by 4.8 and its centre 23.7 out, which leaves it between
        // the dark hub at 18 and the rim. It is built level and then turned about its own centre,
        // so its long side keeps following the rim.
        slot.addRoundedRectangle (juce::Rectangle<float> (0.3f * radius, 0.16f * radius).withCentre (at),
                                  0.08f * radius);
        g.fillPath (slot, juce::AffineTransform::rotation (turn, at.x, at.y));
    }

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xffd7d9dc), cy - 0.24f * radius,
                                                       juce::Colour (0xff8a8e93), cy + 0.24f * radius));
    g.fillEllipse (circle (0.24f * radius));
    g.setColour (juce::Colour (0x59000000));
    g.drawEllipse (circle (0.24f * radius), 1.0f);
    g.setColour (juce::Colour (0xff15100c));
    g.fillEllipse (circle (0.09f * radius));

    if (held)
    {
        g.setColour (palette[BenchPalette::accent].withAlpha ((juce::uint8) 0xf2));
        g.drawEllipse (circle (radius).reduced (0.5f), 2.2f);
    }
}
} // namespace corvan
