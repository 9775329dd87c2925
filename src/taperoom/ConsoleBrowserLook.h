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

/** A base, because the look has to outlive the window. Taking it off instead would lay the window out again, round
    controls that a derived dialog has already destroyed.
*/
struct BrowserLookHolder
{
    const juce::SharedResourcePointer<ConsoleBrowserLook> look;
};

/** An alert in that look. It may outlive the page. */
class TapeRoomAlert : private BrowserLookHolder, public SafeAlertWindow
{
public:
    TapeRoomAlert (const juce::String& title, const juce::String& message,
                   juce::MessageBoxIconType = juce::MessageBoxIconType::NoIcon);
};

void showTapeRoomWarning (const juce::String& title, const juce::String& message);
} // namespace corvan
