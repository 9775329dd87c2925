#include "appearance/widgets/Alerts.h"

#include "appearance/widgets/DialogOrder.h"
#include "appearance/widgets/Windows.h"
#include "support/Cancelling.h"
#include "support/SharedTimer.h"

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

namespace
{
bool isInSight (const juce::Component& window)
{
    const auto* peer = window.getPeer();
    return isOnScreen (window) && peer != nullptr && ! peer->isMinimised();
}

/** A question until it is answered. The window manager hides the dialogs of a window that is minimised with it, and
    the framework takes a question that has been hidden so for one that has been dismissed. It has only gone out of
    sight: so it waits, and is asked again once it is back, which it is with its window, and only a real answer
    reaches the caller. Message thread.
*/
class Asking : public std::enable_shared_from_this<Asking>
{
public:
    Asking (std::unique_ptr<SafeAlertWindow> window, std::function<void (int)> answer)
        : alert (std::move (window)),
          onAnswer (std::move (answer))
    {
    }

    static void start (std::unique_ptr<SafeAlertWindow> window, std::function<void (int)> answer)
    {
        auto asking = std::make_shared<Asking> (std::move (window), std::move (answer));
        auto* owner = ownerOfNextDialog();
        asking->ask (asking);
        keepInFrontOfOwner (*asking->alert, owner);
    }

private:
    void ask (const std::shared_ptr<Asking>& self)
    {
        const auto answered = [self] (int answer) { self->answered (answer); };
        alert->enterModalState (true, juce::ModalCallbackFunction::create (answered), false);
    }

    void answered (int answer)
    {
        if (alert->isVisible() && ! alert->isShowing())
        {
            waiting = shared_from_this();
            return beat.start (pollMs);
        }

        // As the framework would, the window goes after the answer, which may still read its fields.
        const auto deliver = onAnswer;

        if (deliver)
            deliver (answer);

        alert.reset();
    }

    /** Its window may come back without it, as when the program shows the window again itself. */
    void follow()
    {
        if (alert->isShowing())
        {
            beat.stop();
            const auto self = std::exchange (waiting, {});
            ask (self);
            alert->toFront (true);
            bringWaitingDialogsForward();
            return;
        }

        if (auto* window = windowOfDialog (*alert); window == nullptr || isInSight (*window))
            if (auto* peer = alert->getPeer())
                peer->setMinimised (false);
    }

    static constexpr int pollMs = 100;

    std::unique_ptr<SafeAlertWindow> alert;
    const std::function<void (int)> onAnswer;
    std::shared_ptr<Asking> waiting;
    SharedTimer beat { [this] { follow(); } };
};
} // namespace

void showAlert (std::unique_ptr<SafeAlertWindow> alert, std::function<void (int)> onAnswer)
{
    // Or a button would get the focus, which may reach the window only later, and what the user types would be lost.
    for (auto* child : alert->getChildren())
        if (dynamic_cast<juce::TextEditor*> (child) != nullptr)
            child->setExplicitFocusOrder (1);

    Asking::start (std::move (alert), std::move (onAnswer));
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
        showNotice (isCancel (result) ? cancelledTitle : title, result.getErrorMessage(),
                    juce::MessageBoxIconType::WarningIcon);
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
