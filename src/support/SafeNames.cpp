/*
 * Checks names before they become paths. Every path here is built by childNamed, one checked step
 * at a time, and cleanName puts its repaired text to the same check.
 */
#include "support/SafeNames.h"

#include <cstring>

namespace corvan
{
namespace
{
constexpr std::size_t longestNameBytes = 255;
// Leaves 55 bytes below the limit of 255 for a number or an extension.
constexpr std::size_t longestCleanNameBytes = 200;

juce::String withoutControlCharacters (const juce::String& text)
{
    juce::String kept;

    for (auto next = text.getCharPointer(); ! next.isEmpty(); ++next)
        if (*next >= ' ')
            kept += *next;

    return kept;
}
} // namespace

bool isWholeText (const juce::String& text)
{
    const auto* bytes = text.toRawUTF8();
    return juce::CharPointer_UTF8::isValidString (bytes, (int) std::strlen (bytes));
}

bool isSafeName (const juce::String& name)
{
    // The UTF-8 check must come first, since later ones walk the characters.
    return isWholeText (name) && name.isNotEmpty() && name != "." && name != ".." && ! name.startsWithChar ('~')
           && ! name.containsAnyOf ("/\\") && name.getNumBytesAsUTF8() <= longestNameBytes
           && name == withoutControlCharacters (name);
}

std::optional<juce::File> childNamed (const juce::File& folder, const juce::String& name)
{
    if (folder == juce::File() || ! isSafeName (name))
        return std::nullopt;

    return folder.getChildFile (name);
}

std::optional<juce::File> descendantAt (const juce::File& folder, const juce::String& relativePath)
{
    std::optional<juce::File> reached;

    // "a//b" fails at its empty middle step, and an empty path has no steps, so it gives nothing.
    for (const auto& step : juce::StringArray::fromTokens (relativePath, "/\\", ""))
    {
        reached = childNamed (reached.value_or (folder), step);

        if (! reached)
            break;
    }

    return reached;
}

juce::String cleanName (const juce::String& typed, const juce::String& fallback)
{
    auto name = juce::File::createLegalFileName (withoutControlCharacters (typed)).trimCharactersAtStart ("~ ");

    // Drops whole characters, so the cut never splits one.
    while (name.getNumBytesAsUTF8() > longestCleanNameBytes)
        name = name.dropLastCharacters (1);

    // The cut may have left a space at the end.
    name = name.trim();
    return isSafeName (name) ? name : fallback;
}
} // namespace corvan
