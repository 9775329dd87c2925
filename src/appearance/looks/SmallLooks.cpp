/*
 * Paints rack keys, display windows and track labels as LookAndFeel overrides. Rack keys and
 * labels ask minimalLook() at each paint and, where it returns an object, hand over to it or take
 * its colours; the display windows draw the same way in both. The rack keys query the skin manager
 * while painting, but the label look draws from its own copies of the options, so a change of skin
 * reaches it through follow().
 */
#include "appearance/looks/SmallLooks.h"

#include "appearance/Fonts.h"
#include "appearance/looks/LookParts.h"
#include "appearance/looks/ModernLookAndFeel.h"

namespace corvan
{
void RackButtonLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                           bool highlighted, bool down)
{
    if (auto* minimal = minimalLook())
        minimal->drawButtonBackground (g, button, background, highlighted, down);
    else
        drawPushKey (g, button, skin->mapButtonFace (background), looksPressed (button, down), rackKeyStyle);
}

void RackButtonLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down)
{
    if (auto* minimal = minimalLook())
        return minimal->drawButtonText (g, button, highlighted, down);

    // Light ink would vanish on a light key, so a colour with a perceived brightness above 0.62
    // gives way to near-black: white, at 1.0, is replaced, while black stays as it is. The skin
    // still has the last word on the result.
    constexpr auto brightestOnLightFace = 0.62f;
    const auto own = button.findColour (juce::TextButton::textColourOffId);
    const auto legible = own.getPerceivedBrightness() > brightestOnLightFace ? juce::Colour (0xff1a1a1a) : own;

    g.setColour (skin->buttonTextColour (button, legible));
    g.setFont (boldFont (12.0f));
    g.drawFittedText (button.getButtonText(), keyCaptionArea (button, looksPressed (button, down)),
                      juce::Justification::centred, 1);
}

void RhythmLCDLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                          bool highlighted, bool)
{
    constexpr auto corner = 2.0f;
    const auto bounds = button.getLocalBounds().toFloat();

    g.setColour (juce::Colour (0xff111111));
    g.fillRoundedRectangle (bounds, corner);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawRoundedRectangle (bounds, corner, 1.0f);

    if (highlighted)
    {
        g.setColour (juce::Colours::white.withAlpha (0.05f));
        g.fillRoundedRectangle (bounds, corner);
    }
}

void RhythmLCDLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto bounds = button.getLocalBounds().toFloat();
    const auto colour = button.findColour (juce::TextButton::textColourOffId);
    const auto glow = colour.withAlpha (0.2f);

    // The font takes 52% of the height, held between 10 and 15: a window 24 high gets 12.48, one
    // 40 high gets 15 rather than 20.8.
    g.setFont (monoFont (juce::jlimit (10.0f, 15.0f, 0.52f * bounds.getHeight())));

    // The order matters: two faint copies, half a pixel below and above, go down first as the
    // glow, and the full colour covers them last. The local bounds start at zero, so withY() acts
    // as an offset.
    for (const auto& [shade, y] : { std::pair { glow, 0.5f }, { glow, -0.5f }, { colour, 0.0f } })
    {
        g.setColour (shade);
        g.drawText (button.getButtonText(), bounds.withY (y), juce::Justification::centred, false);
    }
}

// Copies values and repaints nothing, so a label shows them at its next paint. The scale is stored
// as it comes and limited in getLabelFont().
void SharpieLabelLook::follow (const SkinManager& skin)
{
    const auto& options = skin.optionsInForce();
    textScale = options.framing.textScale;
    fontName = options.textFont;
    markerEffect = options.markerEffect;
    inkColour = skin.getColourOr (SkinColourSlot::scribble, juce::Colour (stockInk));
}

juce::Font SharpieLabelLook::getLabelFont (juce::Label&)
{
    const auto scale = juce::jlimit (0.25f, 3.0f, textScale);
    const auto isMinimal = minimalLook() != nullptr;

    if (isTypefaceInstalled (fontName))
        return fontNamed (fontName, scale * (isMinimal ? 16.0f : 22.0f), juce::Font::bold);

    return isMinimal ? boldFont (scale * 16.0f) : markerFont (scale * 23.0f);
}

void SharpieLabelLook::drawLabel (juce::Graphics& g, juce::Label& label)
{
    constexpr auto corner = 4.0f;
    const auto area = label.getLocalBounds().reduced (2);
    const auto* minimal = minimalLook();

    if (minimal != nullptr)
    {
        // The fill comes after the outline, so an opaque background hides the inner half of the
        // 1.5 pixel stroke.
        g.setColour (minimal->fieldOutline());
        g.drawRoundedRectangle (area.toFloat(), corner, 1.5f);
        g.setColour (minimal->fieldBackground());
        g.fillRoundedRectangle (area.toFloat(), corner);
    }

    // The editor shows the text during editing, and drawing it here too would put a second copy
    // behind it. The box above is still drawn.
    if (label.isBeingEdited())
        return;

    if (minimal == nullptr && markerEffect)
        return drawMarkerStrokes (g, label, area.toFloat());

    g.setColour (minimal != nullptr ? minimal->palette.cDark : inkColour);
    g.setFont (getLabelFont (label));
    g.drawFittedText (label.getText(), area.reduced (2, 0), juce::Justification::centred, 1);
}

void SharpieLabelLook::drawMarkerStrokes (juce::Graphics& g, juce::Label& label, juce::Rectangle<float> area)
{
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (getLabelFont (label), label.getText(), area.getX(), area.getY(), area.getWidth(),
                          area.getHeight(), label.getJustificationType(), 1);
    juce::Path writing;
    glyphs.createPath (writing);

    // Blank text leaves no outline to ink, and the gradient below needs bounds with some height.
    if (writing.getBounds().isEmpty())
        return;

    // The ink bleeds into the tape, lies unevenly on it, and gathers towards the foot of each stroke.
    g.setColour (inkColour.brighter (0.15f).withAlpha (0.4f));
    // The stroke is centred on the outline, so the bleed reaches 1.25 pixels beyond each letter.
    g.strokePath (writing, { 2.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });

    g.setFillType (inkTexture.isValid() ? juce::FillType (inkTexture, {}) : inkColour.withAlpha (0.7f));
    g.fillPath (writing);

    // The gradient spans the writing itself rather than the label. At 70% opacity the texture
    // beneath shows through at the top; at 95% it is nearly covered at the foot.
    g.setGradientFill (
        juce::ColourGradient::vertical (inkColour.withAlpha (0.7f), inkColour.withAlpha (0.95f), writing.getBounds()));
    g.fillPath (writing);
}
} // namespace corvan
