/*
 * Works out the bench's colours, either from the theme of a minimal look or from the current skin
 * with stock colours to fall back on. `of` makes that choice for a component and returns the
 * palette by value, so a palette already held does not follow a later change of theme or skin. The
 * text helpers then fit the text colour to the ground actually behind it, which is a vertical
 * gradient with see-through plates on top.
 */
#include "loopbench/face/BenchPalette.h"

#include "appearance/ReadableText.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
namespace
{
const juce::Colour stockBackground { 0xff4a5a52 }, stockPlate { 0xff2c3630 }, stockText { 0xffe9e2d2 };
const juce::Colour stockTapePath { 0xff7c5a38 }, stockTapeStrip { 0xff33e6bb };

juce::Colour scaled (juce::Colour colour, float factor)
{
    // Rounded and held within a byte, so that a factor above 1 stops at 255 instead of wrapping
    // round. A channel of 200 with a factor of 0.877193 becomes 175.
    const auto channel = [factor] (juce::uint8 value)
    { return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt ((float) value * factor)); };

    return juce::Colour (channel (colour.getRed()), channel (colour.getGreen()), channel (colour.getBlue()),
                         colour.getAlpha());
}

/** Each channel a tenth of the way nearer to white. */
juce::Colour lightened (juce::Colour colour)
{
    // Shrinks the distance to 255, so 0 becomes 23 and 255 stays. The result is opaque; the caller
    // sets its own alpha.
    const auto channel = [] (juce::uint8 value)
    { return (juce::uint8) juce::roundToInt (255.0f - (255.0f - (float) value) * 0.9090909f); };

    return juce::Colour (channel (colour.getRed()), channel (colour.getGreen()), channel (colour.getBlue()));
}

BenchPalette minimal (const ThemePalette& theme)
{
    BenchPalette palette;
    palette.classic = false;
    auto& c = palette.colours;
    const auto dark = theme.isDark;

    c[BenchPalette::backgroundTop] = theme.cChassis1;
    c[BenchPalette::backgroundBottom] = theme.cChassis2;
    // Has to be set before the text colour, which is matched against the top of the ground seen
    // through this fill.
    c[BenchPalette::panelFill] = (dark ? lightened (theme.cChassis1) : theme.cStrip).withAlpha ((juce::uint8) 166);
    c[BenchPalette::panelOutline] = juce::Colours::white.withAlpha ((juce::uint8) 10);
    // A light theme may give its labels a colour that does not read on its panels.
    c[BenchPalette::text] =
        readableOn (c[BenchPalette::backgroundTop].overlaidWith (c[BenchPalette::panelFill]), theme.cLabel2);
    c[BenchPalette::windowTop] = juce::Colour (dark ? 0xff2c333b : 0xff3c434c);
    c[BenchPalette::windowBottom] = juce::Colour (dark ? 0xff181c21 : 0xff272c33);
    c[BenchPalette::windowEdge] = juce::Colours::black.withAlpha ((juce::uint8) 140);
    c[BenchPalette::tapeBand] = juce::Colours::white.withAlpha ((juce::uint8) 13);
    c[BenchPalette::accent] = theme.cDark;
    c[BenchPalette::playHead] = juce::Colour (0xffffb300);
    c[BenchPalette::recordLamp] = theme.cRed;
    c[BenchPalette::dim] = theme.cLabel2.withAlpha ((juce::uint8) 41);
    return palette;
}
} // namespace

juce::Colour BenchPalette::backgroundAt (float y) const noexcept
{
    constexpr float faceHeight = 900.0f;
    // The same gradient as the painted backdrop, whose canvas is 900 high: at 450 the two colours
    // are mixed half and half. The two heights must change together.
    return (*this)[backgroundTop].interpolatedWith ((*this)[backgroundBottom], y / faceHeight);
}

juce::Colour BenchPalette::softTextOnPanel (juce::uint8 alpha, float y) const noexcept
{
    // The plate is translucent, so the text is judged against the plate laid over the ground at
    // that height, not against the plate's colour alone.
    return readableOn (backgroundAt (y).overlaidWith ((*this)[panelFill]), (*this)[text].withAlpha (alpha));
}

juce::Colour BenchPalette::softTextOnFace (juce::uint8 alpha, float y) const noexcept
{
    return readableOn (backgroundAt (y), (*this)[text].withAlpha (alpha));
}

juce::Colour BenchPalette::valueText() const noexcept
{
    const auto wanted = (*this)[text];
    const auto top = (*this)[backgroundTop].overlaidWith ((*this)[panelFill]),
               foot = (*this)[backgroundBottom].overlaidWith ((*this)[panelFill]);
    // Values get one colour for the whole face, so it is fitted to whichever end of the gradient
    // contrasts less with the text. If the contrast were 4 at the top and 6 at the foot, the top
    // would decide.
    return readableOn (contrastOf (wanted, top) < contrastOf (wanted, foot) ? top : foot, wanted,
                       classic ? readableThinContrast : readableContrast);
}

BenchPalette BenchPalette::skinned()
{
    BenchPalette palette;
    auto& c = palette.colours;

    const auto background = skinBenchColour (SkinColourSlot::benchBackground, stockBackground);
    // The stock colour comes with a fixed foot and outline, while any other has them derived from
    // it. A skin that names exactly the stock colour is treated as stock too.
    const auto stockGround = background == stockBackground;
    c[backgroundTop] = background;
    c[backgroundBottom] = stockGround ? juce::Colour (0xff34413b) : scaled (background, 0.877193f);
    c[panelFill] = skinBenchColour (SkinColourSlot::benchPlate, stockPlate).withAlpha ((juce::uint8) 140);
    c[panelOutline] = stockGround ? juce::Colours::white.withAlpha ((juce::uint8) 13)
                                  : background.contrasting (0.85f).withAlpha ((juce::uint8) 41);
    c[text] = skinBenchTextColour (background, stockText);

    const auto path = skinBenchColour (SkinColourSlot::tapePath, stockTapePath);
    const auto stockPath = path == stockTapePath;
    c[windowTop] = path;
    c[windowBottom] = stockPath ? juce::Colour (0xff452f1c) : scaled (path, 0.5555556f);
    // Derived from the window's foot, which must therefore be set first. For a skinned path, a
    // channel of 144 gives 80 at the foot and 50 at the edge.
    c[windowEdge] = stockPath ? juce::Colour (0xff241609) : scaled (c[windowBottom], 0.625f);
    c[tapeBand] = juce::Colours::white.withAlpha ((juce::uint8) 18);
    c[accent] = skinBenchColour (SkinColourSlot::tapeStrip, stockTapeStrip);
    c[playHead] = juce::Colour (0xffff7a45);
    c[recordLamp] = juce::Colour (0xffe74c3c);
    c[dim] = juce::Colours::black.withAlpha ((juce::uint8) 76);
    return palette;
}

BenchPalette BenchPalette::of (const juce::Component& component)
{
    if (const auto* look = minimalLookOf (component))
        return minimal (look->palette);

    return skinned();
}
} // namespace corvan
