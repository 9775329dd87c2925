#include "support/BlockText.h"

#include <array>
#include <charconv>

namespace corvan
{
namespace
{
constexpr std::string_view alphabet = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+";
constexpr int bitsPerCharacter = 6;
constexpr std::uint8_t skipped = 0xff;

/** Strangers between "+" and "z" count as 0; anything else, such as a line break, takes no place at all. */
constexpr auto valueOfCharacter = []
{
    std::array<std::uint8_t, 256> values {};

    for (std::size_t code = 0; code < values.size(); ++code)
        values[code] = code >= '+' && code <= 'z' ? 0 : skipped;

    for (std::size_t value = 0; value < alphabet.size(); ++value)
        values[(std::size_t) alphabet[value]] = (std::uint8_t) value;

    return values;
}();

void encodeThreeBytes (const std::uint8_t* bytes, char* characters) noexcept
{
    const auto bits = (std::uint32_t) (bytes[0] | bytes[1] << 8 | bytes[2] << 16);

    for (int i = 0; i < 4; ++i)
        characters[i] = alphabet[(bits >> (i * bitsPerCharacter)) & 63];
}

void decodeInto (std::string_view characters, juce::MemoryBlock& block) noexcept
{
    auto* next = static_cast<std::uint8_t*> (block.getData());
    const auto* const end = next + block.getSize();
    std::uint32_t bits = 0;
    int numBits = 0;

    for (auto at = characters.begin(); at != characters.end() && next != end; ++at)
    {
        // Four characters that all count make three whole bytes, which is most of any text.
        if (numBits == 0 && characters.end() - at >= 4 && end - next >= 3)
        {
            std::uint32_t group = 0, strangers = 0;

            for (int i = 0; i < 4; ++i)
            {
                const auto value = valueOfCharacter[(std::uint8_t) at[i]];
                group |= (std::uint32_t) value << (i * bitsPerCharacter);
                strangers |= value;
            }

            if ((strangers & ~63u) == 0)
            {
                *next++ = (std::uint8_t) group;
                *next++ = (std::uint8_t) (group >> 8);
                *next++ = (std::uint8_t) (group >> 16);
                at += 3;
                continue;
            }
        }

        const auto value = valueOfCharacter[(std::uint8_t) *at];

        if (value == skipped)
            continue;

        bits |= (std::uint32_t) value << numBits;
        numBits += bitsPerCharacter;

        if (numBits >= 8)
        {
            *next++ = (std::uint8_t) bits;
            bits >>= 8;
            numBits -= 8;
        }
    }

    if (next != end)
        *next = (std::uint8_t) bits;
}
} // namespace

void writeBlockText (juce::OutputStream& out, const void* data, std::size_t numBytes)
{
    constexpr std::size_t groupsPerPiece = 1 << 14;
    std::vector<char> piece (4 * std::min (groupsPerPiece, numBytes / 3 + 1));
    const auto* bytes = static_cast<const std::uint8_t*> (data);

    out << (juce::int64) numBytes << '.';

    for (auto groupsLeft = numBytes / 3; groupsLeft > 0;)
    {
        const auto groups = std::min (groupsPerPiece, groupsLeft);

        for (auto *next = piece.data(), *end = next + 4 * groups; next != end; bytes += 3, next += 4)
            encodeThreeBytes (bytes, next);

        out.write (piece.data(), 4 * groups);
        groupsLeft -= groups;
    }

    std::array<std::uint8_t, 3> rest {};
    std::copy_n (bytes, numBytes % 3, rest.begin());
    encodeThreeBytes (rest.data(), piece.data());
    out.write (piece.data(), (numBytes % 3 * 8 + bitsPerCharacter - 1) / bitsPerCharacter);
}

juce::String toBlockText (const void* data, std::size_t numBytes)
{
    constexpr std::size_t roomForSize = 32;
    juce::MemoryOutputStream text (numBytes / 3 * 4 + roomForSize);
    writeBlockText (text, data, numBytes);
    return text.toUTF8();
}

juce::String toBlockText (const juce::MemoryBlock& block)
{
    return toBlockText (block.getData(), block.getSize());
}

std::optional<juce::MemoryBlock> fromBlockText (std::string_view characters, std::size_t maxBytes)
{
    const auto stop = characters.find ('.');
    std::size_t numBytes = 0;

    if (stop == characters.npos || std::from_chars (characters.data(), &characters[stop], numBytes).ec != std::errc {}
        || numBytes > maxBytes)
        return std::nullopt;

    juce::MemoryBlock block (numBytes, true);
    decodeInto (characters.substr (stop + 1), block);
    return block;
}

std::optional<juce::MemoryBlock> fromBlockText (const juce::String& text)
{
    const std::string_view characters (text.toRawUTF8());
    return fromBlockText (characters, characters.size());
}
} // namespace corvan
