#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Finding plug-ins on the disk, without running any. A plug-in is known by its path, an Audio Unit by an id. */
namespace corvan
{
struct SearchFolders
{
    /** Those that are empty or do not exist are passed over. */
    juce::StringArray custom;
    bool customOnly = false;
};

/** Takes long. Looks in the custom folders and in each format's usual ones, and lists every plug-in once. */
juce::StringArray findPluginFilesOnDisk (const juce::AudioPluginFormatManager&, const SearchFolders&);

/** Without those that the list knows already, or has blocked. */
juce::StringArray withoutScanned (const juce::StringArray& identifiers, const juce::KnownPluginList&);

struct AudioUnitId
{
    juce::String name, manufacturer;
};

/** Nothing for a path, whatever characters it has. */
std::optional<AudioUnitId> parseAudioUnitId (const juce::String& identifier);

juce::String lastPathComponent (const juce::String& path);
} // namespace corvan
