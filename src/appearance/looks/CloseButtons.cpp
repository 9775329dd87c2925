/*
 * Paints the close buttons of two looks with one shared cross, which differs between them in
 * colour, reach and line width.
 */
#include "appearance/looks/CloseButtons.h"

#include "appearance/looks/ModernLookAndFeel.h"

namespace corvan
{
namespace
{
struct Cross
{
    juce::Colour colour;
    float reach, lineWidth;

    void draw (juce::Graphics& g, const juce::Button& button, bool highlighted, bool down) const
    {
        // A pressed button counts as pressed even while highlighted, here and in the choice of
        // line colour.
        if (down || highlighted)
            g.fillAll (colour.withAlpha (down ? 0.2f : 0.1f));

        // The reach runs from the centre to each side, so 5 gives a box of 10 by 10 whatever the
        // button's size.
        const auto box = button.getLocalBounds().toFloat().withSizeKeepingCentre (2.0f * reach, 2.0f * reach);

        g.setColour (down ? colour.darker (0.2f) : highlighted ? colour.brighter (0.2f) : colour);
        g.drawLine ({ box.getTopLeft(), box.getBottomRight() }, lineWidth);
        g.drawLine ({ box.getBottomLeft(), box.getTopRight() }, lineWidth);
    }
};
} // namespace

void ModernCloseButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto* look = minimalLookOf (*this);
    // With no minimal look found the cross stays white, as on a dark palette.
    const auto onLight = look != nullptr && ! look->palette.isDark;

    Cross { onLight ? juce::Colours::black : juce::Colours::white, 5.0f, 2.0f }.draw (g, *this, highlighted, down);
}

void VintageCloseButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    Cross { juce::Colours::white, 6.0f, 2.5f }.draw (g, *this, highlighted, down);
}
} // namespace corvan
