#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** Asks the window manager to keep a window that is on the desktop above ordinary ones, or no longer to. The
    framework's `setAlwaysOnTop` would destroy the native window, and with it any plug-in's editor inside.
*/
void setFloating (juce::Component& window, bool shouldFloat);
} // namespace corvan
