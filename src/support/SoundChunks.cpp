#include "support/SoundChunks.h"

#include <optional>

namespace corvan
{
namespace
{
/** More than any format chunk that a reader understands: the extensible WAV one has 40 bytes, AIFC's common one 22
    and a name.
*/
constexpr juce::int64 mostFormatBytes = 256;

/** Room for a header and a format chunk in a file whose sizes have 32 bits. */
constexpr juce::int64 headRoom = 512;

constexpr int walkBufferBytes = 1 << 16;

/** Far more than any disk holds, and far enough from the end of the range that no sum overflows it. */
constexpr juce::int64 mostRF64Bytes = (juce::int64) 1 << 60;

bool hasName (const char* bytes, const char* name) noexcept
{
    return std::memcmp (bytes, name, 4) == 0;
}

/** What the readers are shown: the header and format chunk, made here, then a stretch of the file's sound. */
struct Layout
{
    juce::MemoryBlock head;
    juce::int64 soundStart = 0, soundLength = 0;
};

/** The chunks that a walk found, of a WAV or an AIFF file. */
struct Found
{
    std::optional<juce::MemoryBlock> format;
    juce::int64 soundStart = 0, soundLength = 0;
    bool hasSound = false;
};

enum class Order
{
    littleEndian,
    bigEndian
};

/** Walks the chunks from `position` to the end of the stream, each step at least a chunk's header forward, until
    both the format chunk and the sound chunk are found; the first of each counts. `lengthOf` may put another length
    on a chunk than it claims, and `paddedEnd` gives where the next one starts: chunks start at even places of the file.
*/
template <typename LengthOf, typename PaddedEnd>
Found walk (juce::InputStream& in, juce::int64 position, const char* formatName, const char* soundName, Order order,
            LengthOf&& lengthOf, PaddedEnd&& paddedEnd)
{
    Found found;
    const auto end = in.getTotalLength();

    while (position + 8 <= end && ! (found.format && found.hasSound))
    {
        char header[8];
        in.setPosition (position);

        if (in.read (header, 8) != 8)
            break;

        const auto claimed = order == Order::littleEndian ? juce::ByteOrder::littleEndianInt (header + 4)
                                                          : juce::ByteOrder::bigEndianInt (header + 4);
        const auto body = position + 8;
        const auto length = lengthOf (header, (juce::int64) claimed);
        const auto held = std::min (length, end - body);

        if (hasName (header, formatName) && ! found.format)
        {
            juce::MemoryBlock format;
            in.readIntoMemoryBlock (format, (ssize_t) std::min (held, mostFormatBytes));
            found.format = std::move (format);
        }
        else if (hasName (header, soundName) && ! found.hasSound)
        {
            found = { std::move (found.format), body, length, true };
        }

        // Nothing follows a chunk that reaches the end of the file.
        if (held < length)
            break;

        position = paddedEnd (body + length);
    }

    return found;
}

void writeChunk (juce::MemoryOutputStream& out, const char* name, const juce::MemoryBlock& body, Order order)
{
    out.write (name, 4);
    order == Order::littleEndian ? out.writeInt ((int) body.getSize()) : out.writeIntBigEndian ((int) body.getSize());
    out << body;

    if (body.getSize() % 2 != 0)
        out.writeByte (0);
}

std::optional<Layout> wavLayout (juce::InputStream& in, juce::int64 base, const char* header)
{
    const auto isRF64 = hasName (header, "RF64");
    auto position = base + 12;
    juce::int64 rf64SoundLength = 0;

    if (isRF64)
    {
        char sizes[8 + 16];
        in.setPosition (position);

        if (in.read (sizes, sizeof (sizes)) == (int) sizeof (sizes) && hasName (sizes, "ds64")
            && juce::ByteOrder::littleEndianInt (sizes + 4) >= 28)
        {
            const auto length = (juce::int64) juce::ByteOrder::littleEndianInt (sizes + 4);
            rf64SoundLength = (juce::int64) juce::ByteOrder::littleEndianInt64 (sizes + 16);
            position += 8 + length + (length & 1);
        }
    }

    auto found = walk (
        in, position, "fmt ", "data", Order::littleEndian,
        [&] (const char* name, juce::int64 claimed)
        {
            // An RF64 file's data chunk has its length in the size chunk, as the reader takes it.
            return isRF64 && hasName (name, "data") && rf64SoundLength > 0 ? rf64SoundLength : claimed;
        },
        [base] (juce::int64 end) { return end + ((end - base) & 1); });

    if (! found.format)
        return std::nullopt;

    // What the sound chunk claims past the end of the file reads as silence, as it would have.
    Layout layout { {}, found.soundStart, std::min (found.soundLength, mostRF64Bytes) };
    const auto formatBytes = (juce::int64) found.format->getSize() + (found.format->getSize() & 1);
    juce::MemoryOutputStream head (layout.head, false);

    if (isRF64)
    {
        const auto total = 12 + 36 + 8 + formatBytes + 8 + layout.soundLength;
        head.write ("RF64", 4);
        head.writeInt (-1);
        head.write ("WAVEds64", 8);
        head.writeInt (28);
        head.writeInt64 (total - 8);
        head.writeInt64 (layout.soundLength);
        head.writeInt64 (0);
        head.writeInt (0);
    }
    else
    {
        layout.soundLength =
            std::min (layout.soundLength, (juce::int64) std::numeric_limits<juce::uint32>::max() - headRoom);
        head.write ("RIFF", 4);
        head.writeInt ((int) (juce::uint32) (4 + 8 + formatBytes + 8 + layout.soundLength));
        head.write ("WAVE", 4);
    }

    writeChunk (head, "fmt ", *found.format, Order::littleEndian);
    head.write ("data", 4);
    head.writeInt (
        (int) (juce::uint32) std::min (layout.soundLength, (juce::int64) std::numeric_limits<juce::uint32>::max()));
    head.flush();
    return layout;
}

std::optional<Layout> aiffLayout (juce::InputStream& in, juce::int64 base, const char* header)
{
    auto found = walk (
        in, base + 12, "COMM", "SSND", Order::bigEndian, [] (const char*, juce::int64 claimed) { return claimed; },
        [base] (juce::int64 end) { return end + ((end - base) & 1); });

    if (! found.format)
        return std::nullopt;

    Layout layout { {},
                    found.soundStart,
                    std::min (found.soundLength, (juce::int64) std::numeric_limits<juce::int32>::max() - headRoom) };
    const auto formatBytes = (juce::int64) found.format->getSize() + (found.format->getSize() & 1);
    juce::MemoryOutputStream head (layout.head, false);
    head.write ("FORM", 4);
    head.writeIntBigEndian ((int) (4 + 8 + formatBytes + 8 + layout.soundLength));
    head.write (header + 8, 4);
    writeChunk (head, "COMM", *found.format, Order::bigEndian);
    head.write ("SSND", 4);
    head.writeIntBigEndian ((int) layout.soundLength);
    head.flush();
    return layout;
}

/** The head, then the stretch of sound from the source. */
class SoundOnlyStream final : public juce::InputStream
{
public:
    SoundOnlyStream (std::unique_ptr<juce::InputStream> stream, Layout shown)
        : source (std::move (stream)),
          layout (std::move (shown)),
          headBytes ((juce::int64) layout.head.getSize()),
          heldBytes (headBytes
                     + std::clamp<juce::int64> (source->getTotalLength() - layout.soundStart, 0, layout.soundLength))
    {
    }

    juce::int64 getTotalLength() override { return headBytes + layout.soundLength; }

    /** Once what the file holds of its sound is read: a reader that reads on meanwhile would get nothing for ever. */
    bool isExhausted() override { return position >= heldBytes; }
    juce::int64 getPosition() override { return position; }

    bool setPosition (juce::int64 newPosition) override
    {
        position = std::clamp<juce::int64> (newPosition, 0, getTotalLength());
        return true;
    }

    int read (void* destination, int maxBytes) override
    {
        auto* bytes = static_cast<char*> (destination);
        auto wanted = std::min ((juce::int64) std::max (0, maxBytes), getTotalLength() - position);
        int done = 0;

        if (position < headBytes)
        {
            const auto fromHead = (int) std::min (wanted, headBytes - position);
            std::memcpy (bytes, static_cast<const char*> (layout.head.getData()) + position, (size_t) fromHead);
            done += fromHead;
            position += fromHead;
            wanted -= fromHead;
        }

        if (wanted > 0)
        {
            source->setPosition (layout.soundStart + position - headBytes);
            const auto got = std::max (0, source->read (bytes + done, (int) wanted));
            done += got;
            position += got;
        }

        return done;
    }

private:
    const std::unique_ptr<juce::InputStream> source;
    const Layout layout;
    const juce::int64 headBytes, heldBytes;
    juce::int64 position = 0;
};
} // namespace

SoundStream withOnlySoundChunks (std::unique_ptr<juce::InputStream> stream)
{
    if (stream == nullptr)
        return {};

    const auto base = stream->getPosition();
    char header[12] {};
    const auto isWhole = stream->read (header, 12) == 12;
    std::optional<Layout> layout;
    auto container = SoundStream::Container::other;

    // A file of many small chunks would cost a read from the disk for each.
    juce::BufferedInputStream buffered (stream.get(), walkBufferBytes, false);

    if (isWhole && (hasName (header, "RIFF") || hasName (header, "RF64")) && hasName (header + 8, "WAVE"))
    {
        layout = wavLayout (buffered, base, header);
        container = SoundStream::Container::wav;
    }
    else if (isWhole && hasName (header, "FORM") && (hasName (header + 8, "AIFF") || hasName (header + 8, "AIFC")))
    {
        layout = aiffLayout (buffered, base, header);
        container = SoundStream::Container::aiff;
    }
    else
    {
        return { stream->setPosition (base) ? std::move (stream) : nullptr };
    }

    if (! layout)
        return {};

    return { std::make_unique<SoundOnlyStream> (std::move (stream), std::move (*layout)), container };
}
} // namespace corvan
