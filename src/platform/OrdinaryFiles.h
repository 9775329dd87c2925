#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** Whether the path leads, through any links, to an ordinary file. JUCE counts a FIFO or a device as a file too, yet
    opening a FIFO waits for a writer and a device may never end, so nothing else is read. Any thread; never blocks.
*/
bool isOrdinaryFile (const juce::File&);
} // namespace corvan
