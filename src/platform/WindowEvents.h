#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** Message thread, for as long as the program has windows; a few times a second.

    The framework reads the display's events only when its connection has something new to read. Events that one of
    its own replies brought along are queued already, and wait there until the next event arrives, which may take
    until the mouse moves: a key pressed on a notice then seemed lost. This sees such events and has them read.
*/
void readQueuedWindowEvents();
} // namespace corvan
