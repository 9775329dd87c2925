#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace corvan
{
/** Keeps a folder to one holder at a time. Other threads, and other copies of the program that share the folder, wait
    until it is let go; the thread that holds it may take it again.

    The lock is the system's own lock on the folder, so nothing is added to the folder; it is that of the folder's
    FolderHolds in this run, through the one descriptor that they share. A folder that does not exist yet, or one on a
    file system that cannot lock, is kept from the other threads of this program only. So is a folder that this run
    holds for reading: other copies may read it too, but none changes it meanwhile.

    Any thread. Whoever holds one never waits for the message thread, nor takes the engine's save lock. A holder that
    needs several takes a reel's folder before its sub-folders, and takes a FolderHold of the folder before either.
*/
class FolderLock
{
public:
    explicit FolderLock (const juce::File& folder);
    ~FolderLock();

private:
    const std::string path;

    JUCE_DECLARE_NON_COPYABLE (FolderLock)
};

/** Two names of one folder must meet in one holder, or a thread would wait for itself. The path as it is when it leads
    nowhere.
*/
std::string resolvedPathOf (const juce::File&);
} // namespace corvan
