#include "support/BlockText.h"

#include <array>
#include <charconv>
#include <string_view>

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

    for (const auto character : characters)
    {
        if (next == end)
            return;

        const auto value = valueOfCharacter[(std::uint8_t) character];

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

juce::String toBlockText (const void* data, std::size_t numBytes)
{
    const auto size = std::to_string (numBytes) + '.';
    const auto length = size.size() + (numBytes * 8 + bitsPerCharacter - 1) / bitsPerCharacter;

    juce::HeapBlock<char> text (length + 4);
    auto* next = std::ranges::copy (size, text.get()).out;
    const auto* bytes = static_cast<const std::uint8_t*> (data);

    for (auto groups = numBytes / 3; groups > 0; --groups, bytes += 3, next += 4)
        encodeThreeBytes (bytes, next);

    std::array<std::uint8_t, 3> rest {};
    std::copy_n (bytes, numBytes % 3, rest.begin());
    encodeThreeBytes (rest.data(), next);

    return { juce::CharPointer_UTF8 (text.get()), juce::CharPointer_UTF8 (text.get() + length) };
}

juce::String toBlockText (const juce::MemoryBlock& block)
{
    return toBlockText (block.getData(), block.getSize());
}

std::optional<juce::MemoryBlock> fromBlockText (const juce::String& text, std::size_t maxBytes)
{
    const std::string_view characters (text.toRawUTF8());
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
    return fromBlockText (text, std::strlen (text.toRawUTF8()));
}
} // namespace corvan
