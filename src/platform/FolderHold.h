#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <string>
#include <sys/types.h>

namespace corvan
{
/** Keeps a folder to this run of the program against the other copies of it that share the folder, for as long as it
    lives. Unlike a FolderLock nobody waits for it: another copy that asks for the folder meanwhile is refused.

    The hold is the system's lock on a hidden file in the folder, so it ends with the process however that ends, and
    a killed program leaves nothing held. It counts only while the file's name leads to the very file that was locked:
    a file that is removed or replaced meanwhile is made and locked again at once, and a file that other folders share
    through links is replaced by one of the folder's own. Within this run holds nest, on any thread. A folder that can
    take no file at all is held in this run only; a file that is there but cannot be opened or locked is a refusal.

    Any thread. Off the message thread it may wait a moment, and never for longer, for another copy that reads the
    folder to finish; on the message thread it never waits.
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
        notPlain,

        /** The hold's file is there, but cannot be opened or locked: getError() says why. */
        unusable,

        /** Its name leads to another folder by now, or to none: the held one was moved, replaced or deleted. */
        elsewhere
    };

    /** The name of the hold's file, which copies of the folder leave out. */
    static constexpr auto fileName = ".corvan-open";

    /** Without `mayCreate`, a folder that has no hold's file is not written to: no copy has ever held it. */
    FolderHold (const juce::File& folder, Use, bool mayCreate = true);
    ~FolderHold();

    bool isHeld() const noexcept { return refusal == Refusal::none; }
    Refusal getRefusal() const noexcept { return refusal; }

    /** The system's error number of an unusable file. */
    int getError() const noexcept { return error; }

    /** Whether it still holds the folder under its name, now: a hold's file that has gone is made and locked again,
        which another copy may have done first. It never waits. The error number of an unusable file goes to `error`.
    */
    Refusal check (int* error = nullptr) const;

    /** For a folder that this run has moved: the hold goes on under its new name, if the held folder is there. */
    bool follow (const juce::File& newPlace);

    /** Whether the held folder is no more, wherever it was moved: deleted, rather than moved away or replaced. */
    bool isDeleted() const;

    /** For a folder that this run is about to delete while it holds it: its file is no longer made again as it goes. */
    void letGo();

    /** Tests set it for an error that they cannot bring about: it is asked, by name, before the system is asked to
        "open" or "lock" the hold's file, or to "open folder", and answers the error number to give instead, or 0.
    */
    static inline std::function<int (const char* call)> failureForTests;

    /** The folder, or its path while there is none. */
    struct Key
    {
        std::string path;
        dev_t device = 0;
        ino_t inode = 0;

        auto operator<=> (const Key&) const = default;
    };

    /** The held folder as itself, for whoever opens it to make sure that it is this one. */
    const Key& getKey() const noexcept { return key; }

private:
    Refusal take (bool mayCreate);

    std::string path;
    Key key;
    const Use use;
    bool isRegistered = false;
    Refusal refusal = Refusal::none;
    int error = 0;

    JUCE_DECLARE_NON_COPYABLE (FolderHold)
};
} // namespace corvan
