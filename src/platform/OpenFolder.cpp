#include "platform/OpenFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace corvan
{
namespace
{
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::optional<OpenFolder::Identity> identityOf (const struct stat& facts)
{
    return OpenFolder::Identity { facts.st_dev, facts.st_ino };
}
} // namespace

OpenFolder::OpenFolder (Descriptor opened, juce::File where, int errorNumber)
    : descriptor (std::move (opened)),
      path (std::move (where)),
      error (errorNumber)
{
}

OpenFolder::OpenFolder (const juce::File& folder) : path (folder)
{
    descriptor = Descriptor (open (folder.getFullPathName().toRawUTF8(), folderFlags));

    // With O_NOFOLLOW a link at the last step fails as ELOOP, or as ENOTDIR where O_DIRECTORY is looked at first.
    error = descriptor.isOpen() ? 0 : errno;
}

OpenFolder OpenFolder::child (const juce::String& name) const
{
    const auto where = path.getChildFile (name);

    if (! isOpen() || name.isEmpty() || name.containsChar ('/') || name == "." || name == "..")
        return { Descriptor(), where, isOpen() ? EINVAL : error };

    Descriptor opened (openat (descriptor.get(), name.toRawUTF8(), folderFlags));
    const auto failure = opened.isOpen() ? 0 : errno;
    return { std::move (opened), where, failure };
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

    if (lstat (folder.getFullPathName().toRawUTF8(), &facts) != 0 || ! S_ISDIR (facts.st_mode))
        return false;

    const auto own = identity();
    return own && *own == *identityOf (facts);
}
} // namespace corvan
