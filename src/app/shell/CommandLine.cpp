/*
 * Turns the text into a file and returns it only if it is a reel file or an existing folder.
 */
#include "app/shell/CommandLine.h"

#include "app/flows/ReelFiles.h"

namespace corvan
{
std::optional<juce::File> reelPathNamedBy (const juce::String& commandLine)
{
    auto text = commandLine.trim();

    if (text.startsWithChar ('"') && text.endsWithChar ('"'))
        text = text.unquoted();

    if (text.isEmpty())
        return std::nullopt;

    // getChildFile() keeps an absolute path as it is; 'Song' started from /Music becomes
    // /Music/Song.
    const auto file = text.startsWith ("file://") ? juce::URL (text).getLocalFile()
                                                  : juce::File::getCurrentWorkingDirectory().getChildFile (text);

    return isReelFile (file) || file.isDirectory() ? std::optional (file) : std::nullopt;
}
} // namespace corvan
