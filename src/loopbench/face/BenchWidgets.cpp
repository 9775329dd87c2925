/*
 * Supplies what the face's panels share for building, placing, labelling and colouring their
 * controls. Knob text runs both ways through a matching pair of functions, which setKnobText()
 * installs on a slider. The helpers that show a state do so without notification, so a panel can
 * display what the bench holds without writing it back.
 */
#include "loopbench/face/BenchWidgets.h"

#include "appearance/Fonts.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
juce::String formatKnobValue (KnobText kind, double value, double minimum, double maximum)
{
    switch (kind)
    {
        case KnobText::percent: return juce::String (juce::roundToInt (value * 100.0)) + "%";
        // The floor of 1.0e-9 avoids a division by zero on an empty range. On a range from 0.5 to
        // 2.5, the value 1.0 shows as 25%.
        case KnobText::percentOfRange:
            return juce::String (juce::roundToInt ((value - minimum) / std::max (maximum - minimum, 1.0e-9) * 100.0))
                   + "%";
        case KnobText::milliseconds: return juce::String (juce::roundToInt (value)) + " ms";
        case KnobText::delay:
            return value < 1000.0 ? juce::String (juce::roundToInt (value)) + "ms"
                                  : juce::String (value / 1000.0, 2) + "s";
        // Values closer to zero than 0.05 are replaced by 0, so -0.04 shows as 0.0 without a minus
        // sign.
        case KnobText::decibels:
            return (value > 0.05 ? "+" : "") + juce::String (std::abs (value) < 0.05 ? 0.0 : value, 1);
        case KnobText::pan:
        {
            // Up to 2 percent either side counts as the middle: -0.02 shows C and -0.03 shows L3.
            const auto amount = juce::roundToInt (std::abs (value) * 100.0);
            return amount <= 2 ? juce::String ("C") : (value < 0.0 ? "L" : "R") + juce::String (amount);
        }
    }

    return {};
}

double readKnobValue (KnobText kind, const juce::String& text, double minimum, double maximum)
{
    // getDoubleValue() reads the number at the start and ignores what follows, so 25% gives 25.
    // Text without a number gives 0.
    const auto typed = text.trim();
    const auto number = typed.getDoubleValue();

    switch (kind)
    {
        case KnobText::percent: return number / 100.0;
        case KnobText::percentOfRange: return minimum + number / 100.0 * (maximum - minimum);
        case KnobText::milliseconds:
        case KnobText::decibels: return number;
        case KnobText::delay:
            // An ending of s means seconds unless it is ms: 1.5s gives 1500, while 250ms and a
            // bare 250 give 250.
            return typed.endsWithIgnoreCase ("s") && ! typed.endsWithIgnoreCase ("ms") ? number * 1000.0 : number;
        case KnobText::pan:
        {
            // L50 gives -0.5 and R100 gives 1. C holds no number and so gives 0, the middle.
            const auto side = typed.substring (0, 1).toUpperCase();
            const auto amount = side == "L" || side == "R" ? typed.substring (1).getDoubleValue() : number;
            return (side == "L" ? -amount : amount) / 100.0;
        }
    }

    return number;
}

void setKnobText (juce::Slider& knob, KnobText kind, double minimum, double maximum)
{
    // Both functions keep copies of the limits, so a knob whose range changes later needs this
    // call again.
    knob.textFromValueFunction = [=] (double value) { return formatKnobValue (kind, value, minimum, maximum); };
    knob.valueFromTextFunction = [=] (const juce::String& text)
    { return readKnobValue (kind, text, minimum, maximum); };
}

juce::String formatLoopSeconds (double seconds)
{
    return juce::String (seconds, seconds < 10.0 ? 2 : 1) + " s";
}

BenchPanel::BenchPanel()
{
    setInterceptsMouseClicks (false, true);
}

void BenchPanel::place (juce::Component& child, juce::Rectangle<int> onFace)
{
    if (child.getParentComponent() != this)
        addAndMakeVisible (child);

    // Turns face pixels into the panel's own: in a panel at (10, 400), a child meant for (40, 424)
    // goes to (30, 24). The panel must have its position before this runs.
    child.setBounds (onFace - getPosition());
}

void setUpKey (juce::Component& parent, juce::TextButton& key, const juce::String& caption, const juce::String& tooltip,
               juce::LookAndFeel& look, bool toggles)
{
    key.setName (caption);
    key.setButtonText (caption);
    key.setTooltip (tooltip);
    key.setColour (juce::TextButton::buttonColourId, stockKeyFace);
    key.setColour (juce::TextButton::buttonOnColourId, stockKeyFacePressed);
    key.setColour (juce::TextButton::textColourOffId, juce::Colours::black);
    key.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    key.setClickingTogglesState (toggles);
    // The key only borrows the look, so its owner has to clear it before the look is destroyed.
    key.setLookAndFeel (&look);
    parent.addAndMakeVisible (key);
}

void setUpLabel (juce::Component& parent, juce::Label& label, const juce::String& text,
                 juce::Justification justification)
{
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (justification);
    label.setInterceptsMouseClicks (false, false);
    label.setBorderSize ({});
    parent.addAndMakeVisible (label);
}

void styleKnob (juce::Slider& knob, int boxWidth)
{
    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::TextBoxBelow, true, boxWidth, 18);
}

void setKnobSilently (juce::Slider& knob, double value)
{
    // A slider ignores a value it already has and would leave its text box as it was, so it first
    // goes to an end of its range. On a knob from 0 to 1, setting 0 goes by way of 1, and setting
    // 0.4 by way of 0.
    const auto other = value <= knob.getMinimum() ? knob.getMaximum() : knob.getMinimum();
    knob.setValue (other, juce::dontSendNotification);
    knob.setValue (value, juce::dontSendNotification);
}

void showLit (juce::Button& key, bool lit)
{
    if (key.getToggleState() != lit)
        key.setToggleState (lit, juce::dontSendNotification);
}

void colourKnob (juce::Slider& knob, const BenchPalette& palette)
{
    knob.setColour (juce::Slider::textBoxTextColourId, palette.valueText());
    knob.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    knob.setColour (juce::Slider::rotarySliderFillColourId, palette[BenchPalette::accent]);
}

void MenuKey::mouseDown (const juce::MouseEvent& event)
{
    // The button never sees a popup press, so it neither goes down nor toggles. mouseUp() skips
    // the same presses, to keep a release from arriving without its press.
    if (! event.mods.isPopupMenu())
        return TextButton::mouseDown (event);

    if (onRightPress)
        onRightPress();
}

void MenuKey::mouseUp (const juce::MouseEvent& event)
{
    if (! event.mods.isPopupMenu())
        TextButton::mouseUp (event);
}

void CompactComboBox::resized()
{
    // Runs first, because it lets the look lay out the text label and would undo the font and
    // bounds set below.
    ComboBox::resized();
    constexpr int arrowWidth = 18;

    for (auto* child : getChildren())
    {
        if (auto* text = dynamic_cast<juce::Label*> (child))
        {
            text->setFont (benchFont (11.0f));
            text->setBorderSize ({ 1, 3, 1, 1 });
            text->setBounds (1, 1, std::max (getWidth() - arrowWidth, 0), std::max (getHeight() - 2, 0));
        }
    }
}

juce::Font benchFont (float height)
{
    return boldFont (height);
}
} // namespace corvan
