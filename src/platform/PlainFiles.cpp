/*
 * Reads files through one opened descriptor: openPlainFile() checks the name, opens it, checks
 * what was really opened and passes on its size. readThrough() then pulls the content in blocks
 * and measures it against that size, so a file that grows or shrinks meanwhile gives no result.
 * Whole reads and checksums are both built on that loop, while the stream keeps a position of its
 * own. The functions that only report facts open nothing; apart from isOrdinaryFile(), they ask
 * lstat() about the name itself.
 */
#include "platform/PlainFiles.h"

#include "platform/Descriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace corvan
{
namespace
{
constexpr std::size_t readBytes = 1 << 16;

/** Open only when it is a plain file, whose size is then given. A device is not even opened: that can set it going. */
Descriptor openPlainFile (const juce::File& file, juce::int64& bytes, bool isThroughLinks = false)
{
    // With links followed, the target is judged; otherwise the name itself, so a link counts as
    // `other` and is turned away here.
    if (isThroughLinks ? ! isOrdinaryFile (file) : lookAt (file).kind != FileKind::file)
        return Descriptor();

    // The name may have changed hands since the look above. O_NOFOLLOW makes the open fail on a
    // link, O_NONBLOCK keeps it from waiting for a FIFO's writer, and O_NOCTTY keeps a terminal
    // from becoming the program's own.
    Descriptor descriptor (open (file.getFullPathName().toRawUTF8(),
                                 O_RDONLY | (isThroughLinks ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat facts
    {
    };

    // fstat() asks about what was opened and not about the name, so the answer holds even if the
    // name leads elsewhere by now.
    if (! descriptor.isOpen() || fstat (descriptor.get(), &facts) != 0 || ! S_ISREG (facts.st_mode))
        return Descriptor();

    bytes = (juce::int64) facts.st_size;
    return descriptor;
}

/** Calls `use` with each part of the file in turn, until one that it answers false to, if it answers. False when it
    cannot all be read, or changes size meanwhile.
*/
template <typename Use>
bool readThrough (const Descriptor& descriptor, juce::int64 bytes, Use&& use)
{
    std::vector<char> buffer (readBytes);
    juce::int64 done = 0;

    while (true)
    {
        const auto got = ::read (descriptor.get(), buffer.data(), buffer.size());

        // A signal came before any byte did, so nothing is lost by asking again.
        if (got < 0 && errno == EINTR)
            continue;

        // Zero is the end of the file, and only a matching count makes it whole: 100000 bytes may
        // come as 65536, then 34464, then 0.
        if (got <= 0)
            return got == 0 && done == bytes;

        // Checked before the part is handed on, so `use` gets no more than `bytes` in total.
        // readWhole() relies on that, as its block has exactly that size.
        if ((done += got) > bytes)
            return false;

        // A `use` that returns nothing is called to the end. Stopping early also returns true, so
        // a caller that needs to know of it must remember its own answer.
        if constexpr (std::is_same_v<decltype (use (buffer.data(), std::size_t {})), bool>)
        {
            if (! use (buffer.data(), (std::size_t) got))
                return true;
        }
        else
        {
            use (buffer.data(), (std::size_t) got);
        }
    }
}

/** Reads at its own position, so that nothing else that has the descriptor can move it. */
class OrdinaryFileStream final : public juce::InputStream
{
public:
    OrdinaryFileStream (Descriptor opened, juce::int64 bytes) : descriptor (std::move (opened)), length (bytes) {}

    juce::int64 getTotalLength() override { return length; }
    bool isExhausted() override { return position >= length; }
    juce::int64 getPosition() override { return position; }

    bool setPosition (juce::int64 newPosition) override
    {
        // With a length of 100, a request for 150 goes to 100 and one for -5 goes to 0; both count
        // as success.
        position = std::clamp<juce::int64> (newPosition, 0, length);
        return true;
    }

    int read (void* destination, int maxBytes) override
    {
        // A negative `maxBytes` must become 0 first, since the cast would turn it into a huge
        // size.
        auto got = ::pread (descriptor.get(), destination, (std::size_t) std::max (0, maxBytes), (off_t) position);

        while (got < 0 && errno == EINTR)
            got = ::pread (descriptor.get(), destination, (std::size_t) std::max (0, maxBytes), (off_t) position);

        // A failure gives -1, which counts as no bytes here, so the position stays where it was.
        position += std::max<ssize_t> (got, 0);
        return (int) std::max<ssize_t> (got, 0);
    }

private:
    const Descriptor descriptor;
    const juce::int64 length;
    juce::int64 position = 0;
};

// The limit is checked before any memory is taken. An empty file gives an empty block, which is
// not the same as nothing.
std::optional<juce::MemoryBlock> readWhole (const Descriptor& descriptor, juce::int64 bytes, juce::int64 maxBytes)
{
    if (! descriptor.isOpen() || bytes > maxBytes)
        return std::nullopt;

    // Sized once: growing it part by part would remap it hundreds of times, and stop every other thread each time.
    juce::MemoryBlock contents ((std::size_t) bytes);
    std::size_t filled = 0;

    const auto isWhole =
        readThrough (descriptor, bytes,
                     [&] (const char* data, std::size_t numBytes)
                     {
                         std::memcpy (static_cast<char*> (contents.getData()) + filled, data, numBytes);
                         filled += numBytes;
                     });
    return isWhole ? std::optional (std::move (contents)) : std::nullopt;
}
} // namespace

bool isOrdinaryFile (const juce::File& file)
{
    struct stat status;
    return file != juce::File() && stat (file.getFullPathName().toRawUTF8(), &status) == 0 && S_ISREG (status.st_mode);
}

FileFacts lookAt (const juce::File& file)
{
    struct stat facts
    {
    };

    // ENOTDIR means that a step on the way is no folder, so the name cannot exist. Other failures,
    // such as a folder that may not be searched, do not prove that it is missing.
    if (lstat (file.getFullPathName().toRawUTF8(), &facts) != 0)
        return { errno == ENOENT || errno == ENOTDIR ? FileKind::missing : FileKind::other };

    constexpr juce::int64 nsPerSecond = 1'000'000'000;
    // Widened before multiplying, so that the product is made in 64 bits: 3 s and 5 ns give
    // 3000000005.
    const auto modifiedNs = (juce::int64) facts.st_mtim.tv_sec * nsPerSecond + facts.st_mtim.tv_nsec;

    if (S_ISREG (facts.st_mode))
        return { FileKind::file, (juce::int64) facts.st_size, modifiedNs };

    return { S_ISDIR (facts.st_mode) ? FileKind::folder : FileKind::other, 0, modifiedNs };
}

bool isOwnedByThisAccount (const juce::File& file)
{
    struct stat facts
    {
    };

    return file != juce::File() && lstat (file.getFullPathName().toRawUTF8(), &facts) == 0 && facts.st_uid == geteuid();
}

std::optional<juce::MemoryBlock> readPlainFile (const juce::File& file, juce::int64 maxBytes)
{
    juce::int64 bytes = 0;
    const auto descriptor = openPlainFile (file, bytes);
    return readWhole (descriptor, bytes, maxBytes);
}

std::unique_ptr<juce::InputStream> openOrdinaryFile (const juce::File& file, Links links)
{
    juce::int64 bytes = 0;
    auto descriptor = openPlainFile (file, bytes, links == Links::follow);
    return descriptor.isOpen() ? std::make_unique<OrdinaryFileStream> (std::move (descriptor), bytes) : nullptr;
}

std::optional<juce::MemoryBlock> readOrdinaryFile (const juce::File& file, juce::int64 maxBytes, Links links)
{
    juce::int64 bytes = 0;
    const auto descriptor = openPlainFile (file, bytes, links == Links::follow);
    return readWhole (descriptor, bytes, maxBytes);
}

std::optional<FileSum> sumOfPlainFile (const juce::File& file)
{
    return sumOfPlainFile (file, [] (juce::int64) { return true; });
}

std::optional<FileSum> sumOfPlainFile (const juce::File& file, const std::function<bool (juce::int64)>& onRead)
{
    juce::int64 bytes = 0;
    const auto descriptor = openPlainFile (file, bytes);

    if (! descriptor.isOpen())
        return std::nullopt;

    // Called with no data, crc32() gives the value that a sum starts from, which is also the sum
    // of an empty file.
    auto crc = (juce::uint32) crc32 (0, nullptr, 0);
    auto isWanted = true;
    const auto isWhole = readThrough (descriptor, bytes,
                                      [&] (const char* data, std::size_t numBytes)
                                      {
                                          crc = (juce::uint32) crc32 (crc, (const Bytef*) data, (uInt) numBytes);
                                          // The answer is both returned, to stop the reading, and
                                          // kept, because readThrough() reports a stopped read as
                                          // true. Without `isWanted`, the sum of a part would pass
                                          // for that of the whole file.
                                          return isWanted = onRead ((juce::int64) numBytes);
                                      });
    return isWhole && isWanted ? std::optional (FileSum { bytes, crc }) : std::nullopt;
}

std::optional<FileIdentity> identityOf (const juce::File& file)
{
    struct stat facts
    {
    };

    if (lstat (file.getFullPathName().toRawUTF8(), &facts) != 0 || ! S_ISREG (facts.st_mode))
        return std::nullopt;

    return FileIdentity { (juce::uint64) facts.st_dev, (juce::uint64) facts.st_ino, (juce::int64) facts.st_size,
                          (juce::int64) facts.st_mtim.tv_sec * 1000000000 + facts.st_mtim.tv_nsec };
}
} // namespace corvan
