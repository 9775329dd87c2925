/*
 * Finds the plug-ins that a scan has to look at. findPluginFilesOnDisk() collects identifiers from
 * each format, either bundle paths or names that are no path, and withoutScanned() drops those
 * that the list knows or has blacklisted. The last two functions take an identifier or a path
 * apart.
 */
#include "scanner/PluginSearch.h"

namespace corvan
{
namespace
{
/** The user's own plug-in folder is "~/.vst3", which has a bundle's extension but no name before it. */
bool isBundle (const juce::File& file)
{
    return file.hasFileExtension ("vst3;component") && file.getFileName().lastIndexOfChar ('.') > 0;
}

bool isInsideBundle (const juce::File& file)
{
    // The recursion ends at the root, which is its own parent.
    const auto parent = file.getParentDirectory();
    return parent != file && (isBundle (parent) || isInsideBundle (parent));
}

bool isWholePlugin (const juce::String& identifier)
{
    if (! juce::File::isAbsolutePath (identifier))
        return ! identifier.containsIgnoreCase ("appl");

    // In "Synth.vst3/Contents/x86_64-win/Synth.vst3" the inner file has the extension too, but
    // only the outer bundle counts.
    return isBundle (identifier) && ! isInsideBundle (identifier);
}
} // namespace

juce::StringArray findPluginFilesOnDisk (const juce::AudioPluginFormatManager& formats, const SearchFolders& folders)
{
    juce::StringArray found;

    for (auto* format : formats.getFormats())
    {
        auto path = folders.customOnly ? juce::FileSearchPath() : format->getDefaultLocationsToSearch();

        // Relative paths and folders that are not there, such as on a drive that is unplugged, are
        // passed over.
        for (const auto& folder : folders.custom)
            if (juce::File::isAbsolutePath (folder) && juce::File (folder).isDirectory())
                path.add (folder);

        for (const auto& identifier : format->searchPathsForPlugins (path, true, true))
            if (isWholePlugin (identifier))
                found.addIfNotAlreadyThere (identifier);
    }

    return found;
}

juce::StringArray withoutScanned (const juce::StringArray& identifiers, const juce::KnownPluginList& list)
{
    const auto known = list.getTypes();
    juce::StringArray unscanned;

    for (const auto& identifier : identifiers)
    {
        // The hyphen on both sides marks where a name ends: "A.vst3" covers the listed "A.vst3"
        // and "A.vst3-1", but not "A.vst32".
        const auto comesFromIt = [&identifier] (const juce::PluginDescription& plugin)
        { return (plugin.fileOrIdentifier + "-").startsWithIgnoreCase (identifier + "-"); };

        if (std::none_of (known.begin(), known.end(), comesFromIt)
            && ! list.getBlacklistedFiles().contains (identifier))
            unscanned.add (identifier);
    }

    return unscanned;
}

std::optional<AudioUnitId> parseAudioUnitId (const juce::String& identifier)
{
    constexpr auto prefix = "AudioUnit:";

    if (! identifier.startsWithIgnoreCase (prefix))
        return {};

    const auto codes = identifier.fromFirstOccurrenceOf (prefix, false, true);
    const auto parts = juce::StringArray::fromTokens (codes, ":,", {});

    // The codes are counted from the end: "AudioUnit:Effects/aufx,abcd,Test" gives "abcd" and
    // "Test". With fewer than three parts, the whole text after the prefix is kept as the first
    // field.
    if (parts.size() < 3)
        return AudioUnitId { codes, {} };

    return AudioUnitId { parts[parts.size() - 2], parts[parts.size() - 1] };
}

juce::String lastPathComponent (const juce::String& path)
{
    // A path without a separator comes back whole.
    return path.fromLastOccurrenceOf (juce::File::getSeparatorString(), false, false);
}
} // namespace corvan
