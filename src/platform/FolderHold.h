#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <optional>
#include <string>
#include <sys/types.h>

namespace corvan
{
/** Keeps a folder to this run of the program against the other copies of it that share the folder, for as long as it
    lives. Unlike a FolderLock nobody waits for it: another copy that asks for the folder meanwhile is refused.

    The hold is the system's lock on the folder itself, through a descriptor that is opened once: it goes with the
    folder when it is moved, a folder put in its place is not held, nothing is added to the folder, and it ends with
    the process however that ends. Within this run holds of one folder nest, on any thread, and share that descriptor
    with its FolderLocks.
    A folder that is not there has nothing to hold; one that is there but cannot be opened or locked is a refusal.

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

        /** The folder is there, but cannot be opened or locked: getError() says why. */
        unusable,

        /** Its name leads to another folder by now, or to none: the held one was moved, replaced or deleted. */
        elsewhere
    };

    /** The hidden file by which earlier releases held a folder: copies and backups of the folder leave it out. */
    static constexpr auto formerFileName = ".corvan-open";

    FolderHold (const juce::File& folder, Use);
    ~FolderHold();

    bool isHeld() const noexcept { return refusal == Refusal::none; }
    Refusal getRefusal() const noexcept { return refusal; }

    /** The system's error number of an unusable folder. */
    int getError() const noexcept { return error; }

    /** Whether it still holds the folder under its name, now. It never waits. */
    Refusal check() const;

    /** For a folder that this run has moved: the hold goes on under its new name, if the held folder is there. */
    bool follow (const juce::File& newPlace);

    /** Tests set it for an error that they cannot bring about: it is asked, by name, before the system is asked to
        "open" or "lock" the folder, and answers the error number to give instead, or 0.
    */
    static inline std::atomic<int (*) (const char* call)> failureForTests { nullptr };

    struct Key
    {
        dev_t device = 0;
        ino_t inode = 0;

        auto operator<=> (const Key&) const = default;
    };

    /** The held folder as itself, for whoever opens it to make sure that it is this one; nothing for a folder that
        was not there.
    */
    const std::optional<Key>& getKey() const noexcept { return key; }

private:
    Refusal take();

    friend class FolderLock;

    /** For a FolderLock, which keeps the folder to one thread of this run already: waits for other programs to let it
        go, unless this run holds it. Nothing where the folder cannot be opened.
    */
    static std::optional<Key> lockAlone (const std::string& path);
    static void letGoAlone (const Key&);

    std::string path;
    const Use use;
    Refusal refusal = Refusal::none;
    int error = 0;

    /** None for a folder that was not there. */
    std::optional<Key> key;
    int descriptor = -1;

    JUCE_DECLARE_NON_COPYABLE (FolderHold)
};
} // namespace corvan
