/*
 * Asks the window manager for changes to a window that has a native peer; without a peer or a
 * display, a call changes nothing. Floating and maximising share request(), which sends a
 * _NET_WM_STATE message to the root window over a connection of its own. setDialogOf() sets a hint
 * over such a connection too, while raiseWithoutFocus() borrows the framework's, to keep its place
 * among the framework's requests.
 */
#include "platform/WindowStates.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#undef KeyPress

// The framework's connection to the display, which its main header shows only to a build that asks for the X headers.
#include <juce_gui_basics/native/x11/juce_linux_XWindowSystem.h>

namespace corvan
{
namespace
{
using Connection = std::unique_ptr<Display, int (*) (Display*)>;

/** The framework keeps its own connection to itself. Closing this one sends what was asked. */
Connection openDisplay()
{
    return { XOpenDisplay (nullptr), XCloseDisplay };
}

Window handleOf (const juce::ComponentPeer& peer)
{
    return reinterpret_cast<Window> (peer.getNativeHandle());
}

// The action codes of the _NET_WM_STATE message, which carries them as they are.
enum class StateChange
{
    remove = 0,
    add = 1,
    toggle = 2
};

void request (juce::Component& window, StateChange change, const char* state, const char* secondState = nullptr)
{
    constexpr long fromApplication = 1;
    const auto* peer = window.getPeer();
    const auto display = openDisplay();

    if (peer == nullptr || display == nullptr)
        return;

    // Zero stands for no second state. Interning needs an open display, so this comes after the
    // check above.
    const auto atom = [&] (const char* name) { return name != nullptr ? XInternAtom (display.get(), name, False) : 0; };

    XEvent event {};
    auto& message = event.xclient;
    message.type = ClientMessage;
    message.window = handleOf (*peer);
    message.message_type = atom ("_NET_WM_STATE");
    message.format = 32;
    message.data.l[0] = (long) change;
    message.data.l[1] = (long) atom (state);
    message.data.l[2] = (long) atom (secondState);
    message.data.l[3] = fromApplication;

    XSendEvent (display.get(), DefaultRootWindow (display.get()), False,
                SubstructureRedirectMask | SubstructureNotifyMask, &event);
}
} // namespace

void setFloating (juce::Component& window, bool shouldFloat)
{
    request (window, shouldFloat ? StateChange::add : StateChange::remove, "_NET_WM_STATE_ABOVE");
}

void setDialogOf (juce::Component& window, const juce::Component& owner)
{
    const auto* peer = window.getPeer();
    const auto* ownerPeer = owner.getPeer();
    const auto display = openDisplay();

    // The dialog comes first and its owner second; swapped, the owner would become the dialog.
    if (peer != nullptr && ownerPeer != nullptr && display != nullptr)
        XSetTransientForHint (display.get(), handleOf (*peer), handleOf (*ownerPeer));
}

void raiseWithoutFocus (juce::Component& window)
{
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = system != nullptr ? system->getDisplay() : nullptr;
    const auto* peer = window.getPeer();

    if (display == nullptr || peer == nullptr)
        return;

    // On the framework's own connection, which the server reads in order.
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    XRaiseWindow (display, handleOf (*peer));
    // Nothing here waits for a reply, so the request could otherwise sit in the connection's
    // buffer.
    XFlush (display);
}

void toggleMaximised (juce::Component& window)
{
    // Both directions go in one message, so that they can change together.
    request (window, StateChange::toggle, "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT");
}
} // namespace corvan
