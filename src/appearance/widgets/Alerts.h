#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The program's window for questions and notices. It stays above the face and the tool windows, and keeps its
    message in the property "bodyText", from which the looks draw it.

    The window manager's close button answers 0, so make that the harmless answer.
*/
class SafeAlertWindow : public juce::AlertWindow
{
public:
    SafeAlertWindow (const juce::String& title, const juce::String& message,
                     juce::MessageBoxIconType = juce::MessageBoxIconType::NoIcon,
                     juce::Component* associated = nullptr);

    /** Use this, not `setMessage`, or the looks go on drawing the old text. */
    void setBodyText (const juce::String&);

    /** The usual pair: the first answers 1 and has the Return key, the second 0 and Escape. */
    void addConfirmAndCancel (const juce::String& confirm, const juce::String& cancel = "Cancel");

private:
    /** Keeps a list that has the focus from dropping open at the Return key, which answers for the window. */
    struct ReturnToButtons : juce::KeyListener
    {
        bool keyPressed (const juce::KeyPress&, juce::Component*) override;
    };

    void childrenChanged() override;

    ReturnToButtons returnToButtons;
};

/** Builds the window only: add its buttons, then pass it to `showAlert`. */
std::unique_ptr<SafeAlertWindow> showSafeMessageBox (const juce::String& title, const juce::String& message,
                                                     juce::MessageBoxIconType = juce::MessageBoxIconType::NoIcon);

/** Shows the window modally without blocking, and deletes it after the answer, so `onAnswer` may still read its fields.
    The answer may come after the caller has gone: capture safe pointers only, here and below.
*/
void showAlert (std::unique_ptr<SafeAlertWindow>, std::function<void (int answer)> onAnswer = {});

/** A message with an "OK" button. */
void showNotice (const juce::String& title, const juce::String& message,
                 juce::MessageBoxIconType = juce::MessageBoxIconType::InfoIcon);
void showNotice (std::unique_ptr<SafeAlertWindow>);

/** Shows the result's message if it failed, under the title of a cancel for one. */
void reportFailure (const juce::String& title, const juce::Result&);

void askToConfirm (const juce::String& title, const juce::String& message, const juce::String& confirmButton,
                   std::function<void()> onConfirmed);

struct TextQuestion
{
    juce::String title, message;
    juce::String fieldLabel, initialText;
    juce::String confirmButton = "OK";
};

/** `onConfirmed` gets the text as it was typed. */
void askForText (const TextQuestion&, std::function<void (const juce::String&)> onConfirmed);

/** The same in a window of the caller's, whose title and message stand in for the question's. */
void askForText (std::unique_ptr<SafeAlertWindow>, const TextQuestion&,
                 std::function<void (const juce::String&)> onConfirmed);
} // namespace corvan
