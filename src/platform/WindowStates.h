#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Requests to the window manager about a window that is on the desktop. Message thread. */
namespace corvan
{
/** Above ordinary windows, or among them. The framework's `setAlwaysOnTop` would destroy the native window, and with
    it any plug-in's editor inside.
*/
void setFloating (juce::Component& window, bool shouldFloat);

/** The framework loses track of whether a window is maximised, so its `isFullScreen` cannot decide this. */
void toggleMaximised (juce::Component& window);
} // namespace corvan
