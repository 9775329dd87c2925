#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <span>
#include <string_view>

/** The text form of a block of bytes in the reel's XML: "<size>.<six bits a character>".

    The same text as juce::MemoryBlock's own "base 64", which works a bit at a time and believes whatever size a file
    claims. An hour of automation is 50 MB of it.
*/
namespace corvan
{
juce::String toBlockText (const void* data, std::size_t numBytes);
juce::String toBlockText (const juce::MemoryBlock&);

/** The same text, without ever holding all of it. */
void writeBlockText (juce::OutputStream&, const void* data, std::size_t numBytes);

/** The size of the block, as the text claims it; nothing when it has none. */
[[nodiscard]] std::optional<std::size_t> claimedSizeOf (std::string_view text);

/** Bytes `from` onwards of the block, as many as `destination` holds, with 0 for those that the text lacks. Whatever
    size the text claims, this costs no more than the text and the part.
*/
void decodeBlockText (std::string_view text, std::size_t from, std::span<std::uint8_t> destination);

/** Nothing when the text has no size, or claims one below zero or above `maxBytes`. Missing characters read as 0. */
[[nodiscard]] std::optional<juce::MemoryBlock> fromBlockText (std::string_view text, std::size_t maxBytes);

/** For blocks of any size: nothing when the text claims more bytes than it has characters. */
[[nodiscard]] std::optional<juce::MemoryBlock> fromBlockText (const juce::String& text);
} // namespace corvan
