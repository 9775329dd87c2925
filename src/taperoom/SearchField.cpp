/*
 * Wraps a text editor that can be dropped and made again; the text moves into a member when the
 * editor goes and back when it returns.
 */
#include "taperoom/SearchField.h"

namespace corvan
{
SearchField::SearchField (const juce::String& hintWhenEmpty) : hint (hintWhenEmpty)
{
    setLive (true);
}

void SearchField::setText (const juce::String& newText)
{
    text = newText;

    // False keeps the editor from sending a change message, so onTextChange stays quiet.
    if (editor != nullptr)
        editor->setText (newText, false);
}

void SearchField::setLive (bool live)
{
    if (live == isLive())
        return;

    if (! live)
    {
        // The early return above ensures an editor here. Its text is taken before the reset, as
        // getText() relies on the copy from then on.
        text = editor->getText();
        editor.reset();
        return;
    }

    editor = std::make_unique<juce::TextEditor>();
    editor->setTextToShowWhenEmpty (hint, juce::Colours::grey);
    editor->setJustification (juce::Justification::centredLeft);
    editor->setIndents (8, 0);
    editor->setText (text, false);
    editor->onTextChange = [this] { juce::NullCheckedInvocation::invoke (onTextChange); };
    editor->setBounds (getLocalBounds());
    addAndMakeVisible (*editor);

    // Or it keeps the colours of the default look, which it was made with.
    editor->sendLookAndFeelChange();
}

void SearchField::resized()
{
    if (editor != nullptr)
        editor->setBounds (getLocalBounds());
}
} // namespace corvan
