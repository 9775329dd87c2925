#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

namespace corvan::test
{
/** Adds a chunk of that name and text at the end of a WAV's list of chunks. */
[[nodiscard]] bool addWavChunk (const juce::File& wav, std::string_view name, const juce::String& text);

/** Cuts a WAV short as though its writer had stopped in a list of labels after the sound: the list claims 4 KB where
    the file ends, and the file's header counts them.
*/
[[nodiscard]] bool cutShortInItsMetadata (const juce::File& wav);

/** A document whose entity, as JUCE expands it, takes many seconds and gigabytes: a few more levels would take
    any machine's memory. */
juce::String laughingDocument (const juce::String& rootTag);
} // namespace corvan::test
