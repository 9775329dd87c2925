#include "harness/Messages.h"
#include "platform/WindowEvents.h"
#include "support/SharedTimer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

constexpr int xKeyPress = KeyPress;
#undef KeyPress

#include <juce_gui_basics/native/x11/juce_linux_XWindowSystem.h>

#include <gtest/gtest.h>
#include <tuple>

namespace corvan::test
{
namespace
{
struct CountsKeys : juce::Component
{
    bool keyPressed (const juce::KeyPress&) override
    {
        ++presses;
        return true;
    }

    int presses = 0;
};

/** As a round trip of the framework's own leaves it: the key has been read from the connection, which is quiet. */
void fetchWithoutReading (const juce::ComponentPeer& peer)
{
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    const juce::XWindowSystemUtilities::ScopedXLock lock;

    XEvent event {};
    auto& key = event.xkey;
    key.type = xKeyPress;
    key.display = display;
    key.window = reinterpret_cast<Window> (peer.getNativeHandle());
    key.root = DefaultRootWindow (display);
    key.same_screen = True;
    key.keycode = XKeysymToKeycode (display, XK_Return);

    XSendEvent (display, key.window, False, NoEventMask, &event);
    XSync (display, False);
    ASSERT_GT (XEventsQueued (display, QueuedAlready), 0);
}

TEST (QueuedWindowEvents, AKeyThatWasFetchedAlreadyIsHandledWithoutAnotherEvent)
{
    CountsKeys window;
    window.setSize (40, 40);
    window.addToDesktop (0);
    window.setVisible (true);
    window.setWantsKeyboardFocus (true);

    // The window's own events (mapping, exposure) have come and gone.
    std::ignore = runMessagesUntil ([] { return false; }, std::chrono::milliseconds (500));

    SharedTimer check { readQueuedWindowEvents };
    check.start (100);
    fetchWithoutReading (*window.getPeer());

    EXPECT_TRUE (runMessagesUntil ([&] { return window.presses == 1; }));
}
} // namespace
} // namespace corvan::test
