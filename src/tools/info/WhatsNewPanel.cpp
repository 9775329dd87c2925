/*
 * Shows the release notes on a scrolling card. One pass over the sections both measures and
 * paints: y advances in the same way with or without a graphics context, so the height given to
 * the page matches what is later drawn on it. A step that moves y must therefore stay outside the
 * checks for a context.
 */
#include "tools/info/WhatsNewPanel.h"

#include "appearance/Fonts.h"
#include "appearance/looks/LookParts.h"
#include "appearance/skins/SkinColours.h"
#include "tools/info/ReleaseNotes.h"

namespace corvan
{
namespace
{
constexpr int headerHeight = 56, headingHeight = 24, sectionGap = 14;
constexpr float bulletIndent = 16.0f;

/** The colour of the keys, darkened where it would be lost on a light card. */
juce::Colour headingColourOn (const CardColours& colours)
{
    return isDarkColour (colours.body) ? stockKeyFace : stockKeyFace.darker (1.0f);
}

/** Returns the height that it takes. */
int drawBullet (juce::Graphics* g, const juce::String& text, int y, int width, const CardColours& colours)
{
    const auto font = plainFont (13.0f);
    const auto baseline = (float) y + font.getAscent();

    // The text is laid out even when only measuring, because its height depends on where the lines
    // wrap.
    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText (font, text, bulletIndent, baseline, (float) width - bulletIndent,
                             juce::Justification::left);

    if (g != nullptr)
    {
        g->setColour (headingColourOn (colours));
        // The dot sits just above the first line's baseline, from 5 to 1 over it, however many
        // lines follow.
        g->fillEllipse (4.0f, baseline - 5.0f, 4.0f, 4.0f);
        g->setColour (colours.text.withAlpha (0.9f));
        glyphs.draw (*g);
    }

    // The height is rounded up and 7 added as a gap, with 20 as the least: 30.1 gives 38, while 12
    // gives 19 and so 20.
    return std::max (20, (int) std::ceil (glyphs.getBoundingBox (0, -1, true).getHeight()) + 7);
}
} // namespace

WhatsNewPanel::WhatsNewPanel (std::function<void()> close) : ScrollingCard (headerHeight, std::move (close)) {}

void WhatsNewPanel::paintFace (juce::Graphics& g, const CardColours& colours)
{
    drawTitle (g, "WHAT'S NEW", 18.0f, 16, 26);

    g.setColour (colours.text.withAlpha (0.6f));
    g.setFont (plainFont (12.5f));
    g.drawText ("Corvan  " CORVAN_VERSION, 0, 42, getWidth(), 18, juce::Justification::centred);

    drawRule (g, 66, colours.text);
}

int WhatsNewPanel::drawPage (juce::Graphics* g, int width) const
{
    const auto colours = CardColours::inForce();
    auto y = 2;

    for (const auto& section : releaseNotes())
    {
        if (g != nullptr)
        {
            g->setColour (headingColourOn (colours));
            g->setFont (boldFont (13.5f));
            g->drawText (section.heading, 0, y, width, 20, juce::Justification::topLeft);
        }

        // A section without bullets would still take 38, the heading's 24 and the gap's 14.
        y += headingHeight;

        for (const auto* bullet : section.bullets)
            y += drawBullet (g, bullet, y, width, colours);

        y += sectionGap;
    }

    return y;
}
} // namespace corvan
