/*
 * Sends the window manager one _NET_WM_STATE message over a connection opened for the purpose,
 * whose closing on return also sends what is still queued.
 */
#include "platform/WindowStacking.h"

#include <X11/Xlib.h>

namespace corvan
{
void setFloating (juce::Component& window, bool shouldFloat)
{
    constexpr long removeState = 0, addState = 1, fromApplication = 1;
    const auto* peer = window.getPeer();

    // The framework keeps its own connection to itself.
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);

    if (peer == nullptr || display == nullptr)
        return;

    // Zeroed, so that l[2] names no second state to change.
    XEvent event {};
    auto& request = event.xclient;
    request.type = ClientMessage;
    request.window = reinterpret_cast<Window> (peer->getNativeHandle());
    request.message_type = XInternAtom (display.get(), "_NET_WM_STATE", False);
    request.format = 32;
    request.data.l[0] = shouldFloat ? addState : removeState;
    request.data.l[1] = (long) XInternAtom (display.get(), "_NET_WM_STATE_ABOVE", False);
    request.data.l[3] = fromApplication;

    // Window managers listen for such requests on the root window, so the event itself has to name
    // the window it concerns.
    XSendEvent (display.get(), DefaultRootWindow (display.get()), False,
                SubstructureRedirectMask | SubstructureNotifyMask, &event);
}
} // namespace corvan
