/*
 * Builds the bench's set of colours for the look in force. With a Minimal look they come from its
 * theme, with fixed dark and light variants for the tapes. Otherwise they start from the skin's
 * tape colour, from which the shades, Reel B and the selection are derived, and from the tool
 * colours for grounds and text.
 */
#include "tools/splice/SpliceBenchPalette.h"

#include "tools/ToolColours.h"

namespace corvan
{
namespace
{
using juce::Colour;

SpliceBenchPalette minimalPalette (const ThemePalette& theme)
{
    const auto pick = [&] (juce::uint32 dark, juce::uint32 light) { return Colour (theme.isDark ? dark : light); };
    const auto text = pick (0xffffffff, 0xff000000);

    // One ink serves as text, hint and value here; the ruler alone is fainter.
    return { .background = theme.cChassis1,
             .plate = theme.cTape,
             .mainTape = { pick (0xff2c333b, 0xff3c434c), pick (0xff181c21, 0xff272c33), theme.cAccent },
             .reelB = { pick (0xff26303b, 0xff34404c), pick (0xff141b22, 0xff222b33), Colour (0xff5aa8e0) },
             .stripEdge = Colour (0x8c000000),
             .centreBand = Colour (0x0dffffff),
             .selectionFill = theme.cAccent.withAlpha (0.18f),
             .selectionEdge = theme.cAccent.brighter (0.3f),
             .highlight = Colour (0xffffb300),
             .text = text,
             .hintText = text,
             .valueText = text,
             .rulerText = text.withAlpha (0.6f) };
}

SpliceBenchPalette skinnedPalette()
{
    const Colour stockTape (0xff7c5a38);
    const auto [background, plate, textOnBackground, textOnPlate] = ToolColours::inForce();
    const auto tape = skinBenchColour (SkinColourSlot::tapePath, stockTape);

    // While the tape has its stock colour, its companions are the fixed stock ones. Any other tape
    // colour derives them from itself, so that they stay in keeping with it.
    const auto stockOr = [&] (juce::uint32 stock, Colour derived)
    { return tape == stockTape ? Colour (stock) : derived; };
    const auto tapeShade = stockOr (0xff452f1c, tape.darker (0.8f));
    const auto reelB = stockOr (0xff6a5a4e, tape.withMultipliedSaturation (0.45f).darker (0.1f));
    const auto selection = stockOr (0xfffff0c8, tape.contrasting (0.75f));

    // The value text is chosen against the plate under black at 0.3, the same well that
    // SpliceControls::colourValues assumes for a skinned palette, so the two must change together.
    return { .skinned = true,
             .background = background,
             .plate = plate,
             .mainTape = { tape, tapeShade, skinBenchColour (SkinColourSlot::tapeStrip, Colour (0xff33e6bb)) },
             .reelB = { reelB, stockOr (0xff342a24, reelB.darker (0.8f)), Colour (0xff6fc2ff) },
             .stripEdge = stockOr (0xff241609, tapeShade.darker (0.6f)),
             .centreBand = Colour (0x12ffffff),
             .selectionFill = selection.withAlpha (0.22f),
             .selectionEdge = selection.withAlpha (1.0f),
             .highlight = Colour (0xffff5533),
             .text = textOnPlate,
             .hintText = textOnBackground,
             .valueText = plate.overlaidWith (juce::Colours::black.withAlpha (0.3f)).contrasting (0.9f),
             .rulerText = textOnPlate.withAlpha (0.75f) };
}
} // namespace

SpliceBenchPalette SpliceBenchPalette::inForce()
{
    const auto* minimal = minimalLook();
    return minimal != nullptr ? minimalPalette (minimal->palette) : skinnedPalette();
}
} // namespace corvan
