/*
 * Paints a dark screen with a faint grid, and on it lines, paths, text and a hollow logo.
 * Constructing a screen already paints, wiping whatever was in the area, so it has to come before
 * the rest of the picture. The drawing methods set their own colour and font on the shared
 * graphics context and leave them set. Heights are given as fractions through down(), so a layout
 * follows the size of the area.
 */
#include "console/tapestrip/games/ScopeScreen.h"

#include "appearance/Fonts.h"

namespace corvan
{
ScopeScreen::ScopeScreen (juce::Graphics& graphics, juce::Rectangle<float> bounds) : g (graphics), area (bounds)
{
    constexpr int gridColumns = 8, gridRows = 4;
    constexpr float gridThickness = 0.6f;

    g.setColour (ground);
    g.fillRect (area);
    g.setColour (phosphorGreen.withAlpha (0.1f));

    // Counting from 1 leaves the outer edges bare: 7 upright lines and 3 level ones. In an area
    // 800 wide the first upright lies 100 from the left.
    for (int i = 1; i < gridColumns; ++i)
        g.fillRect (area.withTrimmedLeft (area.getWidth() * (float) i / gridColumns).withWidth (gridThickness));

    for (int i = 1; i < gridRows; ++i)
        g.fillRect (area.withY (down ((float) i / gridRows)).withHeight (gridThickness));
}

void ScopeScreen::line (juce::Line<float> ends, juce::Colour colour, float thickness) const
{
    g.setColour (colour);
    g.drawLine (ends, thickness);
}

void ScopeScreen::stroke (const juce::Path& path, juce::Colour colour, float thickness) const
{
    g.setColour (colour);
    g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::beveled));
}

void ScopeScreen::strokeGlowPath (const juce::Path& path, juce::Colour colour, float thickness) const
{
    // The wide, faint stroke goes first so that the sharp one lies on top of it. A thickness of 1
    // gets a glow 2.5 wide.
    stroke (path, colour.withMultipliedAlpha (0.18f), 2.5f * thickness);
    stroke (path, colour, thickness);
}

void ScopeScreen::write (const juce::String& text, const juce::Font& font, juce::Colour colour,
                         juce::Rectangle<float> box, juce::Justification justification) const
{
    g.setColour (colour);
    g.setFont (font);
    g.drawFittedText (text, box.getSmallestIntegerContainer(), justification, 1);
}

void ScopeScreen::writeOver (const juce::String& text, const juce::Font& font, juce::Colour colour,
                             juce::Rectangle<float> box, juce::Justification justification) const
{
    // The patch is measured and placed with the same font, box and justification as the letters,
    // so it lies right behind them. It has to be filled before write() draws the text.
    const juce::Rectangle letters (font.getStringWidthFloat (text), font.getHeight());

    g.setColour (ground.withAlpha (0.85f));
    g.fillRect (justification.appliedToRectangle (letters, box).expanded (3.0f, 0.0f));
    write (text, font, colour, box, justification);
}

void ScopeScreen::writeLine (const juce::String& text, const juce::Font& font, juce::Colour colour, float top) const
{
    write (text, font, colour, area.withY (down (top)).withHeight (font.getHeight()));
}

void ScopeScreen::drawLogo (const Logo& logo) const
{
    juce::GlyphArrangement letters;
    letters.addLineOfText (makeImpactFont (logo.fontHeight), logo.text, 0.0f, 0.0f);

    juce::Path outline;
    letters.createPath (outline);

    const auto bounds = outline.getBounds();
    // Shrinks letters that are too wide but never enlarges them. With 0.7 of a width of 400,
    // letters 350 wide are scaled by 0.8, and letters 200 wide stay as they are. The lower limit
    // of 1 avoids a division by zero when the outline is empty.
    const auto scale = std::min (logo.mostWidth * area.getWidth() / std::max (bounds.getWidth(), 1.0f), 1.0f);

    // The outline is centred on the origin before it is scaled, as scaling anywhere else would
    // also shift it.
    outline.applyTransform (juce::AffineTransform::translation (-bounds.getCentre())
                                .scaled (scale)
                                .translated (area.getCentreX(), down (logo.centreY)));

    // Copied after the scaling, so the offset is in pixels of the screen whatever the size of the
    // letters.
    auto echo = outline;
    echo.applyTransform (juce::AffineTransform::translation (logo.echoOffset, logo.echoOffset));

    stroke (outline, phosphorGreen.withAlpha (0.18f), 4.5f);
    stroke (echo, phosphorGreen.withAlpha (0.35f), 1.2f);
    stroke (outline, phosphorGreen, 1.8f);
}
} // namespace corvan
