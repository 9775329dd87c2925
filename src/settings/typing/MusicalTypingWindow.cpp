/*
 * Turns key presses into notes through the typing keyboard and hands on those it does not use,
 * first to ToolWindow. Notes end when their keys are lifted or the window stops being the active
 * one. The focus lock is a modal state, backed by a timer that fetches the focus back and also
 * refreshes the output menu once a second.
 */
#include "settings/typing/MusicalTypingWindow.h"

#include "appearance/CommandIds.h"

namespace corvan
{
namespace
{
constexpr int tickMs = 100, ticksPerMenuRefresh = 10;
} // namespace

MusicalTypingWindow::MusicalTypingWindow (SpoolvaneDelayAudioProcessor& processor)
    : ToolWindow ({ .title = "Musical Keyboard", .keys = Keys::escapeClosesAndTabCycles, .alwaysOnTop = true }),
      view (processor.view),
      typing (view, processor.engine.rack.instruments.keyboardState),
      content (processor)
{
    onUnhandledKey = [&processor] (const juce::KeyPress& key) { return forwardKeyToMainEditor (processor, key); };
    content.onLockChanged = [this] (bool locked) { lockFocus (locked); };
    view.typingWindowOpen = true;

    limits.setSizeLimits (300, 235, 2000, 800);
    setResizable (true, true);
    // The content is a member, so the window must not delete it, and the destructor detaches it
    // while it still exists.
    setContentNonOwned (&content, false);
    placeAsLastTime (600, 235);
    startTimer (tickMs);

    // Once the window is on the screen.
    juce::MessageManager::callAsync (
        [window = SafePointer (this)]
        {
            // The window may have been closed before this message arrives.
            if (window != nullptr)
            {
                window->lockFocus (window->content.isLocked());
                window->content.grabKeyboardFocus();
            }
        });
}

MusicalTypingWindow::~MusicalTypingWindow()
{
    view.typingWindowOpen = false;

    // Passing false also finds the window when another modal component lies on top of it.
    if (isCurrentlyModal (false))
        exitModalState (0);
    clearContentComponent();
}

bool MusicalTypingWindow::keyPressed (const juce::KeyPress& key)
{
    if (typing.keyPressed (key))
    {
        content.updateLabels();
        return true;
    }

    return ToolWindow::keyPressed (key);
}

bool MusicalTypingWindow::keyStateChanged (bool)
{
    // JUCE does not say which key changed, so the held ones are checked. Returning false lets
    // others see the change too.
    typing.releaseLiftedKeys();
    return false;
}

void MusicalTypingWindow::activeWindowStatusChanged()
{
    // Key releases go to the active window, so a held note would otherwise sound on.
    if (! isActiveWindow())
        typing.releaseAll();

    ToolWindow::activeWindowStatusChanged();
}

void MusicalTypingWindow::timerCallback()
{
    if (++ticks % ticksPerMenuRefresh == 0)
        content.refreshOutputMenu();

    // Null when no component has the focus, which under the lock counts as lost. Focus on the
    // content or anything inside it is left alone.
    const auto* focused = juce::Component::getCurrentlyFocusedComponent();

    // A question that waits for an answer keeps the keys.
    if (content.isLocked() && ! content.isCurrentlyBlockedByAnotherModalComponent()
        && (focused == nullptr || ! content.isParentOf (focused)) && focused != &content)
        content.grabKeyboardFocus();
}

void MusicalTypingWindow::lockFocus (bool locked)
{
    // The window stays on top throughout: on X11 changing that recreates the window.
    if (locked)
    {
        // While the window is modal, clicks on the app's other components are blocked and cannot
        // move the focus.
        enterModalState (true);
        content.grabKeyboardFocus();
    }
    else if (isCurrentlyModal (false))
    {
        exitModalState (0);
    }
}
} // namespace corvan
