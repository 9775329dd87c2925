#include "platform/WindowStates.h"

#include <X11/Xlib.h>

namespace corvan
{
namespace
{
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

    // The framework keeps its own connection to itself.
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);

    if (peer == nullptr || display == nullptr)
        return;

    const auto atom = [&] (const char* name) { return name != nullptr ? XInternAtom (display.get(), name, False) : 0; };

    XEvent event {};
    auto& message = event.xclient;
    message.type = ClientMessage;
    message.window = reinterpret_cast<Window> (peer->getNativeHandle());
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

void toggleMaximised (juce::Component& window)
{
    request (window, StateChange::toggle, "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT");
}
} // namespace corvan
