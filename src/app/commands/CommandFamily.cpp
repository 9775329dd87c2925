/*
 * Gives a family of commands its shared means to ask, warn and close windows. `ask` turns a
 * Question into an alert whose answer comes back through `whileAlive`, so it is dropped once the
 * family has gone. `closeHeldWorkThen` uses the same guard to call itself again after each window
 * that closes.
 */
#include "app/commands/CommandFamily.h"

#include "taperoom/ConsoleBrowserLook.h"

namespace corvan
{
// Only the references are copied, so the context may be a temporary, but what it refers to must
// outlive the family.
CommandFamily::CommandFamily (const CommandContext& context)
    : processor (context.processor),
      engine (context.processor.engine),
      session (context.processor.session),
      editor (context.editor),
      commands (context.commands),
      panels (context.panels)
{
}

void CommandFamily::ask (const Question& question) const
{
    auto alert = question.inTapeRoomLook
                     ? std::make_unique<TapeRoomAlert> (question.title, question.message, question.icon)
                     : showSafeMessageBox (question.title, question.message, question.icon);
    auto key = juce::KeyPress (juce::KeyPress::returnKey);
    auto number = 0;

    // Answers are numbered from 1, because 0 stands for cancelling. The exchange hands Return to
    // the first button and leaves an empty key for the rest.
    for (const auto& answer : question.answers)
        alert->addButton (answer.caption, ++number, std::exchange (key, {}));

    if (question.hasCancelButton)
        alert->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    // The answers are copied, since the caller's Question may be gone by the time a button is
    // pressed.
    const auto onAnswer = [answers = question.answers] (int chosen)
    {
        if (chosen > 0)
            answers[(std::size_t) chosen - 1].action();
    };

    showAlert (std::move (alert), whileAlive (onAnswer));
}

void CommandFamily::closeEditorWindows() const
{
    closeAllToolWindows();
    panels.closeThoseOnFace();
}

void CommandFamily::closeHeldWorkThen (std::function<void()> goOn, ToolWindow::Closing closing) const
{
    ToolWindow* holding = nullptr;

    // The search starts afresh on each call. With two windows holding work, the first call asks
    // one, the second asks the other, and the third finds none and runs `goOn`.
    forEachToolWindow (
        [&holding] (ToolWindow& window)
        {
            if (holding == nullptr && window.holdsUnsavedWork())
                holding = &window;
        });

    if (holding == nullptr)
        return goOn();

    // Kept before, it may have been minimised since, and left hidden: the question is about what it shows.
    raiseToolWindow (*holding);
    holding->askToClose (whileAlive ([this, goOn, closing] { closeHeldWorkThen (goOn, closing); }), closing);
}

bool CommandFamily::refusesAsReadOnly (const juce::String& what) const
{
    constexpr auto reason = " disabled because this tape's sample rate does not match your hardware.\n\n"
                            "Use 'Save As...' to convert the project first.";

    if (session.isReadOnly())
        showWarning ("Read Only Mode", what + reason);

    return session.isReadOnly();
}

void showWarning (const juce::String& title, const juce::String& message)
{
    showNotice (title, message, juce::MessageBoxIconType::WarningIcon);
}
} // namespace corvan
