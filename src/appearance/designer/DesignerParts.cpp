/*
 * Supplies the small controls and the heading that the sections of the skin editor share. Values
 * go to the skin through the controls' callbacks and come back through `show` and
 * `refreshFromSkin`, which set them without notifying, so that a refresh is not taken for an edit.
 */
#include "appearance/designer/DesignerParts.h"

#include "appearance/Fonts.h"
#include "appearance/widgets/Alerts.h"

namespace corvan::designer
{
using juce::Colours::white;

void drawSectionHeading (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area)
{
    g.setColour (white.withAlpha (0.55f));
    g.setFont (boldFont (11.0f));
    g.drawText (text.toUpperCase(), area.withHeight (18), juce::Justification::centredLeft, true);

    // The text takes the top 18 pixels and the line lies at 19, which leaves 8 of `headingHeight`
    // free beneath it.
    g.setColour (white.withAlpha (0.08f));
    g.fillRect (area.translated (0, 19).withHeight (1));
}

void report (const juce::Result& result)
{
    reportFailure ("Custom Skin", result);
}

Caption::Caption (const juce::String& text, juce::Component& control) : Label ({}, text)
{
    setFont (plainFont (11.0f));
    setColour (textColourId, white.withAlpha (0.65f));
    setJustificationType (juce::Justification::centredRight);
    attachToComponent (&control, true);
}

Field::Field (const juce::String& captionText, const juce::String& description, const juce::String& unit)
    : Label (captionText),
      caption (captionText, *this)
{
    // One click starts the editing, and a field that loses the focus keeps what was typed.
    setEditable (true, false, false);
    setJustificationType (juce::Justification::centredRight);
    setColour (outlineColourId, white.withAlpha (0.18f));
    setTooltip (description + "  (" + unit + ")");
}

// Without a background the box is dark grey. The text takes a colour that contrasts with the
// ground, so it stays readable on any skin colour.
void Field::show (const juce::String& text, std::optional<juce::Colour> background)
{
    if (isBeingEdited())
        return;

    const auto ground = background.value_or (juce::Colour (0xff2c2c31));
    setText (text, juce::dontSendNotification);
    setColour (backgroundColourId, ground);
    setColour (textColourId, ground.contrasting());
}

Switch::Switch (const juce::String& text, const juce::String& tooltip) : ToggleButton (text)
{
    setTooltip (tooltip);
}

// The member pointer picks the option, so one class serves each boolean in `SkinOptions`. The
// manager is held by reference and must outlive the switch.
OptionSwitch::OptionSwitch (SkinManager& manager, bool SkinOptions::*member, const juce::String& text,
                            const juce::String& tooltip)
    : Switch (text, tooltip),
      skin (manager),
      option (member)
{
    onClick = [this] { skin.setOption (option, getToggleState()); };
}

void OptionSwitch::refreshFromSkin()
{
    setToggleState (skin.getOptions().*option, juce::dontSendNotification);
}
} // namespace corvan::designer
