#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "engine/Parameters.h"

/** The lettering, keys, bars and boxes that the settings tabs and the punch window share. */
namespace corvan
{
namespace settingsColours
{
inline const juce::Colour keyFace { 0xffd0c0b0 }, keyFaceOn { 0xffb0a090 }, heading { 0xff1abc9c },
    fieldLabel { 0xff808080 }, darkField { 0xff222222 };
}

/** The theme's text colour in the Minimal UI, white otherwise. */
juce::Colour settingsTextColour();

/** A label of fixed text, added to the parent. */
juce::Label& addLabel (juce::Component& parent, juce::Label&, const juce::String& text, juce::Font, juce::Colour);

/** A key in the console's style; outside the Minimal UI it is beige with black lettering. `toggles` makes it a
    switch.
*/
juce::TextButton& addKey (juce::Component& parent, juce::TextButton&, juce::LookAndFeel& consoleLook,
                          bool toggles = false);

/** A bar that shows its value as text, in the settings' green. */
juce::Slider& addBar (juce::Component& parent, juce::Slider&);

/** Each binds the control to the parameter of that id, or leaves it unbound when the engine has none. */
std::unique_ptr<juce::ButtonParameterAttachment> attach (Parameters&, juce::StringRef id, juce::Button&);
std::unique_ptr<juce::SliderParameterAttachment> attach (Parameters&, juce::StringRef id, juce::Slider&);
std::unique_ptr<juce::ComboBoxParameterAttachment> attach (Parameters&, juce::StringRef id, juce::ComboBox&);
} // namespace corvan
