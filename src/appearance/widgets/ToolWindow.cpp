/*
 * Carries tool windows from their first placing to their deletion, and keeps their visibility in
 * step with minimising. Since a window deletes itself on closing, deferred calls and visits to
 * several windows hold safe pointers and check them before each use.
 */
#include "appearance/widgets/ToolWindow.h"

namespace corvan
{
using SafeToolWindow = juce::Component::SafePointer<ToolWindow>;

// The last argument keeps the window off the desktop until `present`, when its style is settled.
ToolWindow::ToolWindow (const Style& style)
    : DocumentWindow (style.title, style.background, style.buttons, false),
      keys (style.keys)
{
    setUsingNativeTitleBar (style.nativeTitleBar);
    setAlwaysOnTop (style.alwaysOnTop);
    setConstrainer (&limits);
}

ToolWindow::~ToolWindow()
{
    if (rememberedBounds != nullptr)
        *rememberedBounds = placeToReopen (*this);

    clearContentComponent();
    removeFromDesktop();
    // `limits` is destroyed before the base class, which must not keep a pointer to it.
    setConstrainer (nullptr);
}

void ToolWindow::placeAsLastTime (int firstWidth, int firstHeight)
{
    constexpr int leastMargin = 40;
    static std::map<juce::String, juce::Rectangle<int>> boundsByTitle;
    // A map's entries stay where they are as others are added, so the pointer remains good.
    // Windows of one title share an entry, and the last to close sets it.
    rememberedBounds = &boundsByTitle[getName()];

    if (rememberedBounds->isEmpty())
    {
        const auto area = mainDisplayArea().reduced (leastMargin);
        // A size beyond the area is trimmed: in 1840 by 1000, a window of 800 by 1200 opens at 800
        // by 1000.
        return setBounds (area.withSizeKeepingCentre (firstWidth, firstHeight).getIntersection (area));
    }

    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (*rememberedBounds);
    setBounds (rememberedBounds->constrainedWithin (display != nullptr ? display->userArea : mainDisplayArea()));
}

void ToolWindow::present()
{
    addToDesktop();
    // The peer exists only once the window is on the desktop.
    getPeer()->setConstrainer (&limits);
    setBoundsConstrained (getBounds());
    setVisible (true);
    toFront (true);
}

void ToolWindow::closeToolWindow()
{
    setVisible (false);
    // Nothing of the window may be used after this, by the caller either.
    delete this;
}

void ToolWindow::closeSoon (std::function<void()> afterwards)
{
    const auto close = [window = SafeToolWindow (this), afterwards]
    {
        if (auto* open = window.getComponent())
            open->closeToolWindow();

        // Runs even if something else closed the window first.
        if (afterwards)
            afterwards();
    };

    juce::MessageManager::callAsync (close);
}

void ToolWindow::askToClose (std::function<void()> afterClosing, Closing)
{
    closeToolWindow();

    // A parameter, not a member, so it outlives the window.
    if (afterClosing)
        afterClosing();
}

bool ToolWindow::keyPressed (const juce::KeyPress& key)
{
    const auto isOwn = keys == Keys::escapeClosesAndTabCycles
                       || (keys == Keys::escapeCloses && key.isKeyCode (juce::KeyPress::escapeKey));

    if (isOwn && handleWindowKeyPress (*this, key))
        return true;

    // A copy, since the key may be the command that closes this window.
    const auto forward = onUnhandledKey;
    return forward && forward (key);
}

void forEachToolWindow (const std::function<void (ToolWindow&)>& visit)
{
    std::vector<SafeToolWindow> windows;

    // A top-level window of another kind gives a null pointer, which the check below skips just as
    // it skips a window closed by an earlier visit.
    for (auto i = juce::TopLevelWindow::getNumTopLevelWindows(); --i >= 0;)
        windows.emplace_back (dynamic_cast<ToolWindow*> (juce::TopLevelWindow::getTopLevelWindow (i)));

    for (auto& window : windows)
        if (window != nullptr)
            visit (*window);
}

void closeAllToolWindows()
{
    forEachToolWindow (&ToolWindow::closeToolWindow);
}

namespace
{
const juce::Identifier withMainWindow ("minimisedWithMainWindow");
} // namespace

void minimiseWithMainWindow (ToolWindow& window, bool minimise)
{
    window.getProperties().set (withMainWindow, minimise);
    setKnownMinimised (window, minimise);
    window.setMinimised (minimise);
}

void followMinimisedToolWindows()
{
    static const juce::Identifier hiddenWhileMinimised ("hiddenWhileMinimised");

    const auto follow = [] (ToolWindow& window)
    {
        auto& properties = window.getProperties();

        // Hidden and shown again while the window manager minimises or restores it, a window may be taken for one that
        // has gone and come back, and be placed anew. So one that goes with the main window is left alone until it is
        // back.
        if (properties.contains (withMainWindow))
        {
            // The mark outlasts the request to restore until the window reports that it is back;
            // removed sooner, the next pass could find it still minimised and hide it.
            if (! (bool) properties[withMainWindow] && ! window.isMinimised())
                properties.remove (withMainWindow);

            return;
        }

        // Hidden without the mark means hidden for another reason, so it is not shown here.
        if (! window.isVisible() && ! properties.contains (hiddenWhileMinimised))
            return;

        const auto minimised = window.isMinimised();

        // Equal means out of step: minimised yet visible, or restored yet hidden.
        if (minimised == window.isVisible())
            window.setVisible (! minimised);

        if (minimised)
            properties.set (hiddenWhileMinimised, true);
        else
            properties.remove (hiddenWhileMinimised);
    };

    forEachToolWindow (follow);
}
} // namespace corvan
