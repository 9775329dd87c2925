/*
 * Turns a block of bytes into text, a decimal size, a dot and six bits a character, and back
 * again. Writing goes through a buffer of bounded size, and the string form collects the same
 * output in memory. Both ways of reading take the size from before the first dot, then run one
 * decoder over the rest. That decoder writes only the bytes it finds characters for, so its
 * callers hand it memory that is already zeroed.
 */
#include "support/BlockText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace corvan
{
namespace
{
constexpr std::string_view alphabet = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+";
constexpr int bitsPerCharacter = 6;
// Has bits above the lowest six, which no real value has, so one such character shows up when
// several values are ORed together.
constexpr std::uint8_t skipped = 0xff;

/** Strangers between "+" and "z" count as 0; anything else, such as a line break, takes no place at all. */
constexpr auto valueOfCharacter = []
{
    std::array<std::uint8_t, 256> values {};

    for (std::size_t code = 0; code < values.size(); ++code)
        values[code] = code >= '+' && code <= 'z' ? 0 : skipped;

    // Must come after the loop above, which would otherwise set these entries back to 0.
    for (std::size_t value = 0; value < alphabet.size(); ++value)
        values[(std::size_t) alphabet[value]] = (std::uint8_t) value;

    return values;
}();

// The first byte gives the lowest bits, and the lowest six bits come first: bytes 1, 2, 3 make
// 0x030201, whose values 1, 8, 48, 0 are written as "AHv.".
void encodeThreeBytes (const std::uint8_t* bytes, char* characters) noexcept
{
    const auto bits = (std::uint32_t) (bytes[0] | bytes[1] << 8 | bytes[2] << 16);

    for (int i = 0; i < 4; ++i)
        characters[i] = alphabet[(bits >> (i * bitsPerCharacter)) & 63];
}

/** Leaves out the first `skip` bytes of the block, and stops once `destination` is full. */
void decodeInto (std::string_view characters, std::size_t skip, std::span<std::uint8_t> destination) noexcept
{
    auto* next = destination.data();
    const auto* const end = next + destination.size();
    std::uint32_t bits = 0;
    int numBits = 0;

    const auto put = [&] (std::uint32_t byte)
    {
        // Bytes before the wanted part are decoded and dropped. Their place can't be worked out
        // from an index, since skipped characters take up none.
        if (skip > 0)
            --skip;
        else
            *next++ = (std::uint8_t) byte;
    };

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
                put (group);
                put (group >> 8);
                put (group >> 16);
                // The loop's own step adds the fourth.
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
            put (bits);
            bits >>= 8;
            numBits -= 8;
        }
    }

    // The text ended inside a byte: the bits that did arrive are kept, and its missing upper bits
    // stay 0.
    if (next != end && skip == 0)
        *next = (std::uint8_t) bits;
}
} // namespace

void writeBlockText (juce::OutputStream& out, const void* data, std::size_t numBytes)
{
    constexpr std::size_t groupsPerPiece = 1 << 14;
    // Holds at least one group even for an empty block, because the leftover bytes are encoded
    // into it too.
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
    // Rounds up to whole characters: no bytes left give 0, one gives 2 and two give 3.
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

std::optional<std::size_t> claimedSizeOf (std::string_view text)
{
    const auto stop = text.find ('.');
    std::size_t numBytes = 0;

    // An empty, negative or overflowing number fails here as well.
    if (stop == text.npos || std::from_chars (text.data(), text.data() + stop, numBytes).ec != std::errc {})
        return std::nullopt;

    return numBytes;
}

void decodeBlockText (std::string_view text, std::size_t from, std::span<std::uint8_t> destination)
{
    std::ranges::fill (destination, std::uint8_t {});

    // A part that starts at or past the end stays all zeros, and the subtraction can't wrap below
    // zero.
    if (const auto numBytes = claimedSizeOf (text); numBytes && *numBytes > from)
        decodeInto (text.substr (text.find ('.') + 1), from,
                    destination.first (std::min (destination.size(), *numBytes - from)));
}

std::optional<juce::MemoryBlock> fromBlockText (std::string_view text, std::size_t maxBytes)
{
    const auto numBytes = claimedSizeOf (text);

    // Checked before the allocation, so a huge claim takes no memory.
    if (! numBytes || *numBytes > maxBytes)
        return std::nullopt;

    juce::MemoryBlock block (*numBytes, true);
    decodeInto (text.substr (text.find ('.') + 1), 0, { static_cast<std::uint8_t*> (block.getData()), *numBytes });
    return block;
}

std::optional<juce::MemoryBlock> fromBlockText (const juce::String& text)
{
    const std::string_view characters (text.toRawUTF8());
    // A character carries only six bits, so a complete text always has more characters than its
    // block has bytes.
    return fromBlockText (characters, characters.size());
}
} // namespace corvan
