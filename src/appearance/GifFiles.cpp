/*
 * Decodes the first picture of a GIF held in memory. `decodeGif` walks the blocks in file order
 * with one `Cursor`, so each read must happen exactly where its bytes lie, even if the result is
 * checked later. On the way it remembers the palette and the transparent index; at the first
 * picture it expands the codes, puts the rows in order and returns. A broken block structure gives
 * an invalid image, while broken codes only leave the remaining pixels clear.
 */
#include "appearance/GifFiles.h"

#include <optional>
#include <span>

namespace corvan
{
namespace
{
constexpr int headerBytes = 13, descriptorBytes = 9, mostCodes = 4096, longestCodeBits = 12;
constexpr std::uint8_t extensionMark = '!', pictureMark = ',', transparencyLabel = 0xf9;

/** Reads bytes without ever passing the end; past it, every read fails. */
class Cursor
{
public:
    explicit Cursor (std::span<const std::uint8_t> source) : bytes (source) {}

    std::optional<std::uint8_t> byte() { return at < bytes.size() ? std::optional (bytes[at++]) : std::nullopt; }

    std::optional<std::span<const std::uint8_t>> take (std::size_t count)
    {
        // `at` never exceeds the size, so this subtraction cannot wrap, whereas `at + count` could
        // for a huge count.
        if (count > bytes.size() - at)
            return std::nullopt;

        at += count;
        return bytes.subspan (at - count, count);
    }

    /** The data of a chain of sub-blocks, up to its empty one. */
    std::optional<std::vector<std::uint8_t>> subBlocks()
    {
        std::vector<std::uint8_t> data;

        while (const auto size = byte())
        {
            if (*size == 0)
                return data;

            const auto block = take (*size);

            if (! block)
                return std::nullopt;

            data.insert (data.end(), block->begin(), block->end());
        }

        return std::nullopt;
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

/** Expands the codes into colour indices, as many as there are pixels. A damaged stream ends the picture early. */
std::vector<int> expand (const std::vector<std::uint8_t>& data, int minCodeBits, std::size_t numPixels)
{
    // The codes below `clear` are colours. With 2 bits, 0 to 3 are colours, 4 clears the table, 5
    // ends the stream, and the first new entry is 6, read at 3 bits.
    const auto clear = 1 << minCodeBits, end = clear + 1;
    std::array<std::uint16_t, mostCodes> prefix {};
    std::array<std::uint8_t, mostCodes> suffix {};
    std::array<std::uint8_t, mostCodes> run {};
    std::vector<int> indices;
    indices.reserve (numPixels);

    auto codeBits = minCodeBits + 1, next = clear + 2, previous = -1, first = 0;
    std::size_t bit = 0;

    while (indices.size() < numPixels && bit + (std::size_t) codeBits <= data.size() * 8)
    {
        auto code = 0;

        // Codes are packed from the lowest bit up and may straddle bytes.
        for (int i = 0; i < codeBits; ++i, ++bit)
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;

        if (code == clear)
        {
            codeBits = minCodeBits + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }

        // A code beyond `next` has no entry yet, and the first code after a clear must be a plain
        // colour, as there is no earlier run to build on.
        if (code == end || code > next || (previous < 0 && code >= clear))
            break;

        const auto read = code;
        std::size_t length = 0;

        // The code may name the entry that this very step will add: the previous run followed by
        // its own first colour. With 2 bits, the codes 4, 1, 6 give the colour 1, then 1 1.
        if (code == next)
        {
            if (previous < 0)
                break;

            run[length++] = (std::uint8_t) first;
            code = previous;
        }

        // Walks from the last colour of the run to its first, so `run` fills backwards and is
        // emptied from its top below. Each prefix is lower than its entry, so the walk ends.
        while (code >= clear && length < run.size())
        {
            run[length++] = suffix[(std::size_t) code];
            code = prefix[(std::size_t) code];
        }

        if (length == run.size())
            break;

        run[length++] = (std::uint8_t) code;
        first = code;

        while (length > 0 && indices.size() < numPixels)
            indices.push_back (run[--length]);

        // The first code after a clear adds no entry, and a full table stays as it is until the
        // next clear.
        if (previous >= 0 && next < mostCodes)
        {
            prefix[(std::size_t) next] = (std::uint16_t) previous;
            suffix[(std::size_t) next] = (std::uint8_t) first;

            // Codes widen as soon as the next entry would not fit: at 3 bits, when `next` reaches
            // 8. They stay at 12 bits once the table is full.
            if (++next == 1 << codeBits && codeBits < longestCodeBits)
                ++codeBits;
        }

        previous = read;
    }

    return indices;
}

/** The rows in the order that an interlaced picture stores them. */
std::vector<int> rowOrder (int height, bool interlaced)
{
    std::vector<int> rows;

    if (! interlaced)
    {
        for (int y = 0; y < height; ++y)
            rows.push_back (y);

        return rows;
    }

    // Four passes: a height of 10 gives the rows 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    for (const auto& [start, step] : { std::pair { 0, 8 }, { 4, 8 }, { 2, 4 }, { 1, 2 } })
        for (int y = start; y < height; y += step)
            rows.push_back (y);

    return rows;
}
} // namespace

juce::Image decodeGif (const void* data, std::size_t numBytes, juce::int64 maxPixels)
{
    Cursor in ({ static_cast<const std::uint8_t*> (data), numBytes });
    const auto header = in.take (headerBytes);

    if (! header)
        return {};

    // The top bit says that a palette follows, the low three its size: 0x87 means 256 colours, or
    // 768 bytes. Without the bit the result is an empty span, not a failure.
    const auto paletteOf = [&in] (int flags) { return in.take ((flags & 0x80) != 0 ? 3u << ((flags & 7) + 1) : 0u); };
    auto palette = paletteOf ((*header)[10]);
    auto transparent = -1;

    for (auto mark = in.byte(); palette && mark; mark = in.byte())
    {
        if (*mark == extensionMark)
        {
            const auto label = in.byte();
            const auto body = in.subBlocks();

            if (! label || ! body)
                return {};

            if (*label == transparencyLabel && body->size() >= 4 && ((*body)[0] & 1) != 0)
                transparent = (*body)[3];

            continue;
        }

        // Any other mark, the file's end mark included, leaves this empty, so a file without a
        // picture is invalid.
        const auto descriptor = *mark == pictureMark ? in.take (descriptorBytes) : std::nullopt;

        if (! descriptor)
            return {};

        const auto& d = *descriptor;
        // Both are stored low byte first: 0x2c, 0x01 is 300. The picture's offset, in the four
        // bytes before, is not used.
        const auto width = d[4] | d[5] << 8, height = d[6] | d[7] << 8;

        if (const auto local = paletteOf (d[8]); (d[8] & 0x80) != 0)
            palette = local;

        const auto minCodeBits = in.byte();
        const auto codes = in.subBlocks();

        // The product is taken in 64 bits, as two sides of 65535 overflow an int, and is checked
        // before anything of that size is allocated. At most 8 bits also keeps each colour index
        // within a byte.
        if (! palette || palette->empty() || ! minCodeBits || *minCodeBits < 2 || *minCodeBits > 8 || ! codes
            || width == 0 || height == 0 || (juce::int64) width * height > maxPixels)
            return {};

        const auto indices = expand (*codes, *minCodeBits, (std::size_t) width * (std::size_t) height);
        const auto rows = rowOrder (height, (d[8] & 0x40) != 0);
        // Starts out clear, which is what shows for pixels that are transparent, outside the
        // palette or never reached by the codes.
        juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

        for (std::size_t i = 0; i < indices.size(); ++i)
        {
            const auto index = (std::size_t) indices[i];

            if ((int) index != transparent && index * 3 + 2 < palette->size())
                pixels.setPixelColour (
                    (int) (i % (std::size_t) width), rows[i / (std::size_t) width],
                    juce::Colour ((*palette)[index * 3], (*palette)[index * 3 + 1], (*palette)[index * 3 + 2]));
        }

        return image;
    }

    return {};
}
} // namespace corvan
