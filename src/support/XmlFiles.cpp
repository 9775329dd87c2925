/*
 * Reads, checks and writes XML and plain text. A file passes from readFileBytes to readTextFile
 * and on to parseXmlText, which scans the text with isSafeToParse before JUCE's parser sees it.
 * parseOpeningTag and xmlFromBinary cut their text out of a longer input and end in parseXmlText
 * too, so the limits on nesting and declarations are kept in one place. updateXmlFile joins
 * reading and writing under one lock.
 */
#include "support/XmlFiles.h"

#include "platform/PlainFiles.h"
#include "support/AtomicFile.h"

#include <mutex>
#include <string>
#include <string_view>

namespace corvan
{
namespace
{
constexpr int deepestNesting = 200;
constexpr auto notFound = std::string_view::npos;

/** JUCE reads an entity up to the next semicolon, so a stray ampersand could hide markup from it. */
bool entitiesAreWhole (std::string_view text)
{
    // In a="&" b=";" the search from the ampersand meets the quote before the semicolon, so the
    // text is refused. JUCE would have taken the quote and what follows it for part of the
    // entity's name.
    for (auto at = text.find ('&'); at != notFound; at = text.find ('&', at + 1))
    {
        const auto end = text.find_first_of (";&<>\"'", at + 1);

        if (end == notFound || text[end] != ';')
            return false;
    }

    return true;
}

/** Of the tag that `text` starts with, up to and with its closing bracket. */
std::size_t lengthOfTag (std::string_view text)
{
    // The view is cut at the next opening bracket, so a tag can't run on into later markup. One
    // that has such a bracket inside a quoted value is left with an open quote and comes back as
    // notFound.
    text = text.substr (0, text.find ('<', 1));

    for (std::size_t at = 1; at < text.size(); ++at)
    {
        if (text[at] == '>')
            return at + 1;

        // A closing bracket inside quotes doesn't end the tag, so the search jumps to the matching
        // quote. The loop then steps past it.
        if (text[at] == '"' || text[at] == '\'')
            if (at = text.find (text[at], at + 1); at == notFound)
                break;
    }

    return notFound;
}

/** Of the comment, character data or instruction that `text` starts with; 0 when it starts with none. */
std::size_t lengthOfAside (std::string_view text)
{
    using Brackets = std::pair<std::string_view, std::string_view>;

    for (const auto& [opening, closing] : { Brackets { "<!--", "-->" }, { "<![CDATA[", "]]>" }, { "<?", "?>" } })
    {
        if (text.starts_with (opening))
        {
            // The search starts behind the opening, so the dashes of "<!--" can't count as part of
            // the closing "-->".
            const auto end = text.find (closing, opening.size());
            return end == notFound ? notFound : end + closing.size();
        }
    }

    return 0;
}

/** JUCE's parser recurses once for each level and expands entities without limit. */
bool isSafeToParse (std::string_view text)
{
    auto depth = 0;

    for (auto start = text.find ('<'); start != notFound; start = text.find ('<'))
    {
        const auto markup = text.substr (start);
        const auto asideLength = lengthOfAside (markup);
        const auto length = asideLength > 0 ? asideLength : lengthOfTag (markup);

        // An aside that is never closed has the length notFound, which is above 0 and so is
        // refused here. Ampersands are checked in the text before an aside but not within it, as
        // comments and character data may hold bare ones. For a tag the check covers its
        // attributes as well.
        if (length == notFound || ! entitiesAreWhole (text.substr (0, asideLength > 0 ? start : start + length)))
            return false;

        // For "<a><b/></a>" the depth goes 1, 1, 0. The index is in range because the shortest
        // tag, "<>", has a length of 2.
        if (markup.starts_with ("</"))
            --depth;
        else if (asideLength == 0 && markup[length - 2] != '/')
            ++depth;

        // A depth below 0 means a closing tag with nothing open. The 200th level still passes and
        // the 201st is refused. Comments and character data also start with "<!", hence the test
        // that this is no aside.
        if (depth < 0 || depth > deepestNesting || (asideLength == 0 && markup.starts_with ("<!")))
            return false;

        text = markup.substr (length);
    }

    return depth == 0;
}
} // namespace

std::optional<juce::MemoryBlock> readFileBytes (const juce::File& file, juce::int64 maxBytes, Links links)
{
    return readOrdinaryFile (file, maxBytes, links);
}

std::optional<juce::String> readTextFile (const juce::File& file, juce::int64 maxBytes, Links links)
{
    // The size is narrowed to int, so maxBytes has to stay below 2 GiB. The default is 256 MiB.
    const auto bytes = readFileBytes (file, maxBytes, links);
    return bytes ? std::optional (juce::String::createStringFromData (bytes->getData(), (int) bytes->getSize()))
                 : std::nullopt;
}

juce::Result writeTextFile (const juce::File& file, const juce::String& text)
{
    // The two flags choose UTF-8 rather than UTF-16 and leave out a byte order mark.
    return writeFile (file, [&] (juce::OutputStream& out) { return out.writeText (text, false, false, "\r\n"); });
}

std::unique_ptr<juce::XmlElement> parseXmlText (const juce::String& text, juce::StringRef rootTag)
{
    auto root = isSafeToParse (text.toRawUTF8()) ? juce::parseXML (text) : nullptr;

    if (root != nullptr && rootTag.isNotEmpty() && ! root->getTagName().equalsIgnoreCase (rootTag))
        return nullptr;

    return root;
}

std::unique_ptr<juce::XmlElement> parseOpeningTag (const juce::String& head, juce::StringRef rootTag)
{
    std::string_view text (head.toRawUTF8());

    if (text.starts_with ("\xef\xbb\xbf"))
        text.remove_prefix (3);

    for (;;)
    {
        // When nothing but blanks is left, the search gives the largest possible value, and the
        // minimum keeps the removal within the text. The empty rest then fails the next test.
        text.remove_prefix (std::min (text.size(), text.find_first_not_of (" \t\r\n")));

        if (! text.starts_with ("<"))
            return nullptr;

        // A declaration here could only be a document type, whose entities are what must not be expanded.
        if (const auto asideLength = lengthOfAside (text); asideLength == notFound)
            return nullptr;
        else if (asideLength > 0)
            text.remove_prefix (asideLength);
        else
            break;
    }

    const auto length = lengthOfTag (text);

    if (length == notFound || text.starts_with ("</"))
        return nullptr;

    const auto tag = text.substr (0, length);
    // The tag is closed so that it makes a whole document: <a b="1"> becomes <a b="1"/>. Without
    // that, the scan in parseXmlText would end at depth 1 and refuse it.
    const auto closed = tag.ends_with ("/>") ? std::string (tag) : std::string (tag.substr (0, length - 1)) + "/>";
    return parseXmlText (juce::String::fromUTF8 (closed.data(), (int) closed.size()), rootTag);
}

namespace
{
constexpr juce::uint32 binaryXmlMagic = 0x21324356;
constexpr size_t binaryXmlHeaderBytes = 8;

bool isBinaryXml (const void* data, size_t numBytes)
{
    // More than 8 bytes means that the mark and the length after it can both be read, and that
    // some text follows.
    return numBytes > binaryXmlHeaderBytes && juce::ByteOrder::littleEndianInt (data) == binaryXmlMagic;
}
} // namespace

std::unique_ptr<juce::XmlElement> xmlFromBinary (const void* data, size_t numBytes)
{
    if (! isBinaryXml (data, numBytes))
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    const auto claimed = (int) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (claimed <= 0)
        return nullptr;

    // The stored length is only a claim. With 100 bytes in hand and 500 claimed, 92 are read,
    // which keeps the read inside the buffer.
    const auto length = std::min ({ (size_t) claimed, numBytes - binaryXmlHeaderBytes });
    return parseXmlText (juce::String::fromUTF8 (bytes + binaryXmlHeaderBytes, (int) length));
}

bool isRefusedBinaryXml (const void* data, size_t numBytes)
{
    return isBinaryXml (data, numBytes) && xmlFromBinary (data, numBytes) == nullptr;
}

std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file, juce::StringRef rootTag, juce::int64 maxBytes,
                                               Links links)
{
    // A file that could not be read becomes an empty text, which has no root and so gives null as
    // well.
    return parseXmlText (readTextFile (file, maxBytes, links).value_or (juce::String()), rootTag);
}

juce::Result writeXmlFile (const juce::File& file, const juce::XmlElement& root)
{
    AtomicFile next (file);
    root.writeTo (next.getStream());
    return next.commit();
}

juce::Result updateXmlFile (const juce::File& file, juce::StringRef rootTag,
                            const std::function<void (juce::XmlElement&)>& change)
{
    // One lock serves every file and is held from the read to the write, so two threads can't both
    // start from the same old contents and lose an edit. It is recursive so that `change` may
    // itself update a file on the same thread.
    static std::recursive_mutex turn;
    const std::scoped_lock lock (turn);
    auto root = readXmlFile (file, rootTag);

    if (root == nullptr)
        root = std::make_unique<juce::XmlElement> (rootTag);

    change (*root);
    return writeXmlFile (file, *root);
}
} // namespace corvan
