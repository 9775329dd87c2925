#pragma once

#include "appearance/widgets/Windows.h"

namespace corvan
{
/** The base of every window beside the main one. It owns itself: it is made by `openToolWindow` or a `ToolWindowSlot`,
    goes when it is closed, and is known to others only through safe pointers.

    A window's constructor sets its content, limits and bounds; it reaches the desktop afterwards, once, in its final
    style. One whose content uses its own members, such as a look, calls `clearContentComponent` in its destructor.
*/
class ToolWindow : public juce::DocumentWindow
{
public:
    /** The keys that the window takes for itself. */
    enum class Keys
    {
        none,
        escapeCloses,
        escapeClosesAndTabCycles
    };

    struct Style
    {
        juce::String title;
        juce::Colour background = juce::Colours::black;
        int buttons = closeButton;
        Keys keys = Keys::none;

        /** Also for a window that has to stay in front of the main one: X11 would embed a window given an owner. */
        bool alwaysOnTop = false;
        bool nativeTitleBar = true;
    };

    explicit ToolWindow (const Style&);
    ~ToolWindow() override;

    /** Puts the window on the desktop, within its limits, and gives it the focus. */
    void present();

    /** Hides and deletes the window at once, whatever its close button would ask first. */
    void closeToolWindow();

    /** The same on a later turn of the message loop: for a callback of something that the window owns. `afterwards`
        runs once the window has gone.
    */
    void closeSoon (std::function<void()> afterwards = {});

    /** True for a window whose closing would lose something that cannot be made again. */
    virtual bool holdsUnsavedWork() const { return false; }

    /** What a command that has to close the window first goes on to. */
    enum class Closing
    {
        forCommand,

        /** Quitting: no later command takes its place while the window's question waits. */
        forQuit
    };

    /** Asks what the close button asks. `afterClosing` runs once the window has gone, and never if the user keeps it,
        so that a command that has to close the window first goes on only after the answer.
    */
    virtual void askToClose (std::function<void()> afterClosing, Closing = Closing::forCommand);

    /** True while the window's question about closing waits for its answer. */
    virtual bool isAskingToClose() const { return false; }

    /** True for a window that shows a plug-in, a built-in device or a chain of inserts: loading a state closes those. */
    virtual bool belongsToRack() const { return false; }

    /** The program has switched between the skinned and the minimal interface. */
    virtual void interfaceChanged() {}

    /** The skin or the minimal interface's theme has changed. The look stays the same object, so the window tells its
        controls to take their colours again, as a combo box's text does only when told; one that keeps colours of its
        own sets them anew.
    */
    virtual void lookChanged() { sendLookAndFeelChange(); }

    void closeButtonPressed() override { closeToolWindow(); }
    bool keyPressed (const juce::KeyPress&) override;

    /** Gets the keys that the window does not take, usually to pass them on to the machine's face. */
    std::function<bool (const juce::KeyPress&)> onUnhandledKey;

protected:
    /** For the constructor. The window opens where the last one of its title was closed in this run of the program,
        and the first time at this size in the middle of the main display.
    */
    void placeAsLastTime (int firstWidth, int firstHeight);

    /** Installed already; narrow it as needed. */
    SafeWindowConstrainer limits { *this };

private:
    const Keys keys;
    juce::Rectangle<int>* rememberedBounds = nullptr;
    WindowSizeKeeper sizeKeeper { *this };
};

/** Visits every tool window, the newest first. The visit may close any of them. */
void forEachToolWindow (const std::function<void (ToolWindow&)>& visit);

void closeAllToolWindows();

/** For a timer of the main window. On X11 the framework takes a window that the window manager has minimised for one
    that is still shown, and hands it the clicks meant for the windows beneath it. So such a window is hidden, which
    leaves it minimised, until the window manager restores it.
*/
void followMinimisedToolWindows();

/** Minimises the window as the main window is minimised, or restores it with the main window. */
void minimiseWithMainWindow (ToolWindow&, bool minimise);

template <std::derived_from<ToolWindow> Window, typename... Arguments>
Window* openToolWindow (Arguments&&... arguments)
{
    auto* window = new Window (std::forward<Arguments> (arguments)...);
    window->present();
    return window;
}

/** The place of a window that exists at most once. It closes the window when it goes itself. */
template <typename Window>
class ToolWindowSlot
{
public:
    ToolWindowSlot() = default;
    ~ToolWindowSlot() { close(); }

    /** Nullptr while the window is not open. */
    Window* get() const noexcept { return window.getComponent(); }

    /** Opens the window from the arguments, or brings it to the front if it is open. */
    template <typename... Arguments>
    Window& raise (Arguments&&... arguments)
    {
        if (window != nullptr)
            window->toFront (true);
        else
            window = openToolWindow<Window> (std::forward<Arguments> (arguments)...);

        return *window;
    }

    /** Opens the window from the arguments, or hands it to `toggleToolWindow` if it is open. */
    template <typename... Arguments>
    Window& toggle (Arguments&&... arguments)
    {
        if (window == nullptr)
            return raise (std::forward<Arguments> (arguments)...);

        toggleToolWindow (*window);
        return *window;
    }

    void close()
    {
        if (window != nullptr)
            window->closeToolWindow();
    }

private:
    juce::Component::SafePointer<Window> window;

    JUCE_DECLARE_NON_COPYABLE (ToolWindowSlot)
};
} // namespace corvan
