#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** Keeps a window from being shrunk to nothing or dragged out of reach. Its sizes and proportions are those of what
    the window shows, without the frame that the window manager puts round it.
*/
class SafeWindowConstrainer : public juce::ComponentBoundsConstrainer
{
public:
    explicit SafeWindowConstrainer (juce::Component& window);

    void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                      const juce::Rectangle<int>& limits, bool isStretchingTop, bool isStretchingLeft,
                      bool isStretchingBottom, bool isStretchingRight) override;

private:
    juce::Component& owner;
};

/** Puts a window back within its constrainer's limits once the user has finished resizing it by a native frame. On X11
    the framework does not manage to tell the window manager of those limits.
*/
class WindowSizeKeeper : private juce::ComponentListener, private juce::Timer
{
public:
    /** Make it a member of the window. */
    explicit WindowSizeKeeper (juce::ResizableWindow&);
    ~WindowSizeKeeper() override;

private:
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void timerCallback() override;

    juce::ResizableWindow& window;
    juce::Rectangle<int> lastChecked;
};

/** Whether the component and everything above it are visible, in a window on the desktop that is not known to be
    minimised. Unlike `isShowing`, which on X11 asks the server about the window on every call, this asks nobody, so a
    view may look on every beat and rest while nobody sees it. Message thread.
*/
bool isOnScreen (const juce::Component&);

/** For the owner of a window that finds out for itself whether it is minimised, as the framework on X11 does not. */
void setKnownMinimised (juce::Component& window, bool minimised);

/** The main display without its task bar; a likely area when there is no display. */
juce::Rectangle<int> mainDisplayArea();

/** The bounds to give a new window before it is shown, so that it opens where this one is. The window manager puts
    the frame of a window that it has not framed yet at the place asked for, and the content below and to the right of
    it, while the bounds of a window are those of its content.
*/
juce::Rectangle<int> placeToReopen (const juce::Component& window);

/** A window that is larger than the display shrinks to fit. */
void centreWindowOnMainDisplay (juce::Component& window);

/** Brings the window after the active one to the front. */
void cycleTopLevelWindowFocus();

/** Ctrl+Tab and Alt+Tab. */
bool isWindowCycleKey (const juce::KeyPress&);

/** Escape closes the window, which may delete it, and the cycle keys go to the next window. False for any other key. */
bool handleWindowKeyPress (juce::DocumentWindow&, const juce::KeyPress&);

/** Also when it is minimised or hidden. */
void raiseToolWindow (juce::DocumentWindow&);

/** Restores a minimised or hidden window, minimises the active one, and raises any other. */
void toggleToolWindow (juce::DocumentWindow&);
} // namespace corvan
