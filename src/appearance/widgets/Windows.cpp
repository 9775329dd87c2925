/*
 * Helpers that keep windows reachable, sized within limits, and easy to raise or cycle.
 * SafeWindowConstrainer decides which bounds are allowed, and WindowSizeKeeper applies a window's
 * constrainer again after a resize has settled. The minimised state that setKnownMinimised stores
 * as a property on the window is what isOnScreen later reads. The remaining functions place
 * windows on the main display or move the focus between them.
 */
#include "appearance/widgets/Windows.h"

namespace corvan
{
namespace
{
const juce::Identifier minimisedProperty ("knownMinimised");
} // namespace

bool isOnScreen (const juce::Component& component)
{
    auto* shown = &component;

    // Stops at the topmost component, whose own visibility the return line has still to test.
    for (; shown->getParentComponent() != nullptr; shown = shown->getParentComponent())
        if (! shown->isVisible())
            return false;

    return shown->isVisible() && shown->isOnDesktop() && ! shown->getProperties().contains (minimisedProperty);
}

void setKnownMinimised (juce::Component& window, bool minimised)
{
    if (minimised)
        window.getProperties().set (minimisedProperty, true);
    else
        window.getProperties().remove (minimisedProperty);
}

SafeWindowConstrainer::SafeWindowConstrainer (juce::Component& window) : owner (window)
{
    // More than any window's height, so the top edge, where the title bar is, cannot go above the
    // limits at all. At the left and right 64 pixels must stay in view, at the bottom 48.
    constexpr int wholeHeight = 0x10000;

    setMinimumSize (150, 50);
    setMinimumOnscreenAmounts (wholeHeight, 64, 48, 64);
}

void SafeWindowConstrainer::checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                                         const juce::Rectangle<int>& limits, bool isStretchingTop,
                                         bool isStretchingLeft, bool isStretchingBottom, bool isStretchingRight)
{
    // The framework hands over the window with its native frame once the window manager has framed it, and without it
    // before. Left in, the frame would be held to the proportions of the content, and the content come out too short.
    auto frame = juce::BorderSize<int>();

    // A component inside another, or one without a peer, keeps the empty border, which makes the
    // subtractions and the addition below do nothing.
    if (const auto* peer = owner.getPeer(); peer != nullptr && owner.getParentComponent() == nullptr)
        if (const auto known = peer->getFrameSizeIfPresent())
            frame = *known;

    auto content = frame.subtractedFrom (bounds);
    // All three rectangles lose the same frame, so that the base class compares like with like;
    // the frame is put back afterwards.
    ComponentBoundsConstrainer::checkBounds (content, frame.subtractedFrom (previous), frame.subtractedFrom (limits),
                                             isStretchingTop, isStretchingLeft, isStretchingBottom, isStretchingRight);
    bounds = frame.addedTo (content);
}

WindowSizeKeeper::WindowSizeKeeper (juce::ResizableWindow& owner) : window (owner)
{
    window.addComponentListener (this);
}

WindowSizeKeeper::~WindowSizeKeeper()
{
    window.removeComponentListener (this);
}

void WindowSizeKeeper::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    constexpr int settleMs = 150;

    // Starting a running timer begins its wait anew, so the check comes 150 ms after the last
    // resize and not during a run of them.
    if (wasResized && window.isOnDesktop())
        startTimer (settleMs);
}

void WindowSizeKeeper::timerCallback()
{
    // Leaves the timer running, so it looks again every 150 ms until the mouse button is up.
    if (juce::ComponentPeer::getCurrentModifiersRealtime().isAnyMouseButtonDown())
        return;

    // Must come before the bounds are set: that resize calls componentMovedOrResized, which starts
    // the timer again, and a later stop would cancel the second look. If the second look finds the
    // size that was refused before, lastChecked matches and the window is left alone.
    stopTimer();

    // A window manager that insists on a size, as for a maximised or tiled window, is not asked twice.
    if (std::exchange (lastChecked, window.getBounds()) != window.getBounds() && ! window.isFullScreen())
        window.setBoundsConstrained (window.getBounds());
}

juce::Rectangle<int> mainDisplayArea()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    return display != nullptr ? display->userArea : juce::Rectangle (100, 100, 1440, 820);
}

juce::Rectangle<int> placeToReopen (const juce::Component& window)
{
    const auto* peer = window.getPeer();
    const auto frame = peer != nullptr ? peer->getFrameSizeIfPresent() : juce::ComponentPeer::OptionalBorderSize();
    const auto bounds = window.getBounds();

    // Moves the position only. Content at (108, 130) in a frame 8 wide at the left and 30 high at
    // the top gives (100, 100).
    return frame && window.getParentComponent() == nullptr ? bounds.translated (-frame->getLeft(), -frame->getTop())
                                                           : bounds;
}

void centreWindowOnMainDisplay (juce::Component& window)
{
    const auto area = mainDisplayArea();
    window.setBounds (area.withSizeKeepingCentre (juce::jmin (window.getWidth(), area.getWidth()),
                                                  juce::jmin (window.getHeight(), area.getHeight())));
}

void cycleTopLevelWindowFocus()
{
    using Window = juce::TopLevelWindow;
    const auto count = Window::getNumTopLevelWindows();

    if (count < 2)
        return;

    // Stays 0 when no window in the list is active, so the first one comes forward. With three
    // windows and the last active, (2 + 1) % 3 wraps to 0 as well.
    auto next = 0;

    for (int i = 0; i < count; ++i)
        if (Window::getTopLevelWindow (i) == Window::getActiveTopLevelWindow())
            next = (i + 1) % count;

    Window::getTopLevelWindow (next)->toFront (true);
}

bool isWindowCycleKey (const juce::KeyPress& key)
{
    return key.isKeyCode (juce::KeyPress::tabKey)
           && (key.getModifiers().isCtrlDown() || key.getModifiers().isAltDown());
}

bool handleWindowKeyPress (juce::DocumentWindow& window, const juce::KeyPress& key)
{
    // The window may be gone after closeButtonPressed, so nothing below may touch it.
    if (key.isKeyCode (juce::KeyPress::escapeKey))
        window.closeButtonPressed();
    else if (isWindowCycleKey (key))
        cycleTopLevelWindowFocus();
    else
        return false;

    return true;
}

void raiseToolWindow (juce::DocumentWindow& window)
{
    window.setMinimised (false);
    window.setVisible (true);
    window.toFront (true);
}

void toggleToolWindow (juce::DocumentWindow& window)
{
    // A window that is visible but not active fails this test, so the first call raises it and the
    // next one minimises it.
    if (window.isVisible() && ! window.isMinimised() && window.isActiveWindow())
        window.setMinimised (true);
    else
        raiseToolWindow (window);
}
} // namespace corvan
