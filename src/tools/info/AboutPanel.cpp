/*
 * Shows the version, a fixed text and a button to the maker's site on a card. The text hangs from
 * the top and the keys from the bottom, so the card's height decides the space between them.
 */
#include "tools/info/AboutPanel.h"

#include "appearance/Fonts.h"

namespace corvan
{
namespace
{
constexpr auto body =
    "Version " CORVAN_VERSION "\n\n"
    "In the modern era we are burdened by endless possibilities. Controlled limitation brings intention and fresh "
    "creativity. In addition to this workflow aspect, I absolutely love how all formats of tape sound.\n\n"
    "Special thanks to our thousands of beta testers.\n\n"
    "Thank you for supporting independent audio software!";
} // namespace

AboutPanel::AboutPanel (const juce::String& siteAddress, std::function<void()> close)
    : Card ("CLOSE", std::move (close)),
      siteButton ("VISIT " + (siteAddress.isEmpty() ? "WEBSITE" : juce::URL (siteAddress).getDomain().toUpperCase()))
{
    addKey (siteButton);
    siteButton.setEnabled (siteAddress.isNotEmpty());
    // The address is captured by value, because the handler runs long after the constructor's
    // reference has ended.
    siteButton.onClick = [siteAddress] { juce::URL (siteAddress).launchInDefaultBrowser(); };
}

void AboutPanel::resized()
{
    const juce::Rectangle key ((getWidth() - 280) / 2, 0, 280, 30);
    siteButton.setBounds (key.withY (getHeight() - 100));
    closeButton.setBounds (key.withY (getHeight() - 55));
}

void AboutPanel::paintFace (juce::Graphics& g, const CardColours& colours)
{
    drawTitle (g, "ABOUT CORVAN", colours.flat ? 16.0f : 18.0f, 15, 25);
    drawGroove (g, 45, 20);

    juce::AttributedString text;
    text.append (body, plainFont (14.0f), colours.text.withAlpha (0.85f));
    text.setJustification (juce::Justification::centred);
    text.setLineSpacing (3.0f);
    // The text box ends at 305 and the upper key starts 100 above the bottom, so a card under 405
    // high lets them overlap.
    text.draw (g, juce::Rectangle (20, 65, getWidth() - 40, 240).toFloat());
}
} // namespace corvan
