/*
 * Decides which controls are marked as learn targets and paints the mark and the push key that
 * several looks share. A key's face and its caption are placed by separate functions, so a caller
 * must give both the same pressed state.
 */
#include "appearance/looks/LookParts.h"

namespace corvan
{
bool isLearnTarget (const juce::Component& control)
{
    if (control.getComponentID().isEmpty())
        return false;

    // The nearest ancestor that is a LearnTargetSource decides; without one, the control is no
    // target.
    const auto* source = control.findParentComponentOfClass<LearnTargetSource>();
    return source != nullptr && source->isLearnTarget (control.getComponentID());
}

void drawLearnBox (juce::Graphics& g, const juce::Button& button, juce::Colour outline, float outlineWidth,
                   float tintAlpha)
{
    if (! isLearnTarget (button))
        return;

    constexpr auto corner = 4.0f;
    const auto box = button.getLocalBounds().toFloat().reduced (2.0f);

    g.setColour (outline);
    g.drawRoundedRectangle (box, corner, outlineWidth);
    // The tint replaces the outline's own alpha instead of multiplying it.
    g.setColour (outline.withAlpha (tintAlpha));
    g.fillRoundedRectangle (box, corner);
}

bool isDarkColour (juce::Colour colour) noexcept
{
    return colour.getLightness() < 0.5f;
}

void drawPushKey (juce::Graphics& g, const juce::Button& button, juce::Colour face, bool pressed, const KeyStyle& style)
{
    constexpr auto corner = 3.0f;
    const auto bounds = button.getLocalBounds().toFloat();
    // Pressing moves the key without changing its height.
    const auto key = bounds.reduced (2.0f).withY (pressed ? style.pressedTop : 1.0f);

    g.setColour (juce::Colour (style.well));
    g.fillRoundedRectangle (bounds, corner + 1.0f);

    if (pressed)
    {
        g.setColour (face.darker (0.2f));
        g.fillRoundedRectangle (key, corner);
        g.setColour (juce::Colours::black.withAlpha (style.pressedEdgeAlpha));
        g.drawRoundedRectangle (key, corner, style.pressedEdgeWidth);
        return;
    }

    // The key's side is the same shape in a darker colour, its top at 5 instead of 1; the face
    // painted over it leaves the lower edge showing.
    g.setColour (face.darker (0.6f));
    g.fillRoundedRectangle (key.withY (5.0f), corner);
    g.setGradientFill (juce::ColourGradient::vertical (face.brighter (0.1f), face.darker (0.1f), key));
    g.fillRoundedRectangle (key, corner);
    g.setColour (juce::Colours::white.withAlpha (0.3f));
    g.drawRoundedRectangle (key, corner, 1.0f);
}

juce::Rectangle<int> keyCaptionArea (const juce::Button& button, bool pressed)
{
    // The caption sinks 4 px with a pressed key.
    return button.getLocalBounds().reduced (2).withY (pressed ? 5 : 1);
}
} // namespace corvan
