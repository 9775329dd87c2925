/*
 * Paints the parts of a strip that are not components of their own: its ground, the captions under
 * the knobs and the marks around the fader. Positions come from the layout or from the controls
 * themselves, so those must be placed first. Captions and fader marks are skipped when the clip
 * region does not reach them, which keeps small repaints cheap.
 */
#include "console/strip/StripPanel.h"

#include "appearance/ClipReach.h"
#include "appearance/Fonts.h"
#include "console/BenchColours.h"
#include "console/GroupColours.h"
#include "engine/automation/TrackGroups.h"

namespace corvan
{
namespace
{
using juce::Colours::black, juce::Colours::white;

struct CaptionStyle
{
    float fontHeight;
    int lineHeight;

    /** How far the caption reaches up into its knob's bounds. */
    int overlap;
    juce::Colour colour;
};

CaptionStyle captionStyleOf (const StripStyle& style, const juce::Component& knob)
{
    // The bench is asked first, so it wins even if a flat style is set too. The last case takes
    // the knob's own label colour as the fallback for the skin's.
    if (style.isOnBench())
        return { 14.0f, 16, 3, benchTextColour() };

    if (style.flat != nullptr)
        return { 11.0f, 16, 1, style.flat->palette.cDark };

    return { 10.0f, 12, 3, skinColour (SkinColourSlot::knobCaption, knob.findColour (juce::Label::textColourId)) };
}

void drawGroove (juce::Graphics& g, juce::Rectangle<float> fader)
{
    const auto groove = fader.withSizeKeepingCentre (8.0f, fader.getHeight() - 4.0f);

    g.setColour (black.withAlpha (0.85f));
    g.fillRoundedRectangle (groove, 4.0f);
    g.setColour (white.withAlpha (0.1f));
    // A faint line one pixel wide along the right edge, shortened by 3 at each end to clear the
    // round corners.
    g.fillRect (groove.reduced (0.0f, 3.0f).withLeft (groove.getRight() - 1.0f));
}

void drawGroupDot (juce::Graphics& g, juce::Rectangle<float> fader, juce::Colour colour)
{
    // With the fader's bottom at 200, the dot covers 190 to 196 and its halo 187 to 199, so both
    // stay within the fader.
    const juce::Rectangle dot (fader.getCentreX() - 3.0f, fader.getBottom() - 10.0f, 6.0f, 6.0f);

    g.setColour (colour);
    g.fillEllipse (dot);
    g.setColour (colour.withAlpha (0.3f));
    g.fillEllipse (dot.expanded (3.0f));
}
} // namespace

void StripPanel::drawGround (juce::Graphics& g, juce::Rectangle<int> strip) const
{
    // Without a bench or a flat style nothing is painted, and what lies behind the strip shows.
    if (style.isOnBench())
    {
        g.setColour (benchColour());
        g.fillRect (strip);
        g.setColour (white.withAlpha (0.1f));
        g.fillRect (strip.removeFromLeft (1));
        g.setColour (black.withAlpha (0.18f));
        g.fillRect (strip.removeFromRight (1));
    }
    else if (style.flat != nullptr)
    {
        g.setColour (style.flat->palette.cStrip);
        // The ground ends 2 pixels below the top of the name, so the rest of the name lies outside
        // it.
        g.fillRoundedRectangle (strip.reduced (2, 0).withBottom (layout.name.getY() + 2).toFloat(), 8.0f);
    }
}

void StripPanel::drawKnobCaption (juce::Graphics& g, const juce::Component& knob) const
{
    constexpr auto overhang = 10, tallestLine = 24;

    // The caption hangs below its knob. A meter that moves above the first knob leaves its text alone.
    if (! clipReaches (g, knob.getBounds()
                              .expanded (overhang, 0)
                              .withY (knob.getBottom() - tallestLine / 2)
                              .withHeight (tallestLine * 3 / 2)))
        return;

    const auto caption = captionStyleOf (style, knob);

    // Larger text grows both ways, so that it keeps clear of the next knob.
    const auto area = knob.getBounds()
                          .expanded (overhang, 0)
                          .withY (knob.getBottom() - caption.overlap)
                          .withHeight (caption.lineHeight);

    g.setFont (boldFont (caption.fontHeight * style.textScale));

    // Bright text gets a dark copy one pixel lower to stand out from the ground; dark text does
    // without.
    if (caption.colour.getBrightness() > 0.5f)
    {
        g.setColour (black.withAlpha (style.isOnBench() ? 0.55f : 0.9f));
        g.drawText (knob.getName(), area.translated (0, 1), juce::Justification::centred, false);
    }

    g.setColour (caption.colour);
    g.drawText (knob.getName(), area, juce::Justification::centred, false);
}

void StripPanel::drawFaderMarks (juce::Graphics& g, ChannelFader& fader, int group) const
{
    // The area is widened to the left edge, so a repaint that touches just the space beside the
    // fader draws the marks there again.
    if (! clipReaches (g, layout.fader.withLeft (0)))
        return;

    // The groove goes first, because the unity mark and the group dot are drawn over it.
    if (style.isOnBench())
        drawGroove (g, layout.fader.toFloat());

    const auto ink = style.isOnBench() ? benchTextColour() : unityMarkColour (style.flat);
    UnityMark::of (fader).draw (g, ink, style.isInMixer() ? 11.0f : 10.0f);

    if (group != TrackGroups::noGroup)
        drawGroupDot (g, layout.fader.toFloat(), groupColour (group));
}
} // namespace corvan
