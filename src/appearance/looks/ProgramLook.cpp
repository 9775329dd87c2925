/*
 * Draws drop-down boxes and menu bar titles, and supplies derived looks with the header and
 * message of an alert. Boxes and menu titles take their colours from colour ids, so a look or a
 * single component restyles them by setting those ids, whereas the alert helpers are handed
 * colours and fonts by their caller. The drawing of a box and the placing of its text are separate
 * calls from the framework, which stay in step through showsArrow and listArrowWidth.
 */
#include "appearance/looks/ProgramLook.h"

namespace corvan
{
namespace
{
// Only an alpha of exactly zero hides the arrow. Both the drawing and the text layout ask here, so
// that a list without an arrow gives its room to the text.
bool showsArrow (const juce::ComboBox& list)
{
    return ! list.findColour (juce::ComboBox::arrowColourId).isTransparent();
}
} // namespace

void ProgramLook::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                juce::ComboBox& list)
{
    // Square corners inside a property panel, rounded ones elsewhere.
    const auto corner = list.findParentComponentOfClass<juce::ChoicePropertyComponent>() != nullptr ? 0.0f : 3.0f;
    const auto bounds = juce::Rectangle (width, height).toFloat();

    g.setColour (list.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (bounds, corner);
    g.setColour (list.findColour (juce::ComboBox::outlineColourId));
    // Half a pixel inwards puts the one pixel line wholly inside the bounds instead of letting the
    // edge clip half of it.
    g.drawRoundedRectangle (bounds.reduced (0.5f), corner, 1.0f);

    if (! showsArrow (list))
        return;

    // In a list 100 pixels wide the zone runs from 82 to 96, and the chevron in it from 84 to 94
    // with its tip at 89.
    const auto zone = bounds.withTrimmedLeft (bounds.getWidth() - listArrowWidth).withTrimmedRight (4.0f);
    juce::Path chevron;
    chevron.startNewSubPath (zone.getX() + 2.0f, zone.getCentreY() - 2.0f);
    chevron.lineTo (zone.getCentreX(), zone.getCentreY() + 3.0f);
    chevron.lineTo (zone.getRight() - 2.0f, zone.getCentreY() - 2.0f);

    g.setColour (list.findColour (juce::ComboBox::arrowColourId).withMultipliedAlpha (list.isEnabled() ? 0.9f : 0.2f));
    g.strokePath (chevron, juce::PathStrokeType (2.0f));
}

void ProgramLook::positionComboBoxText (juce::ComboBox& list, juce::Label& label)
{
    auto area = list.getLocalBounds().reduced (1);

    // One less than the arrow's width because the border has already taken a pixel: in a list 100
    // wide the text ends at 82, where the arrow's zone begins.
    if (showsArrow (list))
        area.removeFromRight (listArrowWidth - 1);

    label.setBounds (area);
    label.setFont (getComboBoxFont (list));
}

void ProgramLook::drawMenuBarItem (juce::Graphics& g, int width, int height, int itemIndex,
                                   const juce::String& itemText, bool isMouseOverItem, bool isMenuOpen, bool,
                                   juce::MenuBarComponent& bar)
{
    auto text = bar.findColour (juce::TextButton::textColourOffId);

    // Tested before hover and open menu, so a disabled bar shows no highlight.
    if (! bar.isEnabled())
    {
        text = text.withMultipliedAlpha (0.5f);
    }
    else if (isMenuOpen || isMouseOverItem)
    {
        g.fillAll (bar.findColour (juce::PopupMenu::highlightedBackgroundColourId));
        text = bar.findColour (juce::PopupMenu::highlightedTextColourId);
    }

    g.setColour (text);
    g.setFont (getMenuBarFont (bar, itemIndex, itemText));
    g.drawFittedText (itemText, 0, 0, width, height, juce::Justification::centred, 1);
}

void ProgramLook::drawAlertHeader (juce::Graphics& g, const juce::AlertWindow& alert, float corner, juce::Colour band,
                                   juce::Colour title, const juce::Font& font)
{
    const auto header = alert.getLocalBounds().withHeight (alertHeaderHeight);

    juce::Path shape;
    shape.addRoundedRectangle (0.0f, 0.0f, (float) header.getWidth(), (float) header.getHeight(), corner, corner, true,
                               true, false, false);
    g.setColour (band);
    g.fillPath (shape);

    g.setColour (title);
    g.setFont (font);
    g.drawText (alert.getName(), header, juce::Justification::centred, true);
}

void ProgramLook::drawAlertMessage (juce::Graphics& g, const juce::AlertWindow& alert, juce::Rectangle<int> textArea,
                                    const juce::TextLayout& layout, juce::Colour colour, const juce::Font& font)
{
    constexpr int margin = 15, messageTop = 65, buttonRowHeight = 60, maxLines = 10;
    const auto& properties = alert.getProperties();
    // An alert without the property yields an empty string, which selects the framework's layout
    // below.
    const auto message = properties["bodyText"].toString();

    if (message.isEmpty())
    {
        // The framework's layout begins with the title, which the header shows already.
        const juce::Graphics::ScopedSaveState saved (g);
        g.excludeClipRegion (alert.getLocalBounds().withHeight (alertHeaderHeight));
        layout.draw (g, textArea.withTrimmedTop (10).toFloat());
        return;
    }

    // This property holds the colour as an integer, not as a hexadecimal string. Going through 64
    // bits keeps an opaque value such as 0xff222222, which exceeds a signed 32-bit integer.
    if (const auto* argb = properties.getVarPointer ("bodyTextColour"))
        colour = juce::Colour ((juce::uint32) (juce::int64) *argb);

    constexpr float unsqueezed = 1.0f;
    const auto area = alert.getLocalBounds().reduced (margin, 0).withTrimmedBottom (buttonRowHeight);
    // Ten lines are the least allowed, not the most: 340 pixels of area at a font height of 16
    // give 21 lines, and 90 pixels would give 5 but are raised to 10.
    const auto lines = juce::jmax (maxLines, (int) ((float) area.getHeight() / font.getHeight()));

    g.setColour (colour);
    g.setFont (font);
    // In an alert too low to reach the message's usual top, the area's bottom is used instead,
    // which leaves an empty area and not one starting below its own end.
    g.drawFittedText (message, area.withTop (juce::jmin (area.getBottom(), messageTop)),
                      juce::Justification::centredTop, lines, unsqueezed);
}
} // namespace corvan
