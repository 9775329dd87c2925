#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** What the skinned and the minimal look have in common. */
class ProgramLook : public juce::LookAndFeel_V4
{
public:
    void drawMenuBarItem (juce::Graphics&, int width, int height, int itemIndex, const juce::String& itemText,
                          bool isMouseOverItem, bool isMenuOpen, bool isMouseOverBar, juce::MenuBarComponent&) override;

    /** No entry in the task bar, and no drop shadow. */
    int getAlertBoxWindowFlags() override { return 0; }

    /** A list's arrow is drawn at its right end, and only in a colour that shows: a list given a transparent arrow has
        none. The text keeps to the left of the arrow.
    */
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

protected:
    static constexpr int alertHeaderHeight = 45;

    /** Of a list, from its right edge. */
    static constexpr int listArrowWidth = 18;

    /** The band across the top of an alert, rounded at its top corners only, with the title in it. */
    static void drawAlertHeader (juce::Graphics&, const juce::AlertWindow&, float corner, juce::Colour band,
                                 juce::Colour title, const juce::Font&);

    /** The alert's "bodyText", in its "bodyTextColour" if it has one; without that text, the framework's layout. */
    static void drawAlertMessage (juce::Graphics&, const juce::AlertWindow&, juce::Rectangle<int> textArea,
                                  const juce::TextLayout&, juce::Colour, const juce::Font&);
};
} // namespace corvan
