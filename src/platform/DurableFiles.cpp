#include "platform/DurableFiles.h"

#include "platform/PlainFiles.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/** Reads a file back from its start through a descriptor that can read. */
std::optional<FileSum> sumThrough (int descriptor)
{
    std::vector<char> buffer (bufferBytes);
    RunningSum sum;

    for (off_t done = 0;;)
    {
        const auto got = pread (descriptor, buffer.data(), buffer.size(), done);

        if (got == 0)
            return sum.get();

        if (got < 0 && errno != EINTR)
            return std::nullopt;

        if (got > 0)
        {
            sum.add (done, buffer.data(), (std::size_t) got);
            done += got;
        }
    }
}
} // namespace

NewFileStream::NewFileStream (const juce::File& fileToWrite)
    : file (fileToWrite),
      descriptor (open (pathOf (file), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666))
{
    begin();
}

NewFileStream::NewFileStream (const OpenFolder& folder, const juce::String& name)
    : file (folder.getPath().getChildFile (name)),
      isInOpenFolder (true),
      descriptor (folder.makeFile (name))
{
    begin();
}

void NewFileStream::begin()
{
    check (descriptor.isOpen());
    pending.reserve (bufferBytes);

    // A file system that cannot lock leaves the file to the sweeps' list of this program's own writes.
    if (descriptor.isOpen())
        flock (descriptor.get(), LOCK_EX | LOCK_NB);
}

juce::Result NewFileStream::finish()
{
    flush();
    check (fsync (descriptor.get()) == 0 || errno == EINVAL);

    if (status.failed())
        return status;

    // Only a writer that went back far into the file pays for reading it again.
    if (const auto summed = runningSum.get())
        sum = *summed;
    else if (const auto read = isInOpenFolder ? sumThrough (descriptor.get()) : sumOfPlainFile (file))
        sum = *read;
    else
        status = juce::Result::fail ("It could not be read back.");

    return status;
}

bool NewFileStream::isStillAt (const juce::File& name) const
{
    struct stat written
    {
    }, found {};

    return descriptor.isOpen() && fstat (descriptor.get(), &written) == 0 && lstat (pathOf (name), &found) == 0
           && S_ISREG (found.st_mode) && found.st_dev == written.st_dev && found.st_ino == written.st_ino;
}

bool NewFileStream::isStillIn (const OpenFolder& folder, const juce::String& name) const
{
    struct stat written
    {
    };

    const auto found = folder.lookAt (name);
    return descriptor.isOpen() && fstat (descriptor.get(), &written) == 0 && found.kind == FileKind::file
           && found.identity == OpenFolder::Identity { written.st_dev, written.st_ino };
}

bool NewFileStream::write (const void* data, std::size_t numBytes)
{
    const auto* bytes = static_cast<const char*> (data);
    runningSum.add (position, data, numBytes);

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

    return syncFolder (target.getParentDirectory());
}

juce::Result renameOver (const OpenFolder& folder, const juce::String& source, const juce::String& target)
{
    const auto renamed = folder.rename (source, folder, target);
    return renamed.wasOk() ? folder.sync() : renamed;
}

juce::Result renameOverUnsynced (const juce::File& source, const juce::File& target)
{
    return std::rename (pathOf (source), pathOf (target)) == 0 ? juce::Result::ok() : lastSystemError();
}

juce::Result syncFolder (const juce::File& folder)
{
    const Descriptor descriptor (open (pathOf (folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));

    // Some file systems cannot sync a folder, and keep its names by other means.
    if (! descriptor.isOpen() || (fsync (descriptor.get()) != 0 && errno != EINVAL))
        return lastSystemError();

    return juce::Result::ok();
}

bool isLeftOver (const juce::File& file)
{
    if (const auto kind = lookAt (file).kind; kind != FileKind::file && kind != FileKind::folder)
        return false;

    const Descriptor descriptor (open (pathOf (file), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat facts
    {
    };

    if (! descriptor.isOpen() || fstat (descriptor.get(), &facts) != 0
        || ! (S_ISREG (facts.st_mode) || S_ISDIR (facts.st_mode)))
        return false;

    // Only a lock taken proves that no writer holds it. A network file system may refuse the lock outright to a file
    // opened for reading, and another copy of the program may be writing it there: it then stays until one is taken.
    return flock (descriptor.get(), LOCK_EX | LOCK_NB) == 0;
}

bool linkFile (const juce::File& file, const juce::File& newName)
{
    return link (pathOf (file), pathOf (newName)) == 0;
}

juce::Result exchangeFoldersInSteps (const juce::File& first, const juce::File& second,
                                     const std::function<void()>& betweenSteps)
{
    const juce::File aside (first.getFullPathName() + ".old"), place (first.getFullPathName() + ".place");
    const auto name = second.getFileName();

    // Its lock keeps the sweeps away until the exchange is over.
    NewFileStream note (place);
    note.write (name.toRawUTF8(), name.getNumBytesAsUTF8());
    auto result = note.finish();

    if (result.wasOk())
        result = syncFolder (second.getParentDirectory());

    if (result.wasOk())
        result = renameOver (second, aside);

    if (result.wasOk())
    {
        if (betweenSteps != nullptr)
            betweenSteps();

        result = renameOver (first, second);

        // Taking the first one's name, the second folder's former contents are deleted with it.
        if (result.wasOk())
            std::rename (pathOf (aside), pathOf (first));
        else if (std::rename (pathOf (aside), pathOf (second)) != 0)
            // The note stays, so that the next sweep puts the folder back rather than delete it.
            return juce::Result::fail (result.getErrorMessage() + " " + second.getFileName().quoted()
                                       + " is kept aside as " + aside.getFileName().quoted()
                                       + " until it can be put back in its place.");
    }

    if (note.isStillAt (place))
        place.deleteFile();

    return result;
}

juce::Result exchangeFolders (const juce::File& first, const juce::File& second)
{
    if (renameat2 (AT_FDCWD, pathOf (first), AT_FDCWD, pathOf (second), RENAME_EXCHANGE) != 0)
        return errno == EINVAL || errno == ENOSYS ? exchangeFoldersInSteps (first, second) : lastSystemError();

    return syncFolder (second.getParentDirectory());
}
} // namespace corvan
