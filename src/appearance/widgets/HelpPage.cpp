/*
 * Fills a read-only text editor with styled text and puts it into a resizable tool window.
 * Headings, entries and paragraphs all go through `appendHelpText`, which sets a style and inserts
 * at the end. The window's constructor lets the caller's `write` fill the page, then scrolls back
 * to the top.
 */
#include "appearance/widgets/HelpPage.h"

namespace corvan
{
HelpPage::HelpPage (HelpPageStyle pageStyle) : style (std::move (pageStyle))
{
    setMultiLine (true);
    setReadOnly (true);
    setCaretVisible (false);
    setPopupMenuEnabled (false);
    setBorder ({ 22, 26, 22, 18 });
    setLineSpacing (1.18f);
    setColour (backgroundColourId, style.background);
    setColour (outlineColourId, juce::Colours::transparentBlack);
    setColour (focusedOutlineColourId, juce::Colours::transparentBlack);
}

void HelpPage::appendHelpText (const juce::String& text, const HelpTextStyle& textStyle)
{
    // Font and colour affect only text inserted after they are set, so earlier passages keep
    // theirs. The caret moves to the end because that is where the insertion happens.
    setFont (textStyle.font);
    moveCaretToEnd();
    setColour (textColourId, textStyle.colour);
    insertTextAtCaret (text);
}

void HelpPage::appendHelpHeading (const juce::String& heading)
{
    appendHelpText ("\n" + heading.toUpperCase() + "\n", style.heading);
}

void HelpPage::appendHelpEntry (const juce::String& name, const juce::String& description)
{
    appendHelpText ("  " + name + "   ", style.entryName);
    appendHelpText (description + "\n", style.body);
}

void HelpPage::appendHelpParagraph (const juce::String& text)
{
    appendHelpText ("  " + text + "\n", style.body);
}

HelpWindow::HelpWindow (const juce::String& title, const std::function<void (HelpPage&)>& write,
                        const HelpPageStyle& style, int width, int height)
    : ToolWindow ({ .title = title, .background = style.background, .keys = Keys::escapeCloses, .alwaysOnTop = true })
{
    auto page = std::make_unique<HelpPage> (style);
    page->setSize (width, height);
    // Runs before the constructor returns, so `write` may capture its caller's locals by
    // reference.
    write (*page);
    page->moveCaretToTop (false);

    // Following the caret stops short of the top; asking for it further down scrolls all the way.
    page->scrollEditorToPositionCaret (0, height / 2);

    // The window takes over the page and, because of the `true`, fits itself to the page's size,
    // which must therefore be set beforehand.
    setContentOwned (page.release(), true);
    setResizable (true, false);
    centreWindowOnMainDisplay (*this);
}
} // namespace corvan
