/*
 * Paints the two strips and, over them, the piece in the hand. Both tapes are described by the
 * same small struct and drawn by the same functions; only the main tape gets pieces and splices as
 * well. The layers matter: tape, selection and waveform first, then the tints of the pieces, then
 * play head and caption, then the focus frame. Samples become pixels through each strip's own
 * scale.
 */
#include "appearance/Fonts.h"
#include "appearance/ReadableText.h"
#include "tools/splice/SplicePainter.h"
#include "tools/splice/SpliceTexts.h"

namespace corvan
{
namespace
{
using juce::Colours::black, juce::Colours::white;
using Area = juce::Rectangle<float>;

const juce::Colour amber (0xffe0a838), slowBlue (0xff5aa0d0), splicingTape (0x66fff4d8);
const juce::Colour carriedTape (0xff7c5a38), liftedTape (0xff8a2f22);

// Filled by position in `paintSpliceStrips`, so the order of the members counts. The outline is
// only borrowed and must outlive the strip.
struct Strip
{
    SpliceScale scale;
    SpliceBenchPalette::Strip colours;
    const SpliceView::Outline& outline;
    juce::Range<int> region;
    std::optional<float> headX;
    juce::String caption;
};

/** The part of the strip that shows these samples. */
Area areaOf (const SpliceScale& scale, juce::Range<int> samples)
{
    // Samples out of view are moved to the nearest end. With 1000 to 2000 shown, 500 to 1500 spans
    // the x of 1000 to that of 1500, and 3000 to 4000 has no width at all.
    const auto xOf = [&] (int sample) { return scale.xOf (scale.shown.clipValue (sample)); };
    return scale.strip.toFloat().withLeft (xOf (samples.getStart())).withRight (xOf (samples.getEnd()));
}

void fill (juce::Graphics& g, Area area, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRect (area);
}

Area upright (Area strip, float centreX, float width)
{
    return strip.withX (centreX - 0.5f * width).withWidth (width);
}

Area level (Area strip, float y)
{
    // Rounded down to a whole pixel, so that the line fills one row instead of blurring over two.
    return strip.withY (std::floor (y)).withHeight (1.0f);
}

void drawTape (juce::Graphics& g, Area area, SpliceBenchPalette::Strip colours, const SpliceBenchPalette& palette)
{
    const auto centre = area.getCentreY(), height = area.getHeight();

    fill (g, area.expanded (2.0f), black.withAlpha (0.45f));
    g.setGradientFill (juce::ColourGradient::vertical (colours.top, colours.bottom, area));
    g.fillRect (area);
    // The band sits a little high: on a strip 100 high it runs from 16 above the centre to 8 below
    // it.
    fill (g, area.withY (centre - 0.16f * height).withHeight (0.24f * height), palette.centreBand);

    if (palette.skinned)
        for (const auto offset : { -0.3f, 0.3f })
            fill (g, level (area, centre + offset * height), black.withAlpha (0.06f));

    fill (g, level (area, area.getY()), palette.stripEdge);
    fill (g, level (area, area.getBottom() - 1.0f), palette.stripEdge);
    fill (g, level (area, area.getY() + 1.0f), white.withAlpha (0.06f));
}

void drawOutline (juce::Graphics& g, Area area, const SpliceView::Outline& outline)
{
    // Full scale takes 0.4 of the height each way. On a strip from 0 to 100, 1.0 lies at y 10 and
    // -1.0 at y 90; anything louder is held there.
    const auto yOf = [&] (float sample)
    { return area.getCentreY() - 0.4f * area.getHeight() * std::clamp (sample, -1.0f, 1.0f); };

    const auto clip = g.getClipBounds().toFloat().getHorizontalRange();

    for (auto x = area.getX(); const auto peak : outline)
    {
        // The peak's end is its highest value and so the top of the bar. The extra pixel keeps
        // silence visible as a thin line.
        if (clip.contains (x))
            g.fillRect (Area::leftTopRightBottom (x, yOf (peak.getEnd()), x + 1.0f, yOf (peak.getStart()) + 1.0f));

        // Moves on for skipped columns too, since each entry of the outline stands for one pixel.
        x += 1.0f;
    }
}

void drawStrip (juce::Graphics& g, const Strip& strip, const SpliceScene& scene)
{
    const auto& palette = scene.palette;
    const auto area = strip.scale.strip.toFloat();
    drawTape (g, area, strip.colours, palette);

    // A selection that is empty or wholly out of view has no width, and so gets no edges either.
    if (const auto selected = areaOf (strip.scale, strip.region); ! selected.isEmpty())
    {
        fill (g, selected, palette.selectionFill);

        for (const auto x : { selected.getX(), selected.getRight() })
            fill (g, upright (area, x, 2.0f), palette.selectionEdge);
    }

    if (scene.view.showWaveforms)
    {
        g.setColour (strip.colours.waveform);
        drawOutline (g, area, strip.outline);
    }

    fill (g, level (area, area.getCentreY()), black.withAlpha (0.12f));
}

/** These go over the tints of the pieces. */
void drawHeadAndCaption (juce::Graphics& g, const Strip& strip, const SpliceBenchPalette& palette)
{
    const auto area = strip.scale.strip.toFloat();

    if (strip.headX.has_value())
    {
        fill (g, upright (area, *strip.headX, 3.0f), palette.highlight.withAlpha (0.25f));
        fill (g, upright (area, *strip.headX, 1.5f), palette.highlight);
    }

    // A skin may give the tape a light colour.
    g.setFont (boldFont (11.0f));
    drawShadowedLine (g, strip.caption, strip.scale.strip.withSize (300, 14).translated (8, 4),
                      juce::Justification::centredLeft, readableOn (strip.colours.top, white.withAlpha (0.7f)), 0.55f);
}

// The tints add up: a piece that is spliced in, reversed and fast gets all three, one over the
// other. Pieces 22 pixels wide or less show tints but no label.
void drawPiece (juce::Graphics& g, Area area, const Segment& piece, const SpliceBenchPalette& palette)
{
    constexpr auto narrowestLabelled = 22.0f;

    if (piece.splicedIn)
        fill (g, area, palette.reelB.waveform.withAlpha (0.2f));

    if (piece.reversed)
        fill (g, area, black.withAlpha (0.42f));

    if (piece.speed == Segment::Speed::fast || piece.speed == Segment::Speed::slow)
        fill (g, area, (piece.speed == Segment::Speed::fast ? amber : slowBlue).withAlpha (0.2f));

    if (area.getWidth() <= narrowestLabelled)
        return;

    // At the foot, since the strip's caption runs along the head.
    g.setColour (white.withAlpha (0.6f));
    g.setFont (boldFont (9.0f));
    g.drawFittedText (labelOfPiece (piece), area.reduced (2.0f, 3.0f).toNearestInt(),
                      juce::Justification::centredBottom, 2);
}

void drawSplice (juce::Graphics& g, Area strip, float x)
{
    fill (g, upright (strip, x, 4.0f), splicingTape);
    g.setColour (black.withAlpha (0.75f));
    g.drawLine (x - 5.0f, strip.getY(), x + 5.0f, strip.getBottom(), 1.6f);
    g.setColour (white.withAlpha (0.22f));
    g.drawLine (x - 3.5f, strip.getY(), x + 6.5f, strip.getBottom(), 1.0f);
}

void drawPieces (juce::Graphics& g, const SpliceScene& scene)
{
    const auto scale = scene.view.getMainScale();
    const auto& row = scene.bench.getRow();
    const auto boundaries = row.segmentBoundaries();

    const juce::Graphics::ScopedSaveState saved (g);
    // Splices slant past their own x, so one near an end would spill over the strip. The saved
    // state lifts this limit again on return.
    g.reduceClipRegion (scale.strip);

    // Boundaries 0, 100, 250 and 400 make three pieces. Adding to i, rather than subtracting from
    // the unsigned size, also copes with an empty list.
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i)
        drawPiece (g, areaOf (scale, { boundaries[i], boundaries[i + 1] }), row[(int) i], scene.palette);

    // Leaves out the first and last boundary, which are the tape's ends. In a loop of its own, so
    // that no piece's tint covers half a splice.
    for (std::size_t i = 1; i + 1 < boundaries.size(); ++i)
        if (scale.shown.contains (boundaries[i]))
            drawSplice (g, scale.strip.toFloat(), scale.xOf (boundaries[i]));
}

void drawCarried (juce::Graphics& g, const SpliceGestures::Carried& carried, const SpliceScene& scene)
{
    constexpr auto narrowest = 10.0f, height = 40.0f, labelWidth = 60.0f;

    const auto scale = scene.view.getMainScale();
    const auto& row = scene.bench.getRow();
    const auto home = areaOf (scale, row.placeOf (carried.piece));
    // As wide as the visible part of the piece, but at least 10 pixels, so that a sliver can still
    // be seen under the mouse.
    const auto ghost = Area (std::max (home.getWidth(), narrowest), height).withCentre (carried.mouse.toFloat());
    const auto lands = carried.landing.has_value();

    fill (g, home, black.withAlpha (0.38f));

    // Marks the boundary where the piece would land; only the height is taken from its home.
    if (lands)
        fill (g, upright (home, scale.xOf (row.boundary (*carried.landing)), 5.0f), amber);

    fill (g, ghost, (lands ? carriedTape : liftedTape).withAlpha (0.92f));
    fill (g, level (ghost, ghost.getCentreY()), scene.palette.mainTape.waveform.withAlpha (0.55f));
    g.setColour (black.withAlpha (0.55f));
    g.drawRect (ghost, 1.5f);

    g.setColour (white.withAlpha (0.85f));
    g.setFont (boldFont (10.0f));
    // The label's box has its own width, so it may overhang a narrow piece, and it keeps to the
    // half above the centre line.
    g.drawText (lands ? "SPLICE" : "LIFT OUT",
                ghost.withSizeKeepingCentre (labelWidth, height).withHeight (0.5f * height),
                juce::Justification::centred);
}

juce::String mainCaption (std::optional<int> viewTrack)
{
    // Tracks count from 0 inside and from 1 on screen: track 2 reads "T3".
    return viewTrack.has_value()
               ? "MAIN TAPE  -  viewing T" + juce::String (*viewTrack + 1) + "  (edits hit ALL tracks)"
               : "MAIN TAPE  (MIX of all tracks)";
}
} // namespace

void paintSpliceStrips (juce::Graphics& g, const SpliceScene& scene)
{
    // Binds by the order of the members of SpliceScene, so a change there must be matched here.
    const auto& [bench, view, palette, readout, carried] = scene;
    const auto* reelBCaption = bench.getReelBLength() > 0 ? "REEL B" : "REEL B  (load a file)";

    const Strip mainTape { view.getMainScale(), palette.mainTape,  view.getMainOutline(),
                           bench.getRegion(),   readout.tapeHeadX, mainCaption (view.viewTrack) };
    const Strip reelB { view.getReelBScale(),   palette.reelB,      view.getReelBOutline(),
                        bench.getReelBRegion(), readout.reelBHeadX, reelBCaption };

    drawStrip (g, mainTape, scene);
    drawPieces (g, scene);
    drawHeadAndCaption (g, mainTape, palette);
    drawStrip (g, reelB, scene);
    drawHeadAndCaption (g, reelB, palette);

    g.setColour (palette.highlight.withAlpha (0.55f));
    // Two pixels thick on an area one pixel larger, so the frame lies half outside the strip and
    // half on its edge.
    g.drawRect ((bench.focus == SpliceBench::Focus::reelB ? reelB : mainTape).scale.strip.expanded (1), 2);

    // Last, so that the piece stays on top wherever the mouse takes it.
    if (carried.has_value())
        drawCarried (g, *carried, scene);
}
} // namespace corvan
