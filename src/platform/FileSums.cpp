#include "platform/FileSums.h"

#include <zlib.h>

namespace corvan
{
namespace
{
/** Far more than any header that a writer comes back to: that of a WAV file is 44 bytes. */
constexpr juce::int64 headBytes = 1 << 16;

juce::uint32 crcOf (juce::uint32 crc, const void* data, std::size_t numBytes)
{
    // zlib takes at most 4 GiB at a time.
    for (const auto* bytes = static_cast<const Bytef*> (data); numBytes > 0;)
    {
        const auto part = (uInt) std::min<std::size_t> (numBytes, 1u << 30);
        crc = (juce::uint32) crc32 (crc, bytes, part);
        bytes += part;
        numBytes -= part;
    }

    return crc;
}
} // namespace

FileSum sumOfBytes (const void* data, std::size_t numBytes)
{
    return { (juce::int64) numBytes, crcOf (crcOf (0, nullptr, 0), data, numBytes) };
}

RunningSum::RunningSum() : restCrc (crcOf (0, nullptr, 0)), restEnd (headBytes) {}

void RunningSum::add (juce::int64 position, const void* data, std::size_t numBytes)
{
    const auto* bytes = static_cast<const char*> (data);

    // Nor does the file grow.
    if (numBytes == 0)
        return;

    if (position < headBytes)
    {
        const auto inHead = (std::size_t) std::min<juce::int64> ((juce::int64) numBytes, headBytes - position);

        // A gap that a writer skips reads as zeros, as it does in the file.
        if ((juce::int64) head.size() < position + (juce::int64) inHead)
            head.resize ((std::size_t) position + inHead);

        std::copy (bytes, bytes + inHead, head.begin() + (std::ptrdiff_t) position);
        position += (juce::int64) inHead;
        bytes += inHead;
        numBytes -= inHead;
    }

    if (numBytes == 0)
        return;

    if (position != restEnd)
    {
        isLost = true;
        return;
    }

    restCrc = crcOf (restCrc, bytes, numBytes);
    restEnd += (juce::int64) numBytes;
}

std::optional<FileSum> RunningSum::get() const
{
    if (isLost)
        return std::nullopt;

    const auto restBytes = restEnd - headBytes;
    auto wholeHead = head;

    if (restBytes > 0)
        wholeHead.resize ((std::size_t) headBytes);

    const auto headCrc = crcOf (crcOf (0, nullptr, 0), wholeHead.data(), wholeHead.size());
    const auto crc = restBytes > 0 ? (juce::uint32) crc32_combine (headCrc, restCrc, (z_off_t) restBytes) : headCrc;
    return FileSum { (juce::int64) wholeHead.size() + restBytes, crc };
}
} // namespace corvan
