#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The MIDI map window's buttons, boxes and menus: beige keys in dark beds. */
class MidiMapBeigeLook : public juce::LookAndFeel_V4
{
public:
    MidiMapBeigeLook();

    static void drawBeigeKey (juce::Graphics&, juce::Rectangle<float>, bool highlighted, bool pressed);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted,
                               bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
};
} // namespace corvan
