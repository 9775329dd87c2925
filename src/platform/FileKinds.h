#pragma once

#include <juce_core/juce_core.h>

/** What a path leads to once its links are followed. JUCE counts a FIFO or a device as a file, yet opening a FIFO
    waits for a writer and a device may never end, so nothing but an ordinary file is read. Any thread; never blocks.
*/
namespace corvan
{
enum class FileKind
{
    missing,
    ordinary,
    folder,

    /** A FIFO, a socket or a device. */
    special
};

FileKind kindOf (const juce::File&);

inline bool isOrdinaryFile (const juce::File& file)
{
    return kindOf (file) == FileKind::ordinary;
}
} // namespace corvan
