/*
 * Recognises a picture by its opening bytes and reads just far enough to find its size.
 * readImageHeader() sets the stream right behind the signature and calls the matching reader,
 * which reports failure as a zero size; that becomes an empty result.
 */
#include "appearance/skins/ImageHeader.h"

namespace corvan
{
namespace
{
using namespace std::string_view_literals;

int readByte (juce::InputStream& in)
{
    // The cast keeps 0xff at 255 instead of -1, which the marker comparisons need. An exhausted
    // stream yields 0, which ends the loops here.
    return (juce::uint8) in.readByte();
}

int readWord (juce::InputStream& in)
{
    return (juce::uint16) in.readShort();
}

int readBigEndianWord (juce::InputStream& in)
{
    return (juce::uint16) in.readShortBigEndian();
}

ImageHeader readPng (juce::InputStream& in)
{
    const auto width = in.readIntBigEndian();
    return { width, in.readIntBigEndian(), true };
}

ImageHeader readJpeg (juce::InputStream& in)
{
    constexpr int markerPrefix = 0xff;

    while (readByte (in) == markerPrefix)
    {
        auto marker = readByte (in);

        while (marker == markerPrefix)
            marker = readByte (in);

        // 0xc4 and 0xcc lie within the frame range but hold tables, so they must be ruled out
        // before isFrame is decided.
        const auto isTable = marker == 0xc4 || marker == 0xcc || marker >= 0xdb;
        const auto isFrame = marker >= 0xc0 && marker <= 0xcf && ! isTable;
        const auto length = readBigEndianWord (in);

        if (isFrame)
        {
            // One byte of sample precision precedes the size, and the height comes before the
            // width.
            in.skipNextBytes (1);
            const auto height = readBigEndianWord (in);
            return { readBigEndianWord (in), height };
        }

        // Any other marker has no length, and the decoder would read on from a different place than we do.
        if (! isTable || length < 2)
            break;

        // The length counts its own two bytes, which have been read already.
        in.skipNextBytes (length - 2);
    }

    return {};
}

/** The decoder goes by the size of the first frame, not by that of the canvas. */
ImageHeader readGif (juce::InputStream& in)
{
    in.setPosition (10);
    const auto flags = readByte (in);
    // The low three bits give the palette size: with 7 it has 2 << 7 = 256 colours of 3 bytes, so
    // 768 bytes are skipped, plus the two bytes before it.
    const auto paletteBytes = (flags & 0x80) != 0 ? 3 * (2 << (flags & 7)) : 0;
    in.skipNextBytes (2 + paletteBytes);

    auto block = readByte (in);

    for (; block == '!'; block = readByte (in))
    {
        in.skipNextBytes (1);
        auto length = readByte (in);

        if (length == 0)
            return {};

        for (; length > 0; length = readByte (in))
            in.skipNextBytes (length);
    }

    if (block != ',')
        return {};

    in.skipNextBytes (4);
    const auto width = readWord (in);
    return { width, readWord (in) };
}
} // namespace

std::optional<ImageHeader> readImageHeader (const juce::MemoryBlock& file)
{
    // The sv literals keep the zero bytes inside the PNG signature, where a plain C string would
    // end early. It runs through "IHDR", so the width follows at once.
    constexpr std::array formats { std::pair { "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv, &readPng },
                                   std::pair { "\xff\xd8"sv, &readJpeg }, std::pair { "GIF8"sv, &readGif } };

    for (const auto& [signature, readSize] : formats)
    {
        if (! std::string_view (file.begin(), file.getSize()).starts_with (signature))
            continue;

        juce::MemoryInputStream in (file, false);
        in.setPosition ((juce::int64) signature.size());

        if (const auto header = readSize (in); header.width > 0 && header.height > 0)
            return header;
    }

    return {};
}
} // namespace corvan
