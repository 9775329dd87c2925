/*
 * Paints two kinds of button in two steps, background first and caption second, as the framework
 * calls them for a text button. Each step looks for a minimal look first and hands the work to it
 * if there is one, so a button's face and caption come from the same look. No state passes between
 * the steps: the caption step works out the face and the pressed state again. The learn mark ends
 * the background step in either look and so lies under the caption.
 */
#include "appearance/looks/ConsoleLooks.h"

#include "appearance/Fonts.h"
#include "appearance/ReadableText.h"
#include "appearance/looks/LookParts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
namespace
{
/** The key's own look is the console look, so the question goes to what surrounds it. */
ModernLookAndFeel* minimalLookAround (const juce::Button& button)
{
    // A button without a parent, or whose parent yields no minimal look, falls back to
    // minimalLook(). The result may still be null, which tells the caller to paint the key itself.
    const auto* parent = button.getParentComponent();
    auto* look = parent != nullptr ? minimalLookOf (*parent) : nullptr;
    return look != nullptr ? look : minimalLook();
}

// Can be called for any button, since drawLearnBox returns at once unless the button is a learn
// target.
void drawLearnRing (juce::Graphics& g, const juce::Button& button)
{
    drawLearnBox (g, button, juce::Colours::white.withAlpha (0.8f), 2.0f, 0.2f);
}

void drawDisplayWindow (juce::Graphics& g, juce::Rectangle<float> bounds, juce::Colour face)
{
    // The bevel lines are centred on the edge of the bounds, so when these are the whole button,
    // half of each line is clipped and 1 px shows.
    constexpr auto bevel = 2.0f;
    g.fillAll (face);

    g.setColour (face.brighter (0.2f));
    g.drawLine ({ bounds.getTopLeft(), bounds.getTopRight() }, bevel);
    g.drawLine ({ bounds.getTopLeft(), bounds.getBottomLeft() }, bevel);

    // The dark edges come last and so cover the light ones at the two corners they share.
    g.setColour (face.darker (0.4f));
    g.drawLine ({ bounds.getTopRight(), bounds.getBottomRight() }, bevel);
    g.drawLine ({ bounds.getBottomLeft(), bounds.getBottomRight() }, bevel);
}

void drawDisplayLamp (juce::Graphics& g, juce::Rectangle<float> lamp, bool lit)
{
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.fillEllipse (lamp.expanded (1.0f));
    g.setColour (lit ? juce::Colours::red : juce::Colour (0xff330000));
    g.fillEllipse (lamp);

    // A lit lamp has its bright spot in the middle. An unlit one has a smaller, fainter spot moved
    // 1 px up and left, like a reflection.
    g.setColour (juce::Colours::white.withAlpha (lit ? 0.8f : 0.2f));
    g.fillEllipse (lit ? lamp.reduced (1.5f) : lamp.reduced (2.0f).translated (-1.0f, -1.0f));

    if (! lit)
        return;

    // The glow would fade out 8 px from the centre, but the ellipse cuts it sooner: a 6 px lamp
    // gets a glow of radius 5, whose rim still has an alpha of about 0.22.
    g.setGradientFill ({ juce::Colours::red.withAlpha (0.6f), lamp.getCentre(), juce::Colours::red.withAlpha (0.0f),
                         lamp.getCentre().translated (0.0f, 8.0f), true });
    g.fillEllipse (lamp.expanded (2.0f));
}
} // namespace

void ConsoleButtonLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                              bool highlighted, bool down)
{
    if (auto* minimal = minimalLookAround (button))
        minimal->drawButtonBackground (g, button, background, highlighted, down);
    else
        drawPushKey (g, button, skin->mapButtonFace (background), looksPressed (button, down), consoleKeyStyle);

    drawLearnRing (g, button);
}

void ConsoleButtonLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down)
{
    if (auto* minimal = minimalLookAround (button))
        return minimal->drawButtonText (g, button, highlighted, down);

    const juce::Colour backlit (0xfffff5e0);
    // A key that is on takes the backlit colour here, whatever its textColourOnId says.
    const auto own = button.getToggleState() ? backlit : button.findColour (juce::TextButton::textColourOffId);

    // The skin's caption colour is chosen for the faces the skin paints; a key of another colour keeps its own ink.
    const auto face = button.findColour (button.getToggleState() ? juce::TextButton::buttonOnColourId
                                                                 : juce::TextButton::buttonColourId);
    const auto isStockFace = face == stockKeyFace || face == stockKeyFacePressed;
    const auto pressed = looksPressed (button, down);

    // A lit key's backlit caption, or the skin's caption colour, may not read on the face the skin gives the key.
    const auto drawnFace = pressed ? skin->mapButtonFace (face).darker (0.2f) : skin->mapButtonFace (face);
    // The darker (0.2f) above repeats what drawPushKey does to a pressed face, so that the ink is
    // judged against the colour really painted. Change both together.
    const auto wanted = isStockFace ? skin->buttonTextColour (button, own) : own;
    const auto ink = readableOn (drawnFace, wanted);

    // Fading comes after the contrast check, so a disabled caption may be fainter than readableOn
    // would allow.
    g.setColour (ink.withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.4f));
    g.setFont (fontNamed ("Segoe UI", 12.0f, juce::Font::bold));
    g.drawFittedText (button.getButtonText(), keyCaptionArea (button, pressed), juce::Justification::centred, 2);
}

void FormatDisplayLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                              bool highlighted, bool down)
{
    // Unlike the console keys, this look does not ask the button's surroundings.
    if (auto* minimal = minimalLook())
    {
        minimal->drawButtonBackground (g, button, background, highlighted, down);
    }
    else
    {
        const auto bounds = button.getLocalBounds().toFloat();
        drawDisplayWindow (g, bounds, looksPressed (button, down) ? background.darker (0.15f) : background);

        // The lamp sits in the top right corner: on a button 80 px wide it spans x 68 to 74 and y
        // 6 to 12.
        if (button.getClickingTogglesState())
            drawDisplayLamp (g, { bounds.getRight() - 12.0f, 6.0f, 6.0f, 6.0f }, button.getToggleState());
    }

    drawLearnRing (g, button);
}

void FormatDisplayLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down)
{
    if (auto* minimal = minimalLook())
        return minimal->drawButtonText (g, button, highlighted, down);

    // The caption is the same for on and off and brightens only while the button is held down; the
    // lamp shows the toggle state.
    const auto own = button.findColour (juce::TextButton::textColourOffId);
    const auto ink = down ? own.brighter (0.4f) : own;
    g.setFont (monoFont (15.0f));

    // Drawn twice, the soft edges of the letters fill in and seem to glow.
    for (const auto colour : { ink.withAlpha (0.4f), ink })
    {
        g.setColour (colour);
        g.drawText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred, false);
    }

    // Painted last, so that the sheen lies over the letters. On a button 46 px high the glass is
    // 40 px high, and the sheen stops at 18 px, just before its gradient runs out at 20.
    const auto glass = button.getLocalBounds().toFloat().reduced (3.0f);
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::white.withAlpha (0.1f), glass.getY(),
                                                       juce::Colours::transparentWhite, glass.getCentreY()));
    g.fillRect (glass.withHeight (0.45f * glass.getHeight()));
}
} // namespace corvan
