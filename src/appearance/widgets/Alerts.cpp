#include "appearance/widgets/Alerts.h"

#include "appearance/widgets/DialogOrder.h"

namespace corvan
{
SafeAlertWindow::SafeAlertWindow (const juce::String& title, const juce::String& message, juce::MessageBoxIconType icon,
                                  juce::Component* associated)
    : AlertWindow (title, message, icon, associated)
{
    getProperties().set ("bodyText", message);
    setAlwaysOnTop (true);
}

void SafeAlertWindow::setBodyText (const juce::String& message)
{
    getProperties().set ("bodyText", message);
    setMessage (message);
}

bool SafeAlertWindow::ReturnToButtons::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    return key == juce::KeyPress::returnKey;
}

void SafeAlertWindow::childrenChanged()
{
    AlertWindow::childrenChanged();

    for (auto* child : getChildren())
        if (auto* list = dynamic_cast<juce::ComboBox*> (child))
            list->addKeyListener (&returnToButtons);
}

void SafeAlertWindow::addConfirmAndCancel (const juce::String& confirm, const juce::String& cancel)
{
    addButton (confirm, 1, juce::KeyPress (juce::KeyPress::returnKey));
    addButton (cancel, 0, juce::KeyPress (juce::KeyPress::escapeKey));
}

std::unique_ptr<SafeAlertWindow> showSafeMessageBox (const juce::String& title, const juce::String& message,
                                                     juce::MessageBoxIconType icon)
{
    return std::make_unique<SafeAlertWindow> (title, message, icon);
}

void showAlert (std::unique_ptr<SafeAlertWindow> alert, std::function<void (int)> onAnswer)
{
    // Or a button would get the focus, which may reach the window only later, and what the user types would be lost.
    for (auto* child : alert->getChildren())
        if (dynamic_cast<juce::TextEditor*> (child) != nullptr)
            child->setExplicitFocusOrder (1);

    auto* callback = onAnswer ? juce::ModalCallbackFunction::create (std::move (onAnswer)) : nullptr;
    auto* owner = ownerOfNextDialog();
    auto& shown = *alert.release();
    shown.enterModalState (true, callback, true);
    keepInFrontOfOwner (shown, owner);
}

void showNotice (const juce::String& title, const juce::String& message, juce::MessageBoxIconType icon)
{
    showNotice (showSafeMessageBox (title, message, icon));
}

void showNotice (std::unique_ptr<SafeAlertWindow> alert)
{
    alert->addButton ("OK", 0, juce::KeyPress (juce::KeyPress::returnKey), juce::KeyPress (juce::KeyPress::escapeKey));
    showAlert (std::move (alert));
}

void reportFailure (const juce::String& title, const juce::Result& result)
{
    if (result.failed())
        showNotice (title, result.getErrorMessage(), juce::MessageBoxIconType::WarningIcon);
}

void askToConfirm (const juce::String& title, const juce::String& message, const juce::String& confirmButton,
                   std::function<void()> onConfirmed)
{
    const auto onAnswer = [onConfirmed] (int answer)
    {
        if (answer == 1)
            onConfirmed();
    };

    auto alert = showSafeMessageBox (title, message, juce::MessageBoxIconType::WarningIcon);
    alert->addConfirmAndCancel (confirmButton);
    showAlert (std::move (alert), onAnswer);
}

void askForText (const TextQuestion& question, std::function<void (const juce::String&)> onConfirmed)
{
    askForText (showSafeMessageBox (question.title, question.message), question, std::move (onConfirmed));
}

void askForText (std::unique_ptr<SafeAlertWindow> alert, const TextQuestion& question,
                 std::function<void (const juce::String&)> onConfirmed)
{
    alert->addTextEditor ("text", question.initialText, question.fieldLabel);
    alert->addConfirmAndCancel (question.confirmButton);
    const juce::Component::SafePointer field (alert->getTextEditor ("text"));

    const auto onAnswer = [field, onConfirmed] (int answer)
    {
        if (answer == 1 && field != nullptr)
            onConfirmed (field->getText());
    };

    showAlert (std::move (alert), onAnswer);
}
} // namespace corvan
