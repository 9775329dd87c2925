#pragma once

#include "appearance/looks/ProgramLook.h"
#include "appearance/themes/ThemePalette.h"

namespace corvan
{
/** The flat look of the Minimal UI. It caches nothing, so a changed palette shows at the next repaint.

    A control's component id picks its colour or symbol: the transport keys by their ids; buttons by the prefixes
    "MUTE", "SOLO", "MON" and "AUX" and the ids "loop_cut" and "loop_clear"; knobs by "EQ_", "AUX" and "PAN".
    The properties "labelColour" and "litColour" (hexadecimal ARGB) colour a button's caption and its face while it is
    on, and "mixerFader" whitens the line on a fader's cap if that is dark.
*/
class ModernLookAndFeel : public ProgramLook
{
public:
    /** Starts with the saved theme, or the light one. */
    ModernLookAndFeel();

    /** Call after changing the palette. */
    void applyPaletteToColourIds();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background, bool highlighted,
                               bool down) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

    /** The colour of a text button's caption, also for a button that draws a symbol in place of its text. */
    juce::Colour captionColour (const juce::TextButton&, bool down) const;

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float position, float minPosition,
                           float maxPosition, juce::Slider::SliderStyle, juce::Slider&) override;
    int getSliderThumbRadius (juce::Slider&) override { return 8; }
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float proportion, float startAngle,
                           float endAngle, juce::Slider&) override;

    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;
    void drawMenuBarBackground (juce::Graphics&, int width, int height, bool isMouseOver,
                                juce::MenuBarComponent&) override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int width, int height, int titleX,
                                     int titleWidth, const juce::Image* icon, bool titleOnLeft) override;
    juce::Button* createDocumentWindowButton (int buttonType) override;

    /** The ground and the edge of text fields, lists and drop-down boxes. */
    juce::Colour fieldBackground() const;
    juce::Colour fieldOutline() const;

    ThemePalette palette = ThemePalette::builtIn (false);

    /** Set in the CRT display mode: controls are green outlines. */
    bool wireframeMode = false;

private:
    juce::Colour headerColour() const;
};

/** The program's default look while the Minimal UI is on; nullptr in the skinned interface. */
ModernLookAndFeel* minimalLook();

/** The look that draws this component, if that is a minimal one. */
ModernLookAndFeel* minimalLookOf (const juce::Component&);
} // namespace corvan
