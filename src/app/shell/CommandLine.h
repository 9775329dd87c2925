#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace corvan
{
/** What a reel is opened by: a pointer file or an archive, named by a path, which may be quoted or relative, or by a
    file URL. A folder named this way is handed on too, so that the user learns why it does not open.
*/
std::optional<juce::File> reelPathNamedBy (const juce::String& commandLine);
} // namespace corvan
