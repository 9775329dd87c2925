#pragma once

#include "platform/PlainFiles.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>

/** XML and text files: UTF-8 with CRLF line ends, replaced atomically, and read without trusting them. */
namespace corvan
{
inline constexpr juce::int64 defaultTextLimitBytes = 256 << 20;

/** Nothing when the file is missing, unreadable, larger than the limit, or no ordinary file (see PlainFiles.h). */
[[nodiscard]] std::optional<juce::MemoryBlock>
readFileBytes (const juce::File&, juce::int64 maxBytes = defaultTextLimitBytes, Links = Links::follow);

/** The same, as text. Line ends are left as they are. */
[[nodiscard]] std::optional<juce::String> readTextFile (const juce::File&, juce::int64 maxBytes = defaultTextLimitBytes,
                                                        Links = Links::follow);

[[nodiscard]] juce::Result writeTextFile (const juce::File&, const juce::String& text);

/** Null for what is not well-formed, declares entities, or nests deeply enough to overflow the parser's stack, and,
    when `rootTag` is given, for any other root.
*/
[[nodiscard]] std::unique_ptr<juce::XmlElement> parseXmlText (const juce::String& text, juce::StringRef rootTag = {});

/** The opening tag of the document that `head` begins, as an element of its own: for the figures at the start of a
    file that may be far longer than `head`. Null where `parseXmlText` would refuse what comes before the tag, or the
    tag itself, and for any other root when `rootTag` is given.
*/
[[nodiscard]] std::unique_ptr<juce::XmlElement> parseOpeningTag (const juce::String& head,
                                                                 juce::StringRef rootTag = {});

/** What `AudioProcessor::copyXmlToBinary` made, read as `parseXmlText` reads; null for anything else. */
[[nodiscard]] std::unique_ptr<juce::XmlElement> xmlFromBinary (const void* data, size_t numBytes);

/** Whether the bytes are a document in the form of `copyXmlToBinary` that `xmlFromBinary` refuses. The framework
    parses such a document itself, with its declarations, wherever a plug-in's state is handed to it.
*/
[[nodiscard]] bool isRefusedBinaryXml (const void* data, size_t numBytes);

[[nodiscard]] std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File&, juce::StringRef rootTag = {},
                                                             juce::int64 maxBytes = defaultTextLimitBytes,
                                                             Links = Links::follow);

[[nodiscard]] juce::Result writeXmlFile (const juce::File&, const juce::XmlElement&);

/** Reads a settings file, lets `change` edit it and writes it back, so that what others keep in it survives. A missing
    or damaged file starts again from an empty root. Threads take turns.
*/
[[nodiscard]] juce::Result updateXmlFile (const juce::File&, juce::StringRef rootTag,
                                          const std::function<void (juce::XmlElement&)>& change);
} // namespace corvan
