#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** What the scanner program prints: an XML document of descriptions, or one line that starts with "ERROR:". */
namespace corvan
{
inline constexpr auto scanErrorPrefix = "ERROR:";

juce::String writeScanReply (const juce::OwnedArray<juce::PluginDescription>&);

/** Ignores whatever a plug-in printed round the document. Empty for a reply that describes nothing. */
std::vector<juce::PluginDescription> parseScanReply (const juce::String& output);

/** The scanner that is built and installed beside the application. */
juce::File defaultScannerProgram();
} // namespace corvan
