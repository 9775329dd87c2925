/*
 * Works on a folder through an open descriptor, so that its entries are reached in that same
 * folder even if it is moved or its path comes to lead elsewhere. Calls on entries take a single
 * name, checked by isEntryName, and resolve it against the descriptor. The stored path only names
 * the folder and its children; whether it still holds is found by comparing device and inode
 * numbers. A folder that failed to open keeps its error number, which child and makeFile pass on.
 */
#include "platform/OpenFolder.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace corvan
{
namespace
{
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// The process's umask takes bits away from these: 0666 under a umask of 022 gives 0644.
constexpr mode_t newFileMode = 0666, newFolderMode = 0777;

/** Where the system shows each open descriptor as a link to what it opened. */
constexpr auto ownDescriptors = "/proc/self/fd/";

std::optional<OpenFolder::Identity> identityOf (const struct stat& facts)
{
    return OpenFolder::Identity { facts.st_dev, facts.st_ino };
}

// Must come straight after the failed call, before another one changes errno.
juce::Result lastSystemError()
{
    return juce::Result::fail (std::generic_category().message (errno) + ".");
}

FileKind kindOf (mode_t mode)
{
    if (S_ISREG (mode))
        return FileKind::file;

    return S_ISDIR (mode) ? FileKind::folder : FileKind::other;
}
} // namespace

// A name has to stay one step inside the folder: "a/b" would pass through another folder, and ".."
// would lead out.
bool isEntryName (const juce::String& name)
{
    return name.isNotEmpty() && ! name.containsChar ('/') && name != "." && name != "..";
}

OpenFolder::OpenFolder (Descriptor opened, juce::File where, int errorNumber)
    : descriptor (std::move (opened)),
      path (std::move (where)),
      error (errorNumber)
{
}

OpenFolder::OpenFolder (const juce::File& folder, Links links) : path (folder)
{
    const auto flags = folderFlags | (links == Links::refuse ? O_NOFOLLOW : 0);
    descriptor = Descriptor (open (folder.getFullPathName().toRawUTF8(), flags));

    // With O_NOFOLLOW a link at the last step fails as ELOOP, or as ENOTDIR where O_DIRECTORY is looked at first.
    error = descriptor.isOpen() ? 0 : errno;
}

OpenFolder OpenFolder::child (const juce::String& name) const
{
    const auto where = path.getChildFile (name);

    // The folder's own failure comes before a bad name: ".." gives EINVAL only if the folder is
    // open.
    if (! isOpen() || ! isEntryName (name))
        return { Descriptor(), where, isOpen() ? EINVAL : error };

    // A link in the child's place is refused, not followed.
    Descriptor opened (openat (descriptor.get(), name.toRawUTF8(), folderFlags | O_NOFOLLOW));
    const auto failure = opened.isOpen() ? 0 : errno;
    return { std::move (opened), where, failure };
}

std::optional<juce::File> OpenFolder::whereNow() const
{
    if (! isOpen())
        return std::nullopt;

    char target[PATH_MAX + 1] {};
    const auto own = juce::String (ownDescriptors) + juce::String (descriptor.get());
    // readlink writes no terminating null, so the text is taken by its length.
    const auto length = readlink (own.toRawUTF8(), target, PATH_MAX);

    if (length <= 0 || target[0] != '/')
        return std::nullopt;

    const juce::File found (juce::String::fromUTF8 (target, (int) length));

    // The system tells a deleted folder by a word after its last path, which another folder may have taken since.
    return isStillAt (found) ? std::optional (found) : std::nullopt;
}

// A path through the descriptor itself, for calls that need a path. It leads to this folder only
// within this process and while the descriptor stays open.
std::optional<juce::File> OpenFolder::wayIn() const
{
    const juce::File way (juce::String (ownDescriptors) + juce::String (descriptor.get()));
    struct stat facts
    {
    };

    // Without a usable /proc the path leads nowhere or to something else, which the comparison of
    // identities catches.
    if (! isOpen() || stat (way.getFullPathName().toRawUTF8(), &facts) != 0 || identityOf (facts) != identity())
        return std::nullopt;

    return way;
}

std::optional<OpenFolder::Identity> OpenFolder::identity() const
{
    struct stat facts
    {
    };

    if (! isOpen() || fstat (descriptor.get(), &facts) != 0)
        return std::nullopt;

    return identityOf (facts);
}

bool OpenFolder::isStillAt (const juce::File& folder) const
{
    struct stat facts
    {
    };

    // lstat does not follow a link at the last step, so a link to this folder does not count as
    // the folder.
    if (lstat (folder.getFullPathName().toRawUTF8(), &facts) != 0 || ! S_ISDIR (facts.st_mode))
        return false;

    const auto own = identity();
    return own && *own == *identityOf (facts);
}

OpenFolder::Entry OpenFolder::lookAt (const juce::String& name) const
{
    struct stat facts
    {
    };

    // Describes a link itself, not its target, so a link comes out as FileKind::other.
    if (! isOpen() || ! isEntryName (name)
        || fstatat (descriptor.get(), name.toRawUTF8(), &facts, AT_SYMLINK_NOFOLLOW) != 0)
        return {};

    return { kindOf (facts.st_mode), *identityOf (facts) };
}

Descriptor OpenFolder::makeFile (const juce::String& name) const
{
    if (! isOpen() || ! isEntryName (name))
    {
        // Callers can read the reason from errno here just as after a failed openat.
        errno = isOpen() ? EINVAL : error;
        return Descriptor();
    }

    // O_EXCL makes this fail if the name is taken, even by a link that leads nowhere, so an
    // existing file is never opened or emptied.
    return Descriptor (
        openat (descriptor.get(), name.toRawUTF8(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, newFileMode));
}

juce::Result OpenFolder::makeFolder (const juce::String& name) const
{
    if (! isOpen() || ! isEntryName (name))
        return juce::Result::fail (name.quoted() + " is no name for a folder.");

    return mkdirat (descriptor.get(), name.toRawUTF8(), newFolderMode) == 0 ? juce::Result::ok() : lastSystemError();
}

juce::Result OpenFolder::rename (const juce::String& name, const OpenFolder& destination,
                                 const juce::String& newName) const
{
    if (! isOpen() || ! destination.isOpen() || ! isEntryName (name) || ! isEntryName (newName))
        return juce::Result::fail ("The folder is not open, or the name leads out of it.");

    // A file already at newName is replaced in one step. Between two file systems the call fails,
    // as nothing is copied.
    return renameat (descriptor.get(), name.toRawUTF8(), destination.get(), newName.toRawUTF8()) == 0
               ? juce::Result::ok()
               : lastSystemError();
}

bool OpenFolder::remove (const juce::String& name) const
{
    // With no flags unlinkat removes files and links, but refuses a folder.
    return isOpen() && isEntryName (name) && unlinkat (descriptor.get(), name.toRawUTF8(), 0) == 0;
}

// Commits the folder's entries, such as a new or renamed file's name, to disk; the contents of
// files need a sync of their own.
juce::Result OpenFolder::sync() const
{
    if (! isOpen())
        return juce::Result::fail ("The folder is not open.");

    // Some file systems cannot sync a folder, and keep its names by other means.
    return fsync (descriptor.get()) == 0 || errno == EINVAL ? juce::Result::ok() : lastSystemError();
}
} // namespace corvan
