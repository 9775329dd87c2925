#pragma once

#include <juce_core/juce_core.h>

/** File times to the millisecond, where JUCE's are whole seconds. A missing file gives `juce::Time()`. */
namespace corvan
{
juce::Time modificationTimeOf (const juce::File&);

/** The modification time on a file system that keeps no creation time. */
juce::Time creationTimeOf (const juce::File&);

[[nodiscard]] bool setModificationTime (const juce::File&, juce::Time);
} // namespace corvan
