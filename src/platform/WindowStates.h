#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Requests to the window manager about a window that is on the desktop. Message thread. */
namespace corvan
{
/** Above ordinary windows, or among them. The framework's `setAlwaysOnTop` would destroy the native window, and with
    it any plug-in's editor inside.
*/
void setFloating (juce::Component& window, bool shouldFloat);

/** Makes the window a dialog of its owner: the window manager keeps it in front of the owner, however either of them
    is raised or floated, and lets it take the keys from the owner.
*/
void setDialogOf (juce::Component& window, const juce::Component& owner);

/** Above the other windows of its layer, leaving the focus where it is. Sent after whatever the framework has asked
    for so far.
*/
void raiseWithoutFocus (juce::Component& window);

/** The framework loses track of whether a window is maximised, so its `isFullScreen` cannot decide this. */
void toggleMaximised (juce::Component& window);
} // namespace corvan
