#include "platform/WindowEvents.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>

#undef KeyPress

// The framework's connection to the display, which its main header shows only to a build that asks for the X headers.
#include <juce_gui_basics/native/x11/juce_linux_XWindowSystem.h>

namespace corvan
{
namespace
{
/** The wake-up's type, which the framework ignores. */
constexpr auto wakeAtomName = "CORVAN_READ_QUEUED_EVENTS";
} // namespace

void readQueuedWindowEvents()
{
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = system != nullptr ? system->getDisplay() : nullptr;
    auto* peer = juce::ComponentPeer::getNumPeers() > 0 ? juce::ComponentPeer::getPeer (0) : nullptr;

    if (display == nullptr || peer == nullptr)
        return;

    const juce::XWindowSystemUtilities::ScopedXLock lock;

    if (XEventsQueued (display, QueuedAlready) == 0)
        return;

    static const auto wakeType = XInternAtom (display, wakeAtomName, False);

    // A message to one of our windows comes back on the connection, which then has something new to read.
    XEvent event {};
    auto& message = event.xclient;
    message.type = ClientMessage;
    message.window = reinterpret_cast<Window> (peer->getNativeHandle());
    message.message_type = wakeType;
    message.format = 32;

    XSendEvent (display, message.window, False, NoEventMask, &event);
    XFlush (display);
}
} // namespace corvan
