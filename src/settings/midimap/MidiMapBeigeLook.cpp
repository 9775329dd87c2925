#include "settings/midimap/MidiMapBeigeLook.h"

#include "appearance/Fonts.h"

namespace corvan
{
namespace
{
const juce::Colour keyBed { 0xff141618 }, chevron { 0xff3a332c };

juce::Colour scaled (juce::Colour colour, float divisor)
{
    return juce::Colour ((juce::uint8) (colour.getRed() / divisor), (juce::uint8) (colour.getGreen() / divisor),
                         (juce::uint8) (colour.getBlue() / divisor));
}

juce::Colour brightened (juce::Colour colour, float divisor)
{
    const auto up = [divisor] (juce::uint8 component) { return (juce::uint8) (255 - (255 - component) / divisor); };
    return juce::Colour (up (colour.getRed()), up (colour.getGreen()), up (colour.getBlue()));
}
} // namespace

MidiMapBeigeLook::MidiMapBeigeLook()
{
    setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xffd0c0b0));
    setColour (juce::ComboBox::textColourId, juce::Colours::black);
    setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xffe6ddd0));
    setColour (juce::PopupMenu::textColourId, juce::Colours::black);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff9c8a74));
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
}

void MidiMapBeigeLook::drawBeigeKey (juce::Graphics& g, juce::Rectangle<float> area, bool highlighted, bool pressed)
{
    g.setColour (keyBed);
    g.fillRoundedRectangle (area, 4.0f);

    auto face =
        juce::Rectangle (area.getX() + 1.5f, area.getY() + 1.5f, area.getWidth() - 3.0f, area.getHeight() - 5.0f);

    if (pressed)
        face.translate (0.0f, 2.0f);

    auto base = highlighted ? juce::Colour (211, 196, 181) : juce::Colour (208, 192, 176);

    if (pressed)
        base = scaled (base, 1.08f);

    g.setGradientFill (
        { brightened (base, 1.1f), face.getTopLeft(), scaled (base, 1.09f), face.getBottomLeft(), false });
    g.fillRoundedRectangle (face, 3.0f);
    g.setColour (juce::Colours::black.withAlpha (56 / 255.0f));
    g.drawRoundedRectangle (face, 3.0f, 1.0f);
}

void MidiMapBeigeLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                             bool highlighted, bool down)
{
    drawBeigeKey (g, button.getLocalBounds().reduced (1).toFloat(), highlighted, down);
}

void MidiMapBeigeLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool down)
{
    const auto height = (float) button.getHeight();
    g.setColour (button.findColour (juce::TextButton::textColourOffId));
    // A face that has the menu arrow of "File  \u25be".
    g.setFont (fontNamed ("DejaVu Sans", std::min (0.55f * (height - 2.0f), 14.0f), juce::Font::bold));
    g.drawFittedText (button.getButtonText(), 7, 2 + (down ? 2 : 0), button.getWidth() - 14, button.getHeight() - 6,
                      juce::Justification::centred, 1, 0.65f);
}

juce::Font MidiMapBeigeLook::getComboBoxFont (juce::ComboBox&)
{
    return boldFont (12.5f);
}

void MidiMapBeigeLook::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int, int, int, int,
                                     juce::ComboBox&)
{
    drawBeigeKey (g, juce::Rectangle (1, 1, width - 2, height - 2).toFloat(), false, isButtonDown);

    const auto w = (float) width, middle = (float) (height - 2) / 2.0f + (isButtonDown ? 1.0f : 0.0f);
    juce::Path arrow;
    arrow.startNewSubPath (w - 18.0f, middle - 2.0f);
    arrow.lineTo (w - 14.0f, middle + 2.5f);
    arrow.lineTo (w - 10.0f, middle - 2.0f);

    g.setColour (chevron);
    g.strokePath (arrow, juce::PathStrokeType (1.7f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void MidiMapBeigeLook::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    label.setBounds (9, 1, box.getWidth() - 30, box.getHeight() - 4);
    label.setFont (getComboBoxFont (box));
    label.setColour (juce::Label::textColourId, juce::Colours::black);
    label.setJustificationType (juce::Justification::centredLeft);
    label.setMinimumHorizontalScale (0.7f);
}
} // namespace corvan
