#pragma once

#include "platform/Descriptor.h"
#include "platform/PlainFiles.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <sys/types.h>

namespace corvan
{
/** A folder opened once, by a path whose last step is no link. Whatever is made, written, renamed or removed relative
    to it stays in that very folder, even when another folder, or a link to one, takes its name meanwhile.

    Names given to it are names of its own entries: one that is empty, ".", ".." or holds a slash is refused.

    Any thread; one at a time for each object.
*/
class OpenFolder
{
public:
    OpenFolder() = default;

    /** A link in the folder's place, or anything but a folder, is refused: getError() says why. `Links::follow` is for
        a folder that the user chose, which may be a link that the user made.
    */
    explicit OpenFolder (const juce::File& folder, Links = Links::refuse);

    /** A folder inside this one, with the same refusals. */
    [[nodiscard]] OpenFolder child (const juce::String& name) const;

    bool isOpen() const noexcept { return descriptor.isOpen(); }

    /** The system's error number of a refusal, or 0. */
    int getError() const noexcept { return error; }

    /** The path by which it was opened: for telling the user, never for reaching it again. */
    const juce::File& getPath() const noexcept { return path; }

    /** Where the folder is now, after any rename; nothing once it has been deleted, or when the system cannot tell. */
    std::optional<juce::File> whereNow() const;

    /** A path that leads into this very folder wherever it is now, for code that takes only paths. It lasts as long as
        this object and is void once the folder is deleted; nothing when the system offers no such paths.
    */
    std::optional<juce::File> wayIn() const;

    /** For the calls that take a folder's descriptor (openat, renameat, flock). */
    int get() const noexcept { return descriptor.get(); }

    struct Identity
    {
        dev_t device = 0;
        ino_t inode = 0;

        auto operator<=> (const Identity&) const = default;
    };

    /** Of the folder itself, wherever it is now; nothing when it is not open. */
    std::optional<Identity> identity() const;

    /** Whether its path still leads, with no link at its last step, to this very folder. */
    bool isStillAt (const juce::File&) const;

    struct Entry
    {
        FileKind kind = FileKind::missing;
        Identity identity;
    };

    /** An entry as it stands, a link never followed. */
    Entry lookAt (const juce::String& name) const;

    /** Makes a file that is not there yet, for writing, and for reading back what was written. A link of that name is
        not followed: it is there already. Sets errno and returns a closed descriptor on failure.
    */
    Descriptor makeFile (const juce::String& name) const;

    /** Makes a folder inside; one that is there already, or a link, is a failure in words. */
    [[nodiscard]] juce::Result makeFolder (const juce::String& name) const;

    /** In one step, in place of any file or empty folder of that name in `destination`, which may be this folder. It
        does not wait for the disk: sync() the destination for that.
    */
    [[nodiscard]] juce::Result rename (const juce::String& name, const OpenFolder& destination,
                                       const juce::String& newName) const;

    /** Removes a file or a link, never what a link leads to. */
    bool remove (const juce::String& name) const;

    /** Waits until the disk knows of every name that has come or gone here. */
    [[nodiscard]] juce::Result sync() const;

private:
    OpenFolder (Descriptor, juce::File, int error);

    Descriptor descriptor;
    juce::File path;
    int error = 0;
};

/** True for a name that stays within its folder. */
bool isEntryName (const juce::String&);
} // namespace corvan
