/*
 * Takes the user out of a reel, by ejecting it or by quitting. Both ways settle held work first,
 * then ask about unsaved changes, and only the chosen answer runs the step that closes windows.
 * That step is handed along as a callback, so a cancelled question leaves the reel open.
 */
#include "app/flows/ReelLeaving.h"

namespace corvan
{
ReelLeaving::ReelLeaving (const CommandContext& context, ReelSaving& saver) : CommandFamily (context), saving (saver)
{
    commands.add (command::ejectReel, [this] { onEjectClicked(); });
}

void ReelLeaving::requestQuit (std::function<void()> onMayQuit)
{
    // The window manager's close button works in spite of an open question or a running job. A window's question
    // about closing, though, is one that the quit goes on after.
    auto asksToClose = false;
    // One window that is asking to close is enough to let the quit go on.
    forEachToolWindow ([&asksToClose] (ToolWindow& window) { asksToClose = asksToClose || window.isAskingToClose(); });

    // Any other dialog is brought to the front, and the quit is dropped: onMayQuit is not called.
    if (auto* dialog = juce::Component::getCurrentlyModalComponent(); dialog != nullptr && ! asksToClose)
        return dialog->toFront (true);

    closeHeldWorkThen ([this, onMayQuit] { askBeforeQuitting (onMayQuit); }, ToolWindow::Closing::forQuit);
}

void ReelLeaving::askBeforeQuitting (std::function<void()> onMayQuit)
{
    const auto quit = [this, onMayQuit]
    {
        closeEditorWindows();
        onMayQuit();
    };

    if (! saving.hasWorkToLose())
        return quit();

    const auto save = [this, quit] { saving.saveBeforeLeaving (quit, ReelSaving::Occasion::quitting); };

    ask ({ "Save Changes?",
           saving.offerToSaveBefore ("quitting"),
           { { "Save", save }, { "Don't Save", discardingFirst (quit) } } });
}

void ReelLeaving::onEjectClicked()
{
    closeHeldWorkThen ([this] { askBeforeEjecting(); });
}

void ReelLeaving::askBeforeEjecting()
{
    // With nothing to lose, the reel goes without a question.
    if (! saving.hasWorkToLose())
        return eject();

    const Question::Answer save { "Save & Eject", [this] { saving.saveBeforeLeaving ([this] { eject(); }); } };
    const Question::Answer discard { "Eject (Discard Changes)", discardingFirst ([this] { eject(); }) };

    // A read-only reel cannot be saved in place, so that question offers only the discard.
    if (! session.isReadOnly())
        return ask ({ "Eject Reel", saving.offerToSaveBefore ("ejecting"), { save, discard } });

    ask ({ "Eject Reel",
           "This tape is in READ-ONLY mode due to a sample rate mismatch.\n\n"
           "You cannot save changes directly. (Use 'Save As' from the menu if you want to convert it).\n\n"
           "Do you want to eject anyway?",
           { discard } });
}

void ReelLeaving::eject()
{
    // Windows close before the session under them is reset, and the tape room shows last.
    closeEditorWindows();
    session.resetSession();
    editor.showTapeRoom();
}

std::function<void()> ReelLeaving::discardingFirst (std::function<void()> leave)
{
    // The recovery copy goes first, since eject() resets the session that has to delete it. A
    // newer copy left behind would be offered as crash recovery when the reel is next opened.
    return [this, leave]
    {
        session.deleteRecovery();
        leave();
    };
}
} // namespace corvan
