/*
 * Paints what lies round the strips: background, banner, ruler, the row of Reel B and the bottom
 * panel, all from one SpliceScene. Each plate is filled with a vertical shade, and lettering on it
 * has its colour checked against that same shade, so the two amounts given to `fillShaded` and
 * `readableOnShade` must stay equal for a plate. The readout is taken separately, and the painting
 * here uses its status and time.
 */
#include "tools/splice/SplicePainter.h"

#include "appearance/Fonts.h"
#include "appearance/ReadableText.h"
#include "appearance/looks/LookParts.h"
#include "tools/splice/SpliceTexts.h"

namespace corvan
{
namespace
{
using juce::Colours::black, juce::Colours::white;
using Area = juce::Rectangle<int>;

std::optional<float> headOn (const SpliceScale& scale, double sample)
{
    // Both ends count as in view, so a head resting exactly at the end of the shown range is still
    // drawn. An empty range shows none.
    if (scale.shown.isEmpty() || sample < scale.shown.getStart() || sample > scale.shown.getEnd())
        return std::nullopt;

    return scale.xOf (sample);
}

void fillShaded (juce::Graphics& g, Area area, juce::Colour colour, float brighter, float darker)
{
    g.setGradientFill (juce::ColourGradient::vertical (colour.brighter (brighter), colour.darker (darker), area));
    g.fillRect (area);
}

/** The text colour, made to read where `fillShaded` lays that shade behind the text, with `over` laid on it: at the
    text's top or bottom, whichever suits it worse.
*/
juce::Colour readableOnShade (juce::Colour wanted, Area text, Area area, juce::Colour colour, float brighter,
                              float darker, juce::Colour over = {}, double needed = readableContrast)
{
    const auto shadeAt = [&] (int y)
    {
        // The height of at least 1 avoids dividing by zero for an empty area, and the limits give
        // text that sticks out the shade of the nearest edge. In an area from 0 to 100, y 25 gives
        // 0.25.
        const auto proportion = (float) (y - area.getY()) / (float) std::max (area.getHeight(), 1);
        return colour.brighter (brighter)
            .interpolatedWith (colour.darker (darker), juce::jlimit (0.0f, 1.0f, proportion))
            .overlaidWith (over);
    };
    const auto top = shadeAt (text.getY()), bottom = shadeAt (text.getBottom());

    // The worse of the two ends decides, since one ink has to serve the whole height of the text.
    return readableOn (contrastOf (wanted, top) < contrastOf (wanted, bottom) ? top : bottom, wanted, needed);
}

void drawRule (juce::Graphics& g, Area across, int y, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRect (across.withY (y).withHeight (1));
}

void drawRoundedBox (juce::Graphics& g, Area area, float corner, juce::Colour fill, juce::Colour outline,
                     float thickness = 1.0f)
{
    g.setColour (fill);
    g.fillRoundedRectangle (area.toFloat(), corner);
    g.setColour (outline);
    g.drawRoundedRectangle (area.toFloat(), corner, thickness);
}

void drawWarningSign (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour)
{
    juce::Path triangle;
    triangle.addTriangle (area.getBottomLeft(), area.getBottomRight(), { area.getCentreX(), area.getY() });

    g.setColour (colour);
    g.fillPath (triangle);
    g.setColour (black);
    g.setFont (boldFont (8.5f));
    // Pushed down by 4 pixels, towards the broad part of the triangle.
    g.drawText ("!", area.withTrimmedTop (4.0f), juce::Justification::centred);
}

/** `bench` is the area that the background's shade spans. */
void drawBanner (juce::Graphics& g, Area row, Area bench, const SpliceBenchPalette& palette)
{
    constexpr int signRoom = 38, endRoom = 14, separatorRoom = 16, leastMargin = 12;

    const juce::String title ("SPLICE BENCH EDITS THE TAPE FOR REAL");
    const auto advice = "save your project before heavy editing  -  undo steps back the last "
                        + juce::String (UndoHistory::maxEntries) + " edits";
    const auto titleFont = boldFont (11.5f), adviceFont = plainFont (11.0f);

    const auto titleWidth = titleFont.getStringWidth (title);
    const auto shortWidth = signRoom + titleWidth + endRoom;
    const auto fullWidth = shortWidth + separatorRoom + adviceFont.getStringWidth (advice);
    // The advice is shown whole or not at all. With a title of 250 and advice of 400 pixels, the
    // short box is 38 + 250 + 14 = 302 and the full one 302 + 16 + 400 = 718, which needs a row of
    // at least 742.
    const auto showsAdvice = fullWidth <= row.getWidth() - 2 * leastMargin;
    auto box = row.withSizeKeepingCentre (showsAdvice ? fullWidth : shortWidth, row.getHeight());

    // The warning's colour cannot be read on a light ground.
    const auto shade = black.withAlpha (! isDarkColour (palette.background) ? 0.75f : palette.skinned ? 0.22f : 0.16f);

    drawRoundedBox (g, box, 4.0f, shade, palette.highlight.withAlpha (0.4f));
    drawWarningSign (g, Area (box.getX() + 14, box.getY() + 4, 15, 15).toFloat(), palette.highlight.withAlpha (0.9f));

    // Bold, but no larger than the advice beside it, so it must read as well as small print does.
    box.removeFromLeft (signRoom);
    // The shade of the box is passed on as well, because the title lies on the background seen
    // through it.
    g.setColour (
        readableOnShade (palette.highlight.withAlpha (0.95f), box, bench, palette.background, 0.05f, 0.1f, shade));
    g.setFont (titleFont);
    g.drawText (title, box, juce::Justification::centredLeft);

    if (! showsAdvice)
        return;

    // From here the box is used up from the left: title, then separator, which leaves the advice
    // and the room at the end.
    box.removeFromLeft (titleWidth);
    g.setColour (palette.highlight.withAlpha (0.22f));
    g.fillRect (box.removeFromLeft (separatorRoom).withSizeKeepingCentre (1, 14));
    // Contrasts with the background as the shade leaves it, so the advice turns light or dark with
    // the palette.
    g.setColour (palette.background.overlaidWith (shade).contrasting (0.9f).withAlpha (0.92f));
    g.setFont (adviceFont);
    g.drawText (advice, box, juce::Justification::centredLeft);
}

void drawRuler (juce::Graphics& g, const SpliceScene& scene)
{
    constexpr auto roundingSeconds = 1.0e-6;

    const auto ruler = scene.view.layout.ruler;
    fillShaded (g, ruler, scene.palette.plate, 0.12f, 0.1f);
    drawRule (g, ruler, ruler.getBottom() - 1, black.withAlpha (0.35f));

    const auto scale = scene.view.getMainScale();
    const auto first = scene.bench.secondsAt (scale.shown.getStart());
    const auto last = scene.bench.secondsAt (scale.shown.getEnd());
    const auto step = spliceRulerStepSeconds (last - first, scale.strip.getWidth());
    const auto font = boldFont (11.0f);
    // The area measured is the one where the labels are drawn below: 12 pixels high, one pixel
    // under the ruler's top.
    const auto ink = readableOnShade (scene.palette.rulerText, ruler.withTrimmedTop (1).withHeight (12), ruler,
                                      scene.palette.plate, 0.12f, 0.1f);
    g.setFont (font);

    // Starts at the first multiple of the step in view: from 1.2 s with a step of 0.5 that is 1.5
    // s. The tolerance keeps a tick that rounding has put a hair outside either end.
    for (auto tick = step * std::ceil ((first - roundingSeconds) / step); tick <= last + roundingSeconds; tick += step)
    {
        const auto x = juce::roundToInt (scale.xOf (tick * scene.bench.getSampleRate()));
        const auto mark = ruler.withTrimmedTop (8).withX (x).withWidth (1);
        // Steps under a second need the decimal, or neighbouring ticks would read alike. At the
        // very start the rounding above yields minus zero, which would print as "-0.0s" without
        // std::abs.
        const auto label = juce::String::formatted (step < 1.0 ? "%.1fs" : "%.0fs", std::abs (tick));

        g.setColour (black.withAlpha (0.4f));
        g.fillRect (mark);
        g.setColour (white.withAlpha (0.12f));
        g.fillRect (mark.translated (1, 0));
        g.setColour (ink);

        // A label that would run past the ruler's right end is left out, while its mark stays.
        if (x + 3 + font.getStringWidth (label) <= ruler.getRight())
            g.drawText (label, x + 3, ruler.getY() + 1, 40, 12, juce::Justification::centredLeft);
    }
}

void drawReelBRow (juce::Graphics& g, const SpliceScene& scene)
{
    const auto row = scene.view.layout.reelBRow;
    fillShaded (g, row, scene.palette.plate, 0.1f, 0.12f);
    drawRule (g, row, row.getY(), white.withAlpha (0.1f));
    drawRule (g, row, row.getBottom() - 1, black.withAlpha (0.3f));

    g.setFont (boldFont (11.5f));
    const auto status = scene.view.layout.status;
    drawShadowedLine (
        g, scene.readout.status, status, juce::Justification::centredRight,
        readableOnShade (scene.palette.text.withAlpha (0.8f), status, row, scene.palette.plate, 0.1f, 0.12f), 0.35f);
}

void drawBottomPanel (juce::Graphics& g, const SpliceScene& scene)
{
    const auto& layout = scene.view.layout;
    const auto& palette = scene.palette;
    const auto accent = palette.mainTape.waveform;

    fillShaded (g, layout.bottomPanel, palette.plate, 0.1f, 0.12f);
    drawRule (g, layout.bottomPanel, layout.bottomPanel.getY(), white.withAlpha (0.18f));
    drawRule (g, layout.bottomPanel, layout.bottomPanel.getY() + 1, black.withAlpha (0.3f));
    // Fill and outline share the main tape's waveform colour, so the frame changes with the
    // palette.
    drawRoundedBox (g, layout.scrambleFrame, 6.0f, accent.withAlpha (0.09f), accent.withAlpha (0.55f), 1.4f);

    for (const auto well : { layout.pieces.slider, layout.chaos.slider })
        drawRoundedBox (g, well, 2.0f, black.withAlpha (palette.skinned ? 0.3f : 0.18f),
                        palette.text.withAlpha (0.22f));

    drawRoundedBox (g, layout.timeBox, 4.0f, black.withAlpha (0.85f), black);
    g.setColour (palette.highlight.withAlpha (0.92f));
    g.setFont (monoFont (19.0f));
    g.drawText (scene.readout.time, layout.timeBox, juce::Justification::centred);
}
} // namespace

SpliceReadout SpliceReadout::of (const SpliceBench& bench, const SpliceView& view)
{
    // The values go by the order of the members. The first two have the same type, so swapping
    // them would compile and exchange the play heads.
    return { headOn (view.getMainScale(), bench.getReel().getPositionSamples()),
             headOn (view.getReelBScale(), bench.getReelBPosition()), spliceStatusText (bench),
             spliceTimeText (bench) };
}

void paintSplicePanels (juce::Graphics& g, const SpliceScene& scene)
{
    const auto& layout = scene.view.layout;

    // The background covers the whole bench, so it comes before the rest here, and this function
    // before `paintSpliceStrips`.
    fillShaded (g, layout.bounds, scene.palette.background, 0.05f, 0.1f);
    drawBanner (g, layout.bannerRow, layout.bounds, scene.palette);
    drawRuler (g, scene);
    drawReelBRow (g, scene);
    drawBottomPanel (g, scene);

    // The hint is plain and small.
    g.setFont (plainFont (11.0f));
    // Asks for the contrast of thin lettering instead of the default, with nothing laid over the
    // background.
    const auto hint = readableOnShade (scene.palette.hintText.withAlpha (0.7f), layout.viewHint, layout.bounds,
                                       scene.palette.background, 0.05f, 0.1f, {}, readableThinContrast);
    drawShadowedLine (g, "VIEW is display only - edits cut all tracks", layout.viewHint,
                      juce::Justification::centredRight, hint, 0.4f);
}

void drawShadowedLine (juce::Graphics& g, const juce::String& text, Area area, juce::Justification justification,
                       juce::Colour ink, float shadowAlpha)
{
    if (! isDarkColour (ink))
    {
        g.setColour (black.withAlpha (shadowAlpha));
        // Same text, size and single line as the pass below, so both are fitted alike and the copy
        // stays exactly one pixel lower.
        g.drawFittedText (text, area.translated (0, 1), justification, 1);
    }

    g.setColour (ink);
    g.drawFittedText (text, area, justification, 1);
}
} // namespace corvan
