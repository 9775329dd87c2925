#pragma once

#include "platform/FolderHold.h"
#include "platform/OpenFolder.h"

namespace corvan
{
/** Keeps a reel to this copy of the program while it lives: no other copy sharing the library opens, saves, completes,
    sweeps, renames, copies or deletes it meanwhile. An open reel is held alone for as long as it is open; what only
    reads or copies a reel shares it with the other copies that do the same, and writes nothing into it.

    Take it before any FolderLock or ReelFolderLock of the reel, and before the engine's save lock. Any thread.
*/
class ReelHold
{
public:
    ReelHold (const juce::File& reelFolder, FolderHold::Use);

    /** Ok while it holds, or else why not, in a sentence for the user. */
    const juce::Result& getStatus() const noexcept { return status; }

    /** The same, as it stands now: whether the reel's folder is still the one that was held, and still held. It
        never waits.
    */
    juce::Result check() const;

    /** The held folder's device and node, for a save that opens the folder to make sure that it is this one; nothing
        for a folder that was not there.
    */
    std::optional<OpenFolder::Identity> identity() const;

    /** For a reel that this run has moved to its place. */
    bool follow (const juce::File& newPlace) { return hold.follow (newPlace); }

private:
    FolderHold hold;
    const juce::String name;
    const juce::Result status;

    JUCE_DECLARE_NON_COPYABLE (ReelHold)
};
} // namespace corvan
