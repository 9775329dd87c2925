#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** Message thread, for as long as the program has windows.

    The framework reads the display's events only when its connection has something new to read. Events that one of
    its own replies brought along are queued already, and wait there until the next event arrives, which may take
    until the mouse moves: a key pressed on a notice then seemed lost. This sees such events and has them read.
*/
class WaitingWindowEvents : private juce::Timer
{
public:
    WaitingWindowEvents();
    ~WaitingWindowEvents() override;

private:
    void timerCallback() override;

    unsigned long wakeType = 0;
};
} // namespace corvan
