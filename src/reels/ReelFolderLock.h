#pragma once

#include "platform/FolderLock.h"

#include <memory>
#include <vector>

namespace corvan
{
/** Keeps every save of a reel out while it lives, in this program and in any other, since a save holds the lock of
    the folder that it writes while it commits. What is read or copied meanwhile is all of one save.

    Any thread. Take the engine's save lock before it, if at all, never while it is held; and the engine's suspension
    only with the save lock held from before it.
*/
class ReelFolderLock
{
public:
    explicit ReelFolderLock (const juce::File& reelFolder);
    ~ReelFolderLock();

private:
    std::vector<std::unique_ptr<FolderLock>> locks;

    JUCE_DECLARE_NON_COPYABLE (ReelFolderLock)
};
} // namespace corvan
