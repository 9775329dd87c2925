/*
 * Provides the common body of the panels that lie over the editor, and the console styling of
 * their keys. A card paints its shadow, body and edge and then hands over to the derived panel's
 * paintFace, which can use the title and groove helpers. Colours are looked up at each paint
 * instead of being stored, so a change of look shows at the next repaint.
 */
#include "tools/Card.h"

#include "appearance/Fonts.h"
#include "appearance/looks/LookParts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
CardColours CardColours::inForce()
{
    // A minimal look in force is what makes a card flat. Without one, the fixed dark colours
    // apply.
    if (const auto* look = minimalLook())
        return { true, look->palette.cChassis1, look->palette.cDark, look->palette.cDark };

    return { false, juce::Colour (0xff2b2b2b), juce::Colour (0xffe6e6e6), juce::Colours::white };
}

void dressAsConsoleKey (juce::Button& key, ConsoleButtonLook& look)
{
    // The button refers to the look without owning it, so the look must outlive the button or be
    // taken off it first.
    key.setLookAndFeel (&look);
    key.setColour (juce::TextButton::buttonColourId, stockKeyFace);
    key.setColour (juce::TextButton::buttonOnColourId, stockKeyFacePressed);
    key.setColour (juce::TextButton::textColourOffId, juce::Colours::black);
    key.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    key.setWantsKeyboardFocus (false);
}

SwitchKey::SwitchKey (const juce::String& caption, const juce::String& tooltip, bool on) : TextButton (caption, tooltip)
{
    setClickingTogglesState (true);
    // Setting the first state silently keeps construction from setting off a click handler or
    // listener.
    setToggleState (on, juce::dontSendNotification);
}

void SwitchKey::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    TextButton::paintButton (g, highlighted, down);

    // The Minimal UI lights the whole key.
    if (minimalLook() != nullptr)
        return;

    // The lamp is placed from the caption area for the key's current state. It spans 10 to 18 from
    // that area's left edge, with a dark rim 1 wider all round.
    const auto face = keyCaptionArea (*this, looksPressed (*this, down)).toFloat();
    const auto lamp = juce::Rectangle (8.0f, 8.0f).withCentre ({ face.getX() + 14.0f, face.getCentreY() });

    g.setColour (juce::Colour (0xb0000000));
    g.fillEllipse (lamp.expanded (1.0f));
    g.setColour (juce::Colour (getToggleState() ? 0xffff4030 : 0xff4a2420));
    g.fillEllipse (lamp);
}

Card::Card (const juce::String& closeCaption, std::function<void()> close)
    : onClose (std::move (close)),
      closeButton (closeCaption)
{
    addKey (closeButton);
    // `close` has been moved from by now, so the handler is copied from the member.
    closeButton.onClick = onClose;
}

void Card::addKey (juce::Button& key)
{
    // The key look belongs to the card and is declared before the close button. Keys that are
    // members of a derived panel are destroyed before it too.
    dressAsConsoleKey (key, keyLook);
    addAndMakeVisible (key);
}

void Card::paint (juce::Graphics& g)
{
    constexpr auto corner = 6.0f, shadowDrop = 4.0f;
    const auto colours = CardColours::inForce();
    const auto body = getLocalBounds().toFloat();

    g.setColour (juce::Colours::black.withAlpha (colours.flat ? 0.1f : 0.5f));
    g.fillRoundedRectangle (body.translated (colours.flat ? 0.0f : shadowDrop, shadowDrop), corner);
    g.setColour (colours.body);
    g.fillRoundedRectangle (body, corner);
    g.setColour (colours.text.withAlpha (colours.flat ? 0.2f : 0.1f));
    // Half a pixel inwards, the one-pixel stroke falls on whole pixels and stays inside the
    // bounds.
    g.drawRoundedRectangle (body.reduced (0.5f), corner, 1.0f);

    paintFace (g, colours);
}

void Card::drawTitle (juce::Graphics& g, const juce::String& title, float fontHeight, int y, int height) const
{
    g.setColour (CardColours::inForce().title);
    g.setFont (boldFont (fontHeight));
    g.drawText (title, 0, y, getWidth(), height, juce::Justification::centred);
}

void Card::drawGroove (juce::Graphics& g, int y, int margin) const
{
    const auto colours = CardColours::inForce();
    g.setColour (colours.flat ? colours.text.withAlpha (0.2f) : juce::Colours::black.withAlpha (0.3f));
    g.fillRect (margin, y, getWidth() - 2 * margin, colours.flat ? 1 : 2);
}
} // namespace corvan
