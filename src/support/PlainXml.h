#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace corvan
{
/** An element with no content, whose attribute values can be taken from the text as they stand. */
struct PlainElement
{
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;

    /** The value, or an empty one when the element has no such attribute. */
    std::string_view operator[] (std::string_view attributeName) const noexcept;
};

/** The children of the root of a document that is plain enough to be read without the XML parser: a declaration
    at most, then a root holding empty elements of a few attributes only, with attribute values in ASCII and without
    references, and no zero byte anywhere. Nothing for any other document, which is for the parser to read.

    Values point into the text, so a long one costs no copy.
*/
[[nodiscard]] std::optional<std::vector<PlainElement>> readPlainXml (std::string_view document);
} // namespace corvan
