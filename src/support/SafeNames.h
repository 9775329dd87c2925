#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The only way from a name that was typed, listed or read from a file to a path. `juce::File::getChildFile` would
    take "~" for the home folder and ".." for the parent.
*/
namespace corvan
{
/** Whether the text is whole UTF-8. A string that JUCE made from bytes it did not check may end inside a character,
    and walking it would then read past its end.
*/
bool isWholeText (const juce::String&);

/** False for "", ".", "..", a leading "~", either kind of slash, control characters, broken UTF-8, and names too long
    to store.
*/
bool isSafeName (const juce::String& name);

/** The direct child of that name, whether it exists or not; nothing when the name is not safe. */
[[nodiscard]] std::optional<juce::File> childNamed (const juce::File& folder, const juce::String& name);

/** The same for a relative path, parted by either kind of slash: every step of it must be a safe name. */
[[nodiscard]] std::optional<juce::File> descendantAt (const juce::File& folder, const juce::String& relativePath);

/** What was typed, trimmed and without the characters that file names cannot hold, or `fallback` when nothing usable
    is left. It stays safe with a number or an extension added.
*/
juce::String cleanName (const juce::String& typed, const juce::String& fallback = {});
} // namespace corvan
