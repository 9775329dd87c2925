#include "app/shell/CommandLine.h"

#include "app/flows/ReelFiles.h"

namespace corvan
{
std::optional<juce::File> reelFileNamedBy (const juce::String& commandLine)
{
    auto text = commandLine.trim();

    if (text.startsWithChar ('"') && text.endsWithChar ('"'))
        text = text.unquoted();

    const auto file = text.startsWith ("file://") ? juce::URL (text).getLocalFile()
                                                  : juce::File::getCurrentWorkingDirectory().getChildFile (text);

    return isReelFile (file) ? std::optional (file) : std::nullopt;
}
} // namespace corvan
