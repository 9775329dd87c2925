/*
 * Paints a StripScene from back to front: the ground, the defects, the waveform, the flags, the
 * heads and brush cursor, and last the track name. The defects and the waveform go through cached
 * layers, which are cleared when their picture differs from the one last drawn; the rest is
 * painted afresh each time. The painter refers to the reel without owning it, so the reel must
 * outlive it.
 */
#include "console/tapestrip/StripPainter.h"

#include "appearance/Fonts.h"
#include "console/tapestrip/StripLayers.h"
#include "engine/tape/Reel.h"

namespace corvan
{
namespace
{
const juce::Colour punchInColour (0xffa8b5a1), punchOutColour (0xffd0a3a3);

void paintGround (juce::Graphics& g, const StripColours& colours, juce::Rectangle<float> area)
{
    constexpr float corner = 4.0f;

    g.setColour (colours.ground);
    g.fillRoundedRectangle (area, corner);
    g.setColour (colours.outline);
    g.drawRoundedRectangle (area, corner, 1.0f);
}

void paintFlag (juce::Graphics& g, juce::Rectangle<float> box, float poleX, float height, const juce::String& label,
                juce::Colour colour)
{
    g.setColour (colour.withAlpha (0.7f));
    g.fillRect (poleX - 1.0f, 0.0f, 2.0f, height);

    g.setColour (colour);
    // Comes after the pole and covers the half of it that runs behind the label.
    g.fillRect (box);
    // The outline and the text take their contrast from the flag's own colour, so they stand out
    // on both light and dark flags.
    g.setColour (colour.contrasting (0.45f).withAlpha (0.5f));
    g.drawRect (box);

    g.setColour (colour.contrasting (0.9f));
    g.setFont (boldFont (10.0f));
    g.drawText (label, box, juce::Justification::centred);
}

void paintFlags (juce::Graphics& g, const StripBackdrop& backdrop, float height)
{
    // Punch points use the same two boxes as the loop; only the wording and the colours differ.
    const auto punch = backdrop.flagsArePunchPoints;
    const auto plain = backdrop.colours.flag;

    // The pole stands at the left edge of this box, but at the right edge of the out flag's, since
    // LoopFlags::layOut puts that box a full width to the left of its time.
    if (const auto& box = backdrop.flags.inFlagBox)
        paintFlag (g, *box, box->getX(), height, punch ? "P-IN" : "IN", punch ? punchInColour : plain);

    if (const auto& box = backdrop.flags.outFlagBox)
        paintFlag (g, *box, box->getRight(), height, punch ? "P-OUT" : "OUT", punch ? punchOutColour : plain);
}

void paintHeadsAndCursor (juce::Graphics& g, const StripScene& scene)
{
    g.setColour (juce::Colours::red.withAlpha (0.8f));
    g.fillRect (scene.recordHead);
    g.setColour (juce::Colours::cyan.withAlpha (0.8f));
    g.fillRect (scene.playHead);

    // An empty rectangle means that there is no brush cursor to show.
    if (scene.brushCursor.isEmpty())
        return;

    g.setColour (juce::Colours::white.withAlpha (0.2f));
    g.fillRect (scene.brushCursor);
    g.setColour (juce::Colours::white.withAlpha (0.5f));
    g.drawRect (scene.brushCursor);
}

void paintTrackName (juce::Graphics& g, const StripBackdrop& backdrop, juce::Rectangle<int> bounds)
{
    // Leaves 8 pixels to the right of the name and 5 below it: on a strip 300 wide the box runs
    // from 72 to 292.
    const juce::Rectangle box (bounds.getWidth() - 228, bounds.getHeight() - 25, 220, 20);
    const auto colour = backdrop.colours.trackName;

    g.setFont (boldFont (16.0f));
    g.setColour (colour.contrasting (1.0f).withAlpha (0.45f));
    // A contrasting copy, one pixel down and to the right, keeps the name readable over the
    // waveform.
    g.drawText (backdrop.trackName, box.translated (1, 1), juce::Justification::centredRight);
    g.setColour (colour);
    g.drawText (backdrop.trackName, box, juce::Justification::centredRight);
}
} // namespace

StripPainter::StripPainter (const Reel& reelToShow) : reel (reelToShow)
{
    // Makes an entry for every possible track, in order, so that paintLayers can use a track's
    // number as its index.
    for (int track = 0; track < maxTracks; ++track)
        peaks.emplace_back (reel.track (track).getBuffer());
}

void StripPainter::paint (juce::Graphics& g, const StripScene& scene, juce::Rectangle<int> bounds)
{
    const auto& backdrop = scene.backdrop;

    // Returns before the layers are reached, so their pictures stay as they were.
    if (backdrop.lowCpuMode)
    {
        g.fillAll (juce::Colours::black.withAlpha (0.2f));
        g.setColour (juce::Colours::grey);
        g.drawText ("VISUALIZER DISABLED", bounds, juce::Justification::centred);
        return;
    }

    paintGround (g, backdrop.colours, bounds.toFloat());
    paintLayers (g, backdrop, bounds);
    paintFlags (g, backdrop, (float) bounds.getHeight());
    paintHeadsAndCursor (g, scene);
    paintTrackName (g, backdrop, bounds);
}

void StripPainter::paintLayers (juce::Graphics& g, const StripBackdrop& backdrop, juce::Rectangle<int> bounds)
{
    const auto area = bounds.toFloat();
    const auto& defects = backdrop.defects;
    const auto& waveform = backdrop.waveform;

    // This and the next lambda read their optional picture unchecked, so they may run only where
    // has_value has been tested, as it is below. Track 0 stands for all tracks here, as the brush
    // stamps its defects on every one.
    const auto paintDefects = [&] (juce::Graphics& layer)
    { drawDefects (layer, area, *defects, reel.track (0).getDefects()); };

    const auto paintWaveform = [&] (juce::Graphics& layer)
    {
        if (waveform->track.has_value())
            drawWaveform (layer, area, *waveform, peaks[(std::size_t) *waveform->track]);

        // Outside the test for a track, so the grid shows even when there is no waveform to draw.
        drawBeatGrid (layer, area, *waveform);
    };

    // Stores the new picture and compares the old one with it in a single step. The picture
    // includes the revision of the defects, so an edit clears the layer even when the view has not
    // moved.
    if (std::exchange (defectsDrawn, defects) != defects)
        defectLayer.clear();

    if (std::exchange (waveformDrawn, waveform) != waveform)
        waveformLayer.clear();

    if (defects.has_value())
        defectLayer.draw (g, area, 1.0f, paintDefects);

    if (waveform.has_value())
        waveformLayer.draw (g, area, 1.0f, paintWaveform);
}
} // namespace corvan
