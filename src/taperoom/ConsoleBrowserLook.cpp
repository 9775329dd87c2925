/*
 * Gives the tape room its fixed dark colours and paints its buttons, alerts and text field
 * outlines. The constructor fills the colour table that the framework's own drawing looks up, and
 * the draw methods handle what colours alone can't change. TapeRoomAlert puts the shared look on a
 * window, and showTapeRoomWarning is the short way to such an alert with one message.
 */
#include "taperoom/ConsoleBrowserLook.h"

#include "appearance/Fonts.h"

namespace corvan
{
ConsoleBrowserLook::ConsoleBrowserLook()
{
    const auto white = juce::Colours::white, outline = juce::Colours::grey.withAlpha (0.3f);

    const std::pair<int, juce::Colour> settings[] {
        { juce::ListBox::backgroundColourId, juce::Colours::transparentBlack },
        { juce::ScrollBar::thumbColourId, juce::Colour (0xff444444) },
        { juce::PopupMenu::backgroundColourId, juce::Colour (0xff222222) },
        { juce::PopupMenu::textColourId, white },
        { juce::PopupMenu::highlightedBackgroundColourId, accent },
        { juce::PopupMenu::highlightedTextColourId, juce::Colours::black },
        { juce::ComboBox::backgroundColourId, juce::Colour (0xff1a1a1a) },
        { juce::ComboBox::textColourId, white },
        { juce::ComboBox::outlineColourId, outline },
        { juce::ComboBox::arrowColourId, accent },
        { juce::TextEditor::backgroundColourId, juce::Colour (0xff151515) },
        { juce::TextEditor::textColourId, white },
        { juce::TextEditor::outlineColourId, outline },
        { juce::TextEditor::focusedOutlineColourId, accent },
        { juce::TextEditor::highlightColourId, accent.withAlpha (0.3f) },
        { juce::CaretComponent::caretColourId, accent },
        { juce::AlertWindow::backgroundColourId, juce::Colour (0xff2b2b2b) },
        { juce::AlertWindow::textColourId, white },
        { juce::Label::textColourId, white }
    };

    // These are the look's defaults. A component that sets one of these colours on itself still
    // gets its own where the drawing asks the component.
    for (const auto& [id, colour] : settings)
        setColour (id, colour);
}

void ConsoleBrowserLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                               bool highlighted, bool down)
{
    constexpr float corner = 4.0f;
    const auto area = button.getLocalBounds().toFloat();
    // The fill is chosen by comparing colours, so a button must carry exactly one of these two to
    // be filled with it. A shade that is slightly off falls back to the grey, whatever its own
    // colour is.
    const auto isColoured = background == primaryButton || background == dangerButton;

    // Being pressed wins over being hovered. A grey button goes from 2a to 3a under the mouse and
    // to 1a while held down.
    if (isColoured)
        g.setColour (down ? background.darker (0.2f) : highlighted ? background.brighter (0.1f) : background);
    else
        g.setColour (juce::Colour (down ? 0xff1a1a1a : highlighted ? 0xff3a3a3a : 0xff2a2a2a));

    g.fillRoundedRectangle (area, corner);
    g.setColour (juce::Colours::white.withAlpha (isColoured ? 0.3f : 0.1f));
    // A stroke one pixel wide lies half on each side of its path. Drawn half a pixel in, it fills
    // the outermost pixel instead of being cut off: on a button 100 wide the path runs from 0.5 to
    // 99.5.
    g.drawRoundedRectangle (area.reduced (0.5f), corner, 1.0f);

    if (isColoured)
    {
        g.setColour (juce::Colours::black.withAlpha (0.2f));
        g.drawRoundedRectangle (area, corner, 1.0f);
    }
}

void ConsoleBrowserLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool down)
{
    g.setFont (boldFont (13.0f));
    // The colour comes from the button and doesn't follow the fill, so a light button needs a dark
    // text colour of its own. The colour for the "on" state is never read here.
    g.setColour (button.findColour (juce::TextButton::textColourOffId));
    g.drawFittedText (button.getButtonText(), button.getLocalBounds().translated (0, down ? 1 : 0),
                      juce::Justification::centred, 1);
}

void ConsoleBrowserLook::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert,
                                       const juce::Rectangle<int>& textArea, juce::TextLayout& layout)
{
    constexpr float corner = 6.0f;
    const auto area = alert.getLocalBounds().toFloat();

    // The window is opaque, so its corners need paint as well.
    g.fillAll (juce::Colour (0xff242424));
    drawAlertHeader (g, alert, corner, juce::Colour (0xff1a1a1a), juce::Colours::white, boldFont (16.0f));

    // Painted after the header, so that the black line lies over the header's last row of pixels
    // and parts it from the message.
    g.setColour (juce::Colours::black);
    g.fillRect (0, alertHeaderHeight - 1, alert.getWidth(), 1);
    g.setColour (juce::Colour (0xff444444));
    g.drawRoundedRectangle (area.reduced (0.5f), corner, 1.0f);

    drawAlertMessage (g, alert, textArea, layout, juce::Colours::white.withAlpha (0.8f), getAlertWindowMessageFont());
}

juce::Font ConsoleBrowserLook::getAlertWindowMessageFont()
{
    // drawAlertBox asks for this font too, so a new size here changes the painted message along
    // with the rest.
    return plainFont (14.0f);
}

void ConsoleBrowserLook::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // The colours are taken from this look, not from the editor, so a colour set on a single
    // editor has no effect on its outline. Focus held by a child of the editor counts as well.
    g.setColour (findColour (editor.hasKeyboardFocus (true) ? juce::TextEditor::focusedOutlineColourId
                                                            : juce::TextEditor::outlineColourId));
    g.drawRect (0, 0, width, height);
}

TapeRoomAlert::TapeRoomAlert (const juce::String& title, const juce::String& message, juce::MessageBoxIconType icon)
    : SafeAlertWindow (title, message, icon)
{
    // The window keeps only a pointer to the look. BrowserLookHolder is the first base, so it is
    // built before the window and destroyed after it, and the pointer stays valid throughout.
    setLookAndFeel (&look.get());
}

void showTapeRoomWarning (const juce::String& title, const juce::String& message)
{
    showNotice (std::make_unique<TapeRoomAlert> (title, message, juce::MessageBoxIconType::WarningIcon));
}
} // namespace corvan
