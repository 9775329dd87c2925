#pragma once

#include "platform/Descriptor.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <sys/types.h>

namespace corvan
{
/** A folder opened once, by a path whose last step is no link. Whatever is made, written, renamed or removed relative
    to it stays in that very folder, even when another folder, or a link to one, takes its name meanwhile.

    Any thread; one at a time for each object.
*/
class OpenFolder
{
public:
    OpenFolder() = default;

    /** A link in the folder's place, or anything but a folder, is refused: getError() says why. */
    explicit OpenFolder (const juce::File& folder);

    /** A folder inside this one, by a name without a slash, with the same refusals. */
    [[nodiscard]] OpenFolder child (const juce::String& name) const;

    bool isOpen() const noexcept { return descriptor.isOpen(); }

    /** The system's error number of a refusal, or 0. */
    int getError() const noexcept { return error; }

    /** The path by which it was opened: for telling the user, never for reaching it again. */
    const juce::File& getPath() const noexcept { return path; }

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

private:
    OpenFolder (Descriptor, juce::File, int error);

    Descriptor descriptor;
    juce::File path;
    int error = 0;
};
} // namespace corvan
