#pragma once

#include "appearance/looks/ProgramLook.h"
#include "appearance/widgets/Alerts.h"

namespace corvan
{
/** The dark look of the tape room and its dialogs, which no skin or theme changes. */
class ConsoleBrowserLook : public ProgramLook
{
public:
    static inline const juce::Colour accent { 0xffd0c0b0 };

    /** A button of either colour is filled with it. Any other is dark grey. */
    static inline const juce::Colour primaryButton { 0xffe2e5e7 }, dangerButton { 0xff8a3333 };

    ConsoleBrowserLook();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background, bool highlighted,
                               bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;

    /** Also that of an alert's text fields. */
    juce::Font getAlertWindowMessageFont() override;

    /** The framework leaves it out inside alerts. */
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;
};

/** An alert in that look. It may outlive the page. */
class TapeRoomAlert : public SafeAlertWindow
{
public:
    TapeRoomAlert (const juce::String& title, const juce::String& message,
                   juce::MessageBoxIconType = juce::MessageBoxIconType::NoIcon);
    ~TapeRoomAlert() override;

private:
    const juce::SharedResourcePointer<ConsoleBrowserLook> look;
};

void showTapeRoomWarning (const juce::String& title, const juce::String& message);
} // namespace corvan
