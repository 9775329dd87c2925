#include "platform/DurableFiles.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace corvan
{
namespace
{
constexpr std::size_t bufferBytes = 1 << 16;

juce::Result lastSystemError()
{
    return juce::Result::fail (std::generic_category().message (errno) + ".");
}

const char* pathOf (const juce::File& file)
{
    return file.getFullPathName().toRawUTF8();
}

juce::Result exchangeInSteps (const juce::File& first, const juce::File& second)
{
    const juce::File aside (first.getFullPathName() + ".old");

    if (const auto result = renameOver (second, aside); result.failed())
        return result;

    const auto result = renameOver (first, second);
    std::rename (pathOf (aside), pathOf (result.wasOk() ? first : second));
    return result;
}
} // namespace

NewFileStream::NewFileStream (const juce::File& file)
    : descriptor (open (pathOf (file), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666))
{
    check (descriptor.isOpen());
    pending.reserve (bufferBytes);
}

juce::Result NewFileStream::finish()
{
    flush();
    check (fsync (descriptor.get()) == 0 || errno == EINVAL);
    check (descriptor.close());
    return status;
}

bool NewFileStream::write (const void* data, std::size_t numBytes)
{
    const auto* bytes = static_cast<const char*> (data);

    if (pending.size() + numBytes > bufferBytes)
        flush();

    if (numBytes > bufferBytes)
        writeThrough (bytes, numBytes);
    else
        pending.insert (pending.end(), bytes, bytes + numBytes);

    position += (juce::int64) numBytes;
    return status.wasOk();
}

void NewFileStream::flush()
{
    writeThrough (pending.data(), pending.size());
    pending.clear();
}

bool NewFileStream::setPosition (juce::int64 newPosition)
{
    flush();
    check (lseek (descriptor.get(), newPosition, SEEK_SET) >= 0);
    position = newPosition;
    return status.wasOk();
}

void NewFileStream::writeThrough (const char* data, std::size_t numBytes)
{
    for (std::size_t done = 0; done < numBytes && status.wasOk();)
    {
        const auto written = ::write (descriptor.get(), data + done, numBytes - done);

        if (written >= 0)
            done += (std::size_t) written;
        else
            check (errno == EINTR);
    }
}

void NewFileStream::check (bool succeeded)
{
    if (! succeeded && status.wasOk())
        status = lastSystemError();
}

juce::Result renameOver (const juce::File& source, const juce::File& target)
{
    if (const auto renamed = renameOverUnsynced (source, target); renamed.failed())
        return renamed;

    syncFolder (target.getParentDirectory());
    return juce::Result::ok();
}

juce::Result renameOverUnsynced (const juce::File& source, const juce::File& target)
{
    return std::rename (pathOf (source), pathOf (target)) == 0 ? juce::Result::ok() : lastSystemError();
}

/** Some file systems cannot do this, and the renames have happened either way. */
void syncFolder (const juce::File& folder)
{
    const Descriptor descriptor (open (pathOf (folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));

    if (descriptor.isOpen())
        fsync (descriptor.get());
}

bool linkFile (const juce::File& file, const juce::File& newName)
{
    return link (pathOf (file), pathOf (newName)) == 0;
}

juce::Result exchangeFolders (const juce::File& first, const juce::File& second)
{
    if (renameat2 (AT_FDCWD, pathOf (first), AT_FDCWD, pathOf (second), RENAME_EXCHANGE) != 0)
        return errno == EINVAL || errno == ENOSYS ? exchangeInSteps (first, second) : lastSystemError();

    syncFolder (second.getParentDirectory());
    return juce::Result::ok();
}
} // namespace corvan
