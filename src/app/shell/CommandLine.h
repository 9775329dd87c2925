#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace corvan
{
/** The pointer file or archive that the text names: by a path, which may be quoted or relative, or by a file URL. */
std::optional<juce::File> reelFileNamedBy (const juce::String& commandLine);
} // namespace corvan
