/*
 * Chooses the panel colours from the minimal look's palette when that look is in force, and
 * otherwise from fixed colours, with the lettering passed through the skin.
 */
#include "editors/effects/PanelInk.h"

#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
PanelInk PanelInk::current()
{
    if (const auto* minimal = minimalLook())
    {
        const auto& palette = minimal->palette;
        // Filled by position, so the order must match the struct: title, caption, value, screen,
        // scale, trace.
        return { palette.cDark,   palette.cDark.withAlpha (0.75f),    palette.cDark,
                 palette.cScreen, palette.cScreen.contrasting (0.6f), palette.cAccent };
    }

    return { .title = skinDeviceTextColour (juce::Colour (0xffd0c0b0)),
             .caption = skinDeviceTextColour (juce::Colour (0xffe0e0e0)),
             .value = skinDeviceTextColour (juce::Colours::white),
             .screen = juce::Colour (0xff0d0f0e),
             .scale = juce::Colour (0xff9a9486),
             .trace = juce::Colour (0xffffb347) };
}

void PanelInk::drawScreen (juce::Graphics& g, juce::Rectangle<float> area) const
{
    constexpr auto corner = 4.0f;

    g.setColour (screen);
    g.fillRoundedRectangle (area, corner);
    g.setColour (scale.withAlpha (0.35f));
    // Half a pixel inwards keeps the whole one-pixel outline inside the area.
    g.drawRoundedRectangle (area.reduced (0.5f), corner, 1.0f);
}
} // namespace corvan
