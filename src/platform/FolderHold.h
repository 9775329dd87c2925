#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <sys/types.h>

namespace corvan
{
/** Keeps a folder to this run of the program against the other copies of it that share the folder, for as long as it
    lives. Unlike a FolderLock nobody waits for it: another copy that asks for the folder meanwhile is refused.

    The hold is the system's lock on a hidden file in the folder, so it ends with the process however that ends, and
    a killed program leaves nothing held. Within this run holds nest, on any thread. A folder in which the file cannot
    be made, or on a file system that cannot lock, is held in this run only.

    Any thread. It may wait a moment, and never for longer, for another copy that reads the folder to finish.
*/
class FolderHold
{
public:
    enum class Use
    {
        /** Reading or copying it, which other copies may do at the same time. */
        shared,

        /** Having it open or changing it, which keeps every other copy out. */
        sole
    };

    enum class Refusal
    {
        none,

        /** Another copy has it for itself. */
        heldAlone,

        /** Other copies read or copy it, for longer than a sole hold waits. */
        inUse,

        /** The hold's file is a link, or something else than a plain file. */
        notPlain
    };

    /** The name of the hold's file, which copies of the folder leave out. */
    static constexpr auto fileName = ".corvan-open";

    /** Without `mayCreate`, a folder that has no hold's file is not written to: no copy has ever held it. */
    FolderHold (const juce::File& folder, Use, bool mayCreate = true);
    ~FolderHold();

    bool isHeld() const noexcept { return refusal == Refusal::none; }
    Refusal getRefusal() const noexcept { return refusal; }

    /** The hold's file, or the folder's path where there is none. */
    struct Key
    {
        std::string path;
        dev_t device = 0;
        ino_t inode = 0;

        auto operator<=> (const Key&) const = default;
    };

private:
    Refusal take (bool mayCreate);

    const std::string path;
    Key key;
    const Use use;
    bool isRegistered = false;
    Refusal refusal = Refusal::none;

    JUCE_DECLARE_NON_COPYABLE (FolderHold)
};
} // namespace corvan
