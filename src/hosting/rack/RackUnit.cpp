/*
 * Draws the rows of the rack and takes their presses. The base class paints the panel, either flat
 * from the palette of a minimal look or as a skin's gradient with optional ears. An empty slot
 * lays a button over the face; a filled one paints its name there and opens a menu, passing the
 * chosen item to its owner's callback without acting on it.
 */
#include "hosting/rack/RackUnit.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
void RackUnit::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    if (const auto* flat = minimalLook())
    {
        constexpr auto corner = 6.0f;
        const auto& palette = flat->palette;

        g.setColour (palette.cSlot);
        g.fillRoundedRectangle (area, corner);
        g.setColour ((palette.cSlot.getLightness() < 0.5f ? palette.cDark : juce::Colours::grey).withAlpha (0.2f));
        // Half a pixel in, so that the whole one-pixel line falls inside the row.
        g.drawRoundedRectangle (area.reduced (0.5f), corner, 1.0f);
        return;
    }

    const auto panel = skinColour (SkinColourSlot::rackPanel, juce::Colour (0xff2b2b2b));
    g.setGradientFill (juce::ColourGradient::vertical (panel, panel.darker (0.25f), area));
    g.fillAll();

    if (skin->optionsInForce().rackScrews)
        paintEars (g);

    g.setColour (juce::Colours::white.withAlpha (0.1f));
    g.drawRect (area);
}

void RackUnit::paintEars (juce::Graphics& g) const
{
    constexpr auto earWidth = 20.0f, screwInset = 10.0f;
    const auto area = getLocalBounds().toFloat();
    // An inset of 10 puts the screws midway across ears 20 wide. In a row 35 high their centres
    // lie at 10 and 25, far enough apart for holes 8 across.
    const auto screws = area.reduced (screwInset);

    g.setColour (juce::Colours::black);

    for (const auto x : { earWidth, area.getWidth() - earWidth })
        g.drawLine (x, 0.0f, x, area.getHeight(), 2.0f);

    for (const auto centre :
         { screws.getTopLeft(), screws.getTopRight(), screws.getBottomLeft(), screws.getBottomRight() })
    {
        g.setColour (juce::Colours::black);
        g.fillEllipse (juce::Rectangle (8.0f, 8.0f).withCentre (centre));
        drawScrew (g, centre, 6.0f);
    }
}

juce::Rectangle<int> RackUnit::getFaceArea() const
{
    // Clears the ears, 20 wide, by 5 on either side. The flat look has no ears but keeps the same
    // face, so the contents do not shift.
    return getLocalBounds().reduced (25, 0);
}

EmptyRackSlot::EmptyRackSlot (const juce::String& text, std::function<void()> onClick) : loadButton (text)
{
    setName (text);

    loadButton.setColour (juce::TextButton::buttonColourId, stockKeyFace);
    loadButton.setColour (juce::TextButton::buttonOnColourId, stockKeyFacePressed);
    loadButton.setColour (juce::TextButton::textColourOffId, juce::Colours::black);
    loadButton.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    loadButton.setLookAndFeel (&rackButtonLook);
    loadButton.setWantsKeyboardFocus (false);
    loadButton.onClick = std::move (onClick);
    addAndMakeVisible (loadButton);

    EmptyRackSlot::lookAndFeelChanged();
}

EmptyRackSlot::~EmptyRackSlot()
{
    loadButton.setLookAndFeel (nullptr);
}

void EmptyRackSlot::resized()
{
    loadButton.setBounds (getFaceArea().reduced (0, 5));
}

// The label's colour travels as a property of the button. It has to be removed when the look is no
// longer minimal, or the flat palette's colour would stay set.
void EmptyRackSlot::lookAndFeelChanged()
{
    if (const auto* flat = minimalLook())
        loadButton.getProperties().set ("labelColour", flat->palette.cRackText.toString());
    else
        loadButton.getProperties().remove ("labelColour");
}

PluginRackUnit::PluginRackUnit (const juce::String& name, bool isBypassed, juce::PopupMenu unitMenu,
                                std::function<void (int)> choose)
    : menu (std::move (unitMenu)),
      onChosen (std::move (choose)),
      bypassed (isBypassed)
{
    setName (name);
}

juce::Colour PluginRackUnit::getNameColour() const
{
    // Bypass comes before the look, so the name is red under any skin.
    if (bypassed)
        return juce::Colour (0xffe0553f);

    const auto* flat = minimalLook();
    return flat != nullptr ? flat->palette.cRackText : skinColour (SkinColourSlot::rackName, juce::Colours::white);
}

// Measures the name at its narrowest, 0.6 of its width, and shrinks the face only if that is still
// too wide. A name 300 wide squeezes to 180: it keeps 14 in a space of 200, gets 14 * 150 / 180,
// about 11.7, in 150, and stops at 10 in 100, where the sum gives 7.8.
juce::Font nameFontToFit (const juce::String& name, float widthPx)
{
    constexpr auto fullHeight = 14.0f, leastHeight = 10.0f;
    const auto font = boldFont (fullHeight);
    const auto squeezedWidth = font.getStringWidthFloat (name) * nameNarrowest;

    if (squeezedWidth <= widthPx)
        return font;

    return boldFont (juce::jmax (leastHeight, fullHeight * widthPx / squeezedWidth));
}

void PluginRackUnit::paint (juce::Graphics& g)
{
    RackUnit::paint (g);

    // One line: a name wrapped into a row this low has its halves in different sizes.
    const auto area = getFaceArea().reduced (0, 2);
    g.setColour (getNameColour());
    g.setFont (nameFontToFit (getName(), (float) area.getWidth()));
    g.drawFittedText (getName(), area, juce::Justification::centred, 1, nameNarrowest);
}

void PluginRackUnit::mouseDown (const juce::MouseEvent& press)
{
    // Without a handler a right press falls through and opens the menu like any other.
    if (press.mods.isRightButtonDown() && onRightClick)
        return onRightClick();

    if (std::exchange (menuShowing, true))
        return;

    const auto onClosed = [safe = SafePointer (this)] (int itemId)
    {
        auto* unit = safe.getComponent();

        if (unit == nullptr)
            return;

        // Reset before the item is looked at, since a dismissed menu reports 0 and the row must
        // take presses again after that too.
        unit->menuShowing = false;

        if (itemId != 0)
            unit->onChosen (itemId);
    };

    // Shown from a copy, as the member is const. The deletion check closes the menu if the row
    // goes while it is open.
    juce::PopupMenu (menu).showMenuAsync (juce::PopupMenu::Options().withDeletionCheck (*this), onClosed);
}
} // namespace corvan
