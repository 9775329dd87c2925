/*
 * Paints the still layer of the bench's face in fixed canvas coordinates, from back to front:
 * gradient, title, plates, then the captions and column heads that lie on the plates. The order
 * matters, since a plate filled later would cover its own captions. Nothing is kept between calls;
 * the colours come from the palette passed in.
 */
#include "loopbench/face/BenchBackdrop.h"

#include "loopbench/face/BenchWidgets.h"

namespace corvan
{
namespace
{
constexpr float canvasWidth = 1200.0f, canvasHeight = 900.0f;

void caption (juce::Graphics& g, const BenchPalette& palette, juce::Rectangle<float> strip, const juce::String& text)
{
    // The height is passed on because the ground is a gradient: the same text may need another
    // colour further down.
    g.setColour (palette.softTextOnPanel (107, strip.getCentreY()));
    g.setFont (benchFont (11.0f));
    g.drawText (text, strip, juce::Justification::centredLeft);
}
} // namespace

void paintSectionPanel (juce::Graphics& g, const BenchPalette& palette, juce::Rectangle<float> area,
                        const juce::String& title)
{
    if (area.isEmpty())
        return;

    g.setColour (palette[BenchPalette::panelFill]);
    g.fillRoundedRectangle (area, 8.0f);
    g.setColour (palette[BenchPalette::panelOutline]);
    // Half a pixel inwards, so that the one-pixel outline falls on whole pixels inside the plate
    // instead of straddling its edge.
    g.drawRoundedRectangle (area.reduced (0.5f), 8.0f, 1.0f);
    g.setColour (palette.softTextOnPanel (153, area.getY() + 16.0f));
    g.setFont (benchFont (12.5f));
    g.drawText (title, juce::Rectangle<float> (area.getX() + 14.0f, area.getY() + 8.0f, area.getWidth() - 28.0f, 16.0f),
                juce::Justification::centredLeft);
}

void paintBenchBackdrop (juce::Graphics& g, const BenchPalette& palette)
{
    g.setGradientFill (juce::ColourGradient::vertical (palette[BenchPalette::backgroundTop], 0.0f,
                                                       palette[BenchPalette::backgroundBottom], canvasHeight));
    g.fillRect (0.0f, 0.0f, canvasWidth, canvasHeight);

    g.setColour (palette[BenchPalette::text]);
    g.setFont (benchFont (24.0f));
    g.drawText ("TAPE  LOOP  BENCH", juce::Rectangle<float> (20.0f, 14.0f, 824.0f, 28.0f),
                juce::Justification::centredLeft);

    // The plates keep 16 pixels to either side of the canvas and 12 between each other: ROUTING
    // ends at 16 + 537 = 553, and MULTI TAPS runs from 565 to 1184.
    paintSectionPanel (g, palette, { 16.0f, 280.0f, 1168.0f, 88.0f }, "TRANSPORT");
    paintSectionPanel (g, palette, { 16.0f, 380.0f, 1168.0f, 150.0f }, "SETTINGS");
    paintSectionPanel (g, palette, { 16.0f, 542.0f, 537.0f, 342.0f }, "ROUTING");
    paintSectionPanel (g, palette, { 565.0f, 542.0f, 619.0f, 342.0f }, "MULTI  TAPS");

    caption (g, palette, { 36.0f, 574.0f, 497.0f, 14.0f }, "INPUT");
    caption (g, palette, { 36.0f, 654.0f, 497.0f, 14.0f }, "OUTPUT");
    caption (g, palette, { 36.0f, 732.0f, 497.0f, 14.0f }, "LOOP LENGTH");

    g.setColour (palette.softTextOnPanel (128, 580.0f));
    g.setFont (benchFont (10.5f));
    int column = 0;

    for (const auto* head : { "DELAY", "LEVEL", "PAN", "LOW", "MID", "HIGH" })
    {
        // Columns are 74 apart, so HIGH, the sixth, starts at 637 + 5 * 74 = 1007; it is 3 wider
        // than the others and ends at 1084.
        const auto x = 637.0f + 74.0f * (float) column;
        g.drawText (head, juce::Rectangle<float> (x, 572.0f, column == 5 ? 77.0f : 74.0f, 15.0f),
                    juce::Justification::centred);
        ++column;
    }
}
} // namespace corvan
