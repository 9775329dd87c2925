#include "reels/ReelFolderLock.h"

#include "reels/ReelFolder.h"

namespace corvan
{
ReelFolderLock::ReelFolderLock (const juce::File& reelFolder)
{
    // The reel's folder first, then its copies, as every holder of several takes them.
    for (const auto& folder : foldersOfReel (reelFolder))
        locks.push_back (std::make_unique<FolderLock> (folder));
}

ReelFolderLock::~ReelFolderLock() = default;
} // namespace corvan
