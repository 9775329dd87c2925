/*
 * Reads a narrow subset of XML: one root whose children are all self-closing elements, returned in
 * document order. A Cursor consumes the text from the front while readPlainXml() decides what may
 * come next. Whatever falls outside the subset, such as text, comments or deeper nesting, gives
 * nullopt rather than part of a result. The root's attributes must be well formed too, but are not
 * returned.
 */
#include "support/PlainXml.h"

#include <algorithm>
#include <cstdint>

namespace corvan
{
namespace
{
/** More than a plain document gives an element, and few enough that looking for a repeated one costs nothing. */
constexpr std::size_t mostAttributes = 16;

bool isSpace (char character) noexcept
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

// ASCII only: another byte ends the name, and whatever is expected after it then fails to match.
bool isNameCharacter (char character) noexcept
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z')
           || (character >= '0' && character <= '9') || character == '_' || character == '-' || character == ':'
           || character == '.';
}

/** Counts the strangers rather than stopping at the first, so that the loop runs over many bytes at once. */
bool isPlainValue (std::string_view value) noexcept
{
    std::uint8_t strangers = 0;

    for (const auto character : value)
    {
        const auto byte = (std::uint8_t) character;
        // An ampersand would need decoding, and values are handed out as they stand. The single |
        // operators avoid a branch for each byte.
        strangers |= (std::uint8_t) ((byte == '&') | (byte == '<') | (byte & 0x80));
    }

    return strangers == 0;
}

// The unread rest of the document. Names and values are views into the caller's text, not copies,
// so that text must outlive them.
class Cursor
{
public:
    explicit Cursor (std::string_view source) noexcept : text (source) {}

    bool isAtEnd() noexcept
    {
        skipSpace();
        return text.empty();
    }

    // Leading space is consumed even on a mismatch, but nothing else is, so callers can try one
    // alternative after another.
    bool take (std::string_view expected) noexcept
    {
        skipSpace();

        if (! text.starts_with (expected))
            return false;

        text.remove_prefix (expected.size());
        return true;
    }

    bool skipPast (std::string_view closing) noexcept
    {
        const auto end = text.find (closing);
        // Without the closing text everything is consumed, and the false result tells the caller
        // to give up.
        text.remove_prefix (end == text.npos ? text.size() : end + closing.size());
        return end != text.npos;
    }

    std::string_view takeName() noexcept
    {
        skipSpace();
        const auto length = (std::size_t) (std::ranges::find_if_not (text, isNameCharacter) - text.begin());
        const auto name = text.substr (0, length);
        text.remove_prefix (length);
        return name;
    }

    /** The attributes up to the end of the tag, and whether it closes the element too. */
    std::optional<std::pair<PlainElement, bool>> takeTag (std::string_view name)
    {
        PlainElement element { name, {} };

        while (! take ("/>"))
        {
            if (take (">"))
                return std::pair { std::move (element), false };

            const auto attribute = takeName();
            // A missing name, equals sign or value all end up as an empty optional, which the
            // check below turns into failure.
            const auto value = attribute.empty() || ! take ("=") ? std::nullopt : takeValue();

            const auto isRepeated = std::ranges::any_of (element.attributes, [&] (const auto& earlier)
                                                         { return earlier.first == attribute; });

            // Tested before adding, so sixteen attributes are accepted and a seventeenth fails the
            // whole tag.
            if (! value || isRepeated || element.attributes.size() == mostAttributes)
                return std::nullopt;

            element.attributes.emplace_back (attribute, *value);
        }

        return std::pair { std::move (element), true };
    }

private:
    void skipSpace() noexcept
    {
        text.remove_prefix ((std::size_t) (std::ranges::find_if_not (text, isSpace) - text.begin()));
    }

    std::optional<std::string_view> takeValue() noexcept
    {
        skipSpace();

        if (text.empty() || (text[0] != '"' && text[0] != '\''))
            return std::nullopt;

        // Only the quote that opened the value closes it, so an apostrophe may stand between
        // double quotes. For "ab" the closing quote is at 3: two characters are taken and four
        // removed.
        const auto end = text.find (text[0], 1);

        if (end == text.npos)
            return std::nullopt;

        const auto value = text.substr (1, end - 1);
        text.remove_prefix (end + 1);
        return isPlainValue (value) ? std::optional (value) : std::nullopt;
    }

    std::string_view text;
};
} // namespace

// An absent attribute and one with an empty value both give an empty view.
std::string_view PlainElement::operator[] (std::string_view attributeName) const noexcept
{
    const auto found = std::ranges::find (attributes, attributeName, &decltype (attributes)::value_type::first);
    return found != attributes.end() ? found->second : std::string_view();
}

std::optional<std::vector<PlainElement>> readPlainXml (std::string_view document)
{
    // The parser's text ends at the first zero byte, wherever it stands.
    if (document.find ('\0') != document.npos)
        return std::nullopt;

    Cursor cursor (document);

    // The declaration is optional, but one that is begun must be closed. What it says is skipped
    // unread.
    if (cursor.take ("<?xml") && ! cursor.skipPast ("?>"))
        return std::nullopt;

    if (! cursor.take ("<"))
        return std::nullopt;

    const auto rootName = cursor.takeName();
    const auto root = rootName.empty() ? std::nullopt : cursor.takeTag (rootName);

    if (! root)
        return std::nullopt;

    std::vector<PlainElement> children;
    // A root that closes itself skips the loop and gives an empty list, which is a success, unlike
    // nullopt.
    auto isClosed = root->second;

    while (! isClosed)
    {
        // Must be tried before "<", which would match the start of a closing tag as well.
        if (cursor.take ("</"))
        {
            if (cursor.takeName() != rootName || ! cursor.take (">"))
                return std::nullopt;

            isClosed = true;
        }
        else if (cursor.take ("<"))
        {
            const auto name = cursor.takeName();
            auto child = name.empty() ? std::nullopt : cursor.takeTag (name);

            // A child whose tag ends in ">" would have contents of its own, and so is refused.
            if (! child || ! child->second)
                return std::nullopt;

            children.push_back (std::move (child->first));
        }
        else
        {
            return std::nullopt;
        }
    }

    // White space may follow the root; anything else fails the document, although its children
    // were read.
    return cursor.isAtEnd() ? std::optional (std::move (children)) : std::nullopt;
}
} // namespace corvan
