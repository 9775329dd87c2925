/*
 * Styles and binds the controls of the settings tabs and the punch window, so that they look and
 * behave alike. The add functions take a control the caller owns, give it its colours, make it a
 * visible child and return it for further set-up. Colours are read from minimalLook() at the time
 * of the call, so a control made earlier keeps its old ones when the look changes. The attach
 * overloads share one template that copes with an unknown parameter id.
 */
#include "settings/panel/SettingsWidgets.h"

#include "appearance/looks/ModernLookAndFeel.h"

namespace corvan
{
juce::Colour settingsTextColour()
{
    const auto* minimal = minimalLook();
    return minimal != nullptr ? minimal->palette.cDark : juce::Colours::white;
}

juce::Label& addLabel (juce::Component& parent, juce::Label& label, const juce::String& text, juce::Font font,
                       juce::Colour colour)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (font);
    label.setColour (juce::Label::textColourId, colour);
    parent.addAndMakeVisible (label);
    return label;
}

// The key borrows consoleLook without owning it, so the caller must keep the look alive while the
// key uses it. In the Minimal UI the key keeps the look it inherits, and consoleLook goes unused.
juce::TextButton& addKey (juce::Component& parent, juce::TextButton& key, juce::LookAndFeel& consoleLook, bool toggles)
{
    if (minimalLook() == nullptr)
    {
        key.setLookAndFeel (&consoleLook);
        key.setColour (juce::TextButton::buttonColourId, settingsColours::keyFace);
        key.setColour (juce::TextButton::buttonOnColourId, settingsColours::keyFaceOn);
        key.setColour (juce::TextButton::textColourOffId, juce::Colours::black);
        key.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    }

    key.setClickingTogglesState (toggles);
    parent.addAndMakeVisible (key);
    return key;
}

juce::Slider& addBar (juce::Component& parent, juce::Slider& bar)
{
    const auto* minimal = minimalLook();

    bar.setSliderStyle (juce::Slider::LinearBar);
    bar.setColour (juce::Slider::trackColourId, settingsColours::heading);
    bar.setColour (juce::Slider::backgroundColourId,
                   minimal != nullptr ? minimal->palette.cChassis2 : settingsColours::darkField);
    bar.setColour (juce::Slider::textBoxTextColourId, settingsTextColour());
    bar.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::grey.withAlpha (0.5f));
    parent.addAndMakeVisible (bar);
    return bar;
}

namespace
{
// An unknown id gives a null attachment and leaves the control as it was. The caller must keep the
// result, since destroying an attachment ends the binding, and must destroy it before the control.
template <typename Attachment, typename Control>
std::unique_ptr<Attachment> attachTo (Parameters& parameters, juce::StringRef id, Control& control)
{
    auto* parameter = parameters.find (id);
    return parameter != nullptr ? std::make_unique<Attachment> (parameter->ranged, control) : nullptr;
}
} // namespace

std::unique_ptr<juce::ButtonParameterAttachment> attach (Parameters& parameters, juce::StringRef id,
                                                         juce::Button& button)
{
    return attachTo<juce::ButtonParameterAttachment> (parameters, id, button);
}

std::unique_ptr<juce::SliderParameterAttachment> attach (Parameters& parameters, juce::StringRef id,
                                                         juce::Slider& slider)
{
    auto attachment = attachTo<juce::SliderParameterAttachment> (parameters, id, slider);

    // The attachment would show every digit of the value; as many as its steps have are enough.
    if (attachment != nullptr)
    {
        // The attachment has just given the slider the parameter's range, so this is the
        // parameter's own step. A step of 1 shows no decimals, 0.5 shows one and 0.01 shows two; a
        // continuous range has step 0 and also gets two.
        const auto step = slider.getInterval();
        const auto decimals = step >= 1.0 ? 0 : step >= 0.1 ? 1 : 2;
        slider.textFromValueFunction = [decimals] (double value) { return juce::String (value, decimals); };
        slider.updateText();
    }

    return attachment;
}

std::unique_ptr<juce::ComboBoxParameterAttachment> attach (Parameters& parameters, juce::StringRef id,
                                                           juce::ComboBox& box)
{
    return attachTo<juce::ComboBoxParameterAttachment> (parameters, id, box);
}
} // namespace corvan
