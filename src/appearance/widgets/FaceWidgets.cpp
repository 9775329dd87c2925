/*
 * Draws three decorations for a front panel: a scan line overlay, a small round-cornered badge and
 * a display frame. The overlay keeps its finished picture between paints and renders it again when
 * its size changes, while the other two draw afresh each time. Only the badge reacts to the mouse:
 * hovering brightens it, and a release on it runs `onClick`.
 */
#include "appearance/widgets/FaceWidgets.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
namespace
{
juce::Image renderScanlines (juce::Rectangle<int> bounds)
{
    constexpr int linePitch = 3;
    juce::Image image (juce::Image::ARGB, bounds.getWidth(), bounds.getHeight(), true);
    juce::Graphics g (image);

    g.setColour (juce::Colours::black.withAlpha (0.14f));

    // One dark row, then two clear ones: a height of 10 darkens rows 0, 3, 6 and 9.
    for (int y = 0; y < bounds.getHeight(); y += linePitch)
        g.fillRect (0, y, bounds.getWidth(), 1);

    // The radius runs from the centre to the top left corner, so all four corners, being equally
    // far away, reach the full 0.3.
    g.setGradientFill ({ juce::Colours::transparentBlack, bounds.toFloat().getCentre(),
                         juce::Colours::black.withAlpha (0.3f), juce::Point<float>(), true });
    g.fillAll();
    return image;
}
} // namespace

CrtScanlineOverlay::CrtScanlineOverlay()
{
    setInterceptsMouseClicks (false, false);
}

void CrtScanlineOverlay::paint (juce::Graphics& g)
{
    // A null image has empty bounds, so the first paint of an overlay with a size renders it.
    if (rendered.getBounds() != getLocalBounds())
        rendered = renderScanlines (getLocalBounds());

    g.drawImageAt (rendered, 0, 0);
}

LegacyBusBadge::LegacyBusBadge()
{
    // `paint` reads the hover state, so entering and leaving have to cause a repaint.
    setRepaintsOnMouseActivity (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setTooltip ("Legacy mix bus (pre-Unity Gain reel) - click for details");
}

void LegacyBusBadge::paint (juce::Graphics& g)
{
    constexpr auto corner = 2.5f;
    const auto frame = getLocalBounds().toFloat().reduced (0.5f);
    const auto hovered = isMouseOver();

    g.setColour (stockKeyFace.withAlpha (hovered ? 0.28f : 0.14f));
    g.fillRoundedRectangle (frame, corner);

    g.setColour (stockKeyFace.withAlpha (hovered ? 1.0f : 0.7f));
    g.drawRoundedRectangle (frame, corner, 1.0f);
    g.setFont (boldFont (0.66f * (float) getHeight()));
    g.drawText ("L", getLocalBounds(), juce::Justification::centred, true);
}

void LegacyBusBadge::mouseUp (const juce::MouseEvent& event)
{
    // A press that is dragged off the badge before the release counts as a cancel.
    if (onClick != nullptr && getLocalBounds().contains (event.getPosition()))
        onClick();
}

ScreenBezel::ScreenBezel()
{
    setInterceptsMouseClicks (false, false);
}

void ScreenBezel::paint (juce::Graphics& g)
{
    // Null when that look is not in use; a fixed dark grey then replaces the palette's colour.
    const auto* minimal = minimalLook();
    const auto body = getLocalBounds().toFloat().reduced (0.5f);
    const auto lip = body.reduced (1.2f);

    g.setColour (minimal != nullptr ? minimal->palette.cTransport : juce::Colour (0xff2a2a2a));
    g.fillRoundedRectangle (body, 5.0f);

    g.setColour (juce::Colours::black.withAlpha (0.3f));
    g.drawRoundedRectangle (lip, 4.0f, 1.6f);
    g.setColour (juce::Colours::white.withAlpha (0.16f));
    g.drawRoundedRectangle (lip.translated (0.0f, 1.2f), 4.0f, 1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.drawRoundedRectangle (body, 5.0f, 1.0f);
}
} // namespace corvan
