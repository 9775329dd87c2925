#include "appearance/widgets/DialogOrder.h"

#include "appearance/widgets/Windows.h"
#include "platform/WindowStates.h"

namespace corvan
{
namespace
{
/** Neither minimised nor hidden. A window manager hides the dialogs of a minimised window with it. */
bool isSeen (const juce::Component& window)
{
    const auto* peer = window.getPeer();
    return isOnScreen (window) && peer != nullptr && ! peer->isMinimised();
}

/** The questions, notices, progress windows and choosers on the desktop, each with the window it ultimately belongs
    to. When the framework brings those that wait for an answer forward, as after a click on a window that they block,
    it asks for each older one to be stacked above the newer, and the window manager lowers the newer: so afterwards they
    are raised again, oldest first, without moving the focus, and the newest is given the keys if another window of the
    program has taken them. Message thread.
*/
class Dialogs : private juce::ComponentListener, private juce::FocusChangeListener
{
public:
    static Dialogs& get()
    {
        static Dialogs dialogs;
        return dialogs;
    }

    void add (juce::Component& dialog, juce::Component* owner)
    {
        auto* root = owner != nullptr ? rootOf (*owner) : nullptr;

        if (! std::exchange (followsFocus, true))
            juce::Desktop::getInstance().addFocusChangeListener (this);

        roots[&dialog] = root;
        lastRoot = root;
        dialog.addComponentListener (this);

        if (root != nullptr)
            root->addComponentListener (this);
    }

    bool contains (const juce::Component* window) const { return window != nullptr && roots.contains (window); }

    /** The newest that waits for an answer; on the desktop, unlike a menu that one of them has open. In sight, unlike
        one whose window has been minimised and that is hidden with it.
    */
    juce::Component* newestWaiting (bool inSight = false) const
    {
        auto& modal = *juce::ModalComponentManager::getInstance();

        for (int i = 0; i < modal.getNumModalComponents(); ++i)
        {
            auto* dialog = modal.getModalComponent (i);

            if (! contains (dialog) || ! dialog->isOnDesktop())
                continue;

            if (auto* root = rootOf (*dialog); ! inSight || root == nullptr || isSeen (*root))
                return dialog;
        }

        return nullptr;
    }

    /** The window, not itself a dialog, that a dialog or a window belongs to; nullptr once that has gone. */
    juce::Component* rootOf (juce::Component& window) const
    {
        const auto found = roots.find (&window);
        return found != roots.end() ? found->second.getComponent() : &window;
    }

    juce::Component* lastOwner() const { return lastRoot.getComponent(); }

    /** The oldest window of the program, itself no dialog, that the user can see; else the oldest, the main one, which
        the user restores to go on, and a dialog of it with it.
    */
    juce::Component* likeliestOwner() const
    {
        juce::Component* oldest = nullptr;

        for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        {
            auto* window = dynamic_cast<juce::DocumentWindow*> (juce::TopLevelWindow::getTopLevelWindow (i));

            if (window == nullptr || contains (window) || ! window->isOnDesktop())
                continue;

            if (isSeen (*window))
                return window;

            if (oldest == nullptr)
                oldest = window;
        }

        return oldest;
    }

    void bringForward() { restackSoon (true); }

private:
    void componentBroughtToFront (juce::Component& window) override
    {
        if (contains (&window) && ! bringingForward)
            restackSoon (false);
    }

    void componentBeingDeleted (juce::Component& window) override
    {
        window.removeComponentListener (this);

        // The window that dialogs belonged to has gone, which may have left them behind others, and without the keys.
        if (roots.erase (&window) == 0)
            restackSoon (true);
    }

    /** A window whose frame is clicked gets the focus back from the window manager, and the framework lets it take
        the keys, although a dialog blocks it.
    */
    void globalFocusChanged (juce::Component* focused) override
    {
        adoptFrameworksOwnBox();

        // Not while a menu or a call-out is open above the dialog.
        auto* newest = newestWaiting();

        if (focused != nullptr && newest != nullptr && newest == juce::Component::getCurrentlyModalComponent()
            && focused->getTopLevelComponent() != newest)
            restackSoon (true);
    }

    /** The framework shows a few boxes of its own, such as a chooser's "New Folder", which take the keys as they open
        but would stand behind a dialog that belongs to a window on top. Each joins the dialogs, in front of the one that
        it was opened from, with its field for a name taking the keys.
    */
    void adoptFrameworksOwnBox()
    {
        auto* modal = juce::Component::getCurrentlyModalComponent();

        if (modal == nullptr || contains (modal) || ! modal->isOnDesktop()
            || dynamic_cast<juce::AlertWindow*> (modal) == nullptr)
            return;

        auto* owner = newestWaiting();

        if (owner == nullptr)
            return;

        add (*modal, owner);
        setDialogOf (*modal, *owner);
        restackSoon (false);

        // The framework gives the keys to its first button, where a typed name would be lost.
        for (auto* child : modal->getChildren())
        {
            if (auto* field = dynamic_cast<juce::TextEditor*> (child); field != nullptr && ! field->isReadOnly())
            {
                field->setExplicitFocusOrder (1);
                field->grabKeyboardFocus();
                break;
            }
        }
    }

    /** After the framework's own requests, which this sends after. */
    void restackSoon (bool focusNewest)
    {
        refocus = refocus || focusNewest;

        if (std::exchange (restackPending, true))
            return;

        juce::MessageManager::callAsync (
            [this]
            {
                restackPending = false;
                restack (std::exchange (refocus, false));
            });
    }

    void restack (bool focusNewest)
    {
        auto& modal = *juce::ModalComponentManager::getInstance();

        for (int i = modal.getNumModalComponents(); --i >= 0;)
            if (auto* dialog = modal.getModalComponent (i); contains (dialog) && dialog->isOnDesktop())
                raiseWithoutFocus (*dialog);

        // The window manager may have handed the keys to the window that was clicked after the framework asked for them.
        if (auto* newest = newestWaiting(); newest != nullptr && (focusNewest || hasFocusElsewhere (*newest)))
        {
            const juce::ScopedValueSetter setter (bringingForward, true);
            newest->toFront (true);
        }
    }

    static bool hasFocusElsewhere (const juce::Component& dialog)
    {
        if (const auto* peer = dialog.getPeer(); peer == nullptr || peer->isFocused())
            return false;

        for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
            if (juce::ComponentPeer::getPeer (i)->isFocused())
                return true;

        return false;
    }

    std::map<const juce::Component*, juce::Component::SafePointer<juce::Component>> roots;
    juce::Component::SafePointer<juce::Component> lastRoot;
    bool followsFocus = false, restackPending = false, refocus = false, bringingForward = false;
};
} // namespace

juce::Component* ownerOfNextDialog()
{
    auto& dialogs = Dialogs::get();

    if (auto* waiting = dialogs.newestWaiting (true))
        return waiting;

    auto* active = juce::TopLevelWindow::getActiveTopLevelWindow();

    // The framework goes on taking a window that has been hidden, as a minimised one is, for the active one.
    if (auto* window = dynamic_cast<juce::DocumentWindow*> (active);
        window != nullptr && ! dialogs.contains (window) && isSeen (*window))
        return window;

    // Else one that has been answered and is about to go has the focus, or nothing has while it comes back from one,
    // or the user is in another program. A dialog of a window that has been minimised meanwhile would be hidden with
    // it, and block the others unseen.
    auto* owner = dialogs.contains (active) ? dialogs.rootOf (*active) : dialogs.lastOwner();
    return owner != nullptr && isSeen (*owner) ? owner : dialogs.likeliestOwner();
}

juce::Component* windowOfDialog (juce::Component& dialog)
{
    return Dialogs::get().rootOf (dialog);
}

void bringWaitingDialogsForward()
{
    Dialogs::get().bringForward();
}

void keepInFrontOfOwner (juce::Component& dialog, juce::Component* owner)
{
    Dialogs::get().add (dialog, owner);

    if (owner != nullptr && owner != &dialog && owner->isOnDesktop() && dialog.isOnDesktop())
        setDialogOf (dialog, *owner);
}
} // namespace corvan
