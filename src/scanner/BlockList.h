#pragma once

#include <juce_core/juce_core.h>

/** The plug-ins that have brought the scanner down, by file name, one to a line. Deleting the file forgives them. */
namespace corvan
{
juce::File blockListFile();

bool isPluginBlocked (const juce::File& plugin);
[[nodiscard]] juce::Result blockPlugin (const juce::File& plugin);
} // namespace corvan
