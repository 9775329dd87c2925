/*
 * Shows one control of an effect as a knob, a list or a key, and carries edits and outside changes
 * between the widget and the value. All three widgets exist as members, but only the one that
 * makeWidget picks is made visible, and the other methods tell the kind of cell by that
 * visibility. User input goes through edit, which writes the value and then calls follow; follow
 * can also be called from outside, and touches the widget only when the value differs from the
 * last one seen.
 */
#include "editors/effects/ControlCell.h"

#include "appearance/Fonts.h"
#include "appearance/skins/SkinColours.h"
#include "editors/effects/PanelInk.h"

namespace corvan
{
namespace
{
constexpr int knobWidth = 96, listWidth = 136, keyWidth = 76;
constexpr int captionHeight = 18, valueHeight = 18, switchHeight = 26, margin = 6;

/** A plain share of 0 to 1, or of -1 to 1, reads better out of a hundred. */
bool isPercentage (const ControlSpec& spec)
{
    // A control that ends at 1 and has no unit counts as a percentage; one that ends at 2 does
    // not, nor does one with a unit.
    return spec.unit.isEmpty() && spec.range.end < 2.0f;
}

juce::String textOf (const ControlSpec& spec, double value)
{
    if (isPercentage (spec))
        return juce::String (juce::roundToInt (100.0 * value)) + " %";

    // A range that ends at 10 or below gets two decimals, a wider one gets one. Without an
    // interval, a range that ends at 100 or more is rounded, so 42.6 reads 43.
    const auto decimals = spec.range.end <= 10.0f ? 2 : 1;
    const auto needsDecimals = spec.range.interval > 0.0f || spec.range.end < 100.0f;
    const auto number = needsDecimals ? juce::String (value, decimals) : juce::String (juce::roundToInt (value));

    return (number + " " + spec.unit).trimEnd();
}
} // namespace

ControlCell::ControlCell (Control& controlToEdit, Parameter* parameterToEdit, ChangeFlag& changeFlag,
                          juce::LookAndFeel& keyLook)
    : Component (controlToEdit.spec.caption),
      control (controlToEdit),
      parameter (parameterToEdit),
      changes (changeFlag)
{
    auto& widget = makeWidget (keyLook);
    widget.setTitle (control.spec.caption);
    // The widget must be visible before follow runs, as follow picks the widget to update by
    // visibility.
    addAndMakeVisible (widget);
    lookAndFeelChanged();
    follow();
}

ControlCell::~ControlCell()
{
    // The look is borrowed from the caller, so the key lets go of it before it is destroyed.
    key.setLookAndFeel (nullptr);
}

juce::Component& ControlCell::makeWidget (juce::LookAndFeel& keyLook)
{
    if (! control.spec.choices.isEmpty())
    {
        // Item ids start at 1 because a ComboBox keeps 0 for no selection. The value stored is the
        // index, which starts at 0.
        list.addItemList (control.spec.choices, 1);
        list.onChange = [this] { edit ((float) list.getSelectedItemIndex()); };
        return list;
    }

    if (control.spec.kind == ControlSpec::Kind::toggle)
    {
        key.setLookAndFeel (&keyLook);
        // The key does not toggle by itself: this writes the opposite of what it shows, and follow
        // then sets its state.
        key.onClick = [this] { edit (key.getToggleState() ? 0.0f : 1.0f); };
        return key;
    }

    setUpKnob();
    return knob;
}

void ControlCell::setUpKnob()
{
    const auto& spec = control.spec;
    const auto* ranged = parameter != nullptr ? &parameter->ranged : nullptr;

    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::TextBoxBelow, false, knobWidth, valueHeight);
    knob.setNormalisableRange ({ spec.range.start, spec.range.end, spec.range.interval, spec.range.skew });
    knob.setDoubleClickReturnValue (true, ranged != nullptr ? ranged->convertFrom0to1 (ranged->getDefaultValue())
                                                            : spec.initial);

    // These functions hold a reference to the spec, so the control must outlive the cell. Typing
    // reverses the display: "50 %" parses as 50 and is stored as 0.5.
    knob.textFromValueFunction = [&spec] (double value) { return textOf (spec, value); };
    knob.valueFromTextFunction = [&spec] (const juce::String& text)
    { return text.getDoubleValue() / (isPercentage (spec) ? 100.0 : 1.0); };
    knob.onValueChange = [this] { edit ((float) knob.getValue()); };
    knob.updateText();
}

int ControlCell::getPreferredWidth() const noexcept
{
    if (list.isVisible())
        return listWidth;

    return key.isVisible() ? keyWidth : knobWidth;
}

void ControlCell::edit (float value)
{
    // Where there is a parameter, the control only follows it, so the value is written to the
    // parameter.
    if (parameter != nullptr)
        parameter->set (value);
    else
        control.set (value);

    if (control.spec.attribute.isNotEmpty())
        changes.markDirty();

    follow();
}

void ControlCell::follow()
{
    const auto value = parameter != nullptr ? parameter->get() : control.get();

    // Widgets report on a later message, and until then must not be put back to the old value.
    if (std::exchange (shownValue, value) == value)
        return;

    if (list.isVisible())
    {
        list.setSelectedItemIndex ((int) value, juce::dontSendNotification);
    }
    else if (key.isVisible())
    {
        key.setToggleState (value > 0.5f, juce::dontSendNotification);
        key.setButtonText (key.getToggleState() ? "ON" : "OFF");
    }
    else if (! knob.isMouseButtonDown())
    {
        // A knob that is being dragged is not moved under the mouse. The widgets are set without
        // notification, or each update would come back as an edit.
        knob.setValue (value, juce::dontSendNotification);
    }
}

void ControlCell::paint (juce::Graphics& g)
{
    g.setColour (PanelInk::current().caption);
    g.setFont (boldFont (12.0f));
    g.drawFittedText (control.spec.caption, getLocalBounds().removeFromTop (captionHeight),
                      juce::Justification::centred, 1);
}

void ControlCell::resized()
{
    // The list and the key leave out the strip where a knob has its text box, so they line up with
    // the dials of neighbouring cells.
    const auto area = getLocalBounds().withTrimmedTop (captionHeight);
    const auto switchArea =
        area.withTrimmedBottom (valueHeight).withSizeKeepingCentre (getWidth() - 2 * margin, switchHeight);

    knob.setBounds (area);
    list.setBounds (switchArea);
    key.setBounds (switchArea);
}

void ControlCell::lookAndFeelChanged()
{
    const auto ink = PanelInk::current();

    knob.setColour (juce::Slider::textBoxTextColourId, ink.value);
    knob.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    knob.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colours::transparentBlack);
    key.setColour (juce::TextButton::buttonColourId, stockKeyFace);
    key.setColour (juce::TextButton::buttonOnColourId, ink.trace);
}
} // namespace corvan
