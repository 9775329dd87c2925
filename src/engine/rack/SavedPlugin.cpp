/*
 * Stores a hosted plug-in as a description, an optional path and its state as text, and decides on
 * reading whether and from where it may be loaded. A placeholder made by readPlaceholder keeps a
 * copy of its element. findLoadablePlugin takes the description from that copy, readPluginState
 * the state, and writePluginState returns the copy as long as no plug-in has arrived.
 */
#include "engine/rack/SavedPlugin.h"

#include "scanner/BlockList.h"
#include "support/BlockText.h"
#include "support/XmlFiles.h"

#include <filesystem>

namespace corvan
{
namespace
{
constexpr auto pathAttribute = "customPath";
constexpr auto stateAttribute = "state";

std::optional<juce::PluginDescription> readDescription (const juce::XmlElement& element)
{
    const auto* child = element.getChildByName ("PLUGIN");

    if (juce::PluginDescription description; child != nullptr && description.loadFromXml (*child))
        return description;

    return std::nullopt;
}

/** With every link and ".." followed; no file at all when nothing is there. */
juce::File resolve (const juce::File& file)
{
    std::error_code ignored;
    return juce::String::fromUTF8 (std::filesystem::canonical (file.getFullPathName().toStdString(), ignored).c_str());
}

bool isReelFolder (const juce::File& folder)
{
    // Either sign is enough: a folder "Song" that holds "Song.reel", or a settings.xml that reads
    // as PARAMETERS.
    return folder.getChildFile (folder.getFileName() + ".reel").existsAsFile()
           || readXmlFile (folder.getChildFile ("settings.xml"), "PARAMETERS") != nullptr;
}

bool isInsideReel (juce::File file, const juce::File& reelFolder)
{
    // The walk starts at the file itself, since a plug-in can be a folder, and goes up through its
    // parents.
    for (; ! file.isRoot(); file = file.getParentDirectory())
        if (file == reelFolder || isReelFolder (file))
            return true;

    return false;
}

bool isSafeToRun (const juce::String& path, const juce::File& reelFolder)
{
    // A relative path would be found from wherever the program was started, which may be the reel itself.
    if (! juce::File::isAbsolutePath (path))
        return false;

    // exists has to come first: a path that resolves to nothing gives an empty file, which has no
    // parents to walk through. An empty reelFolder matches no folder, but isReelFolder is still
    // asked about each one.
    const auto isSafe = [reel = resolve (reelFolder)] (const juce::File& file)
    { return file.exists() && ! isPluginBlocked (file) && ! isInsideReel (file, reel); };

    // Both ends of a link count. A link inside a reel that leads out fails the first test, and a
    // link elsewhere that leads into a reel fails the second.
    return isSafe (path) && isSafe (resolve (path));
}
} // namespace

std::unique_ptr<juce::XmlElement> writePluginState (const RackEntry& entry, const juce::String& tagName)
{
    // The copy keeps the tag that it was read with; tagName applies only to an element made from a
    // live plug-in.
    if (entry.instance == nullptr)
        return entry.savedElement != nullptr ? std::make_unique<juce::XmlElement> (*entry.savedElement) : nullptr;

    auto element = std::make_unique<juce::XmlElement> (tagName);
    // createXml names its element PLUGIN, which is the child that readDescription looks for.
    element->addChildElement (entry.instance->getPluginDescription().createXml().release());

    if (entry.customPath.isNotEmpty())
        element->setAttribute (pathAttribute, entry.customPath);

    juce::MemoryBlock state;
    entry.instance->getStateInformation (state);
    element->setAttribute (stateAttribute, toBlockText (state));
    return element;
}

void readPlaceholder (RackEntry& entry, const juce::XmlElement& element)
{
    const auto description = readDescription (element).value_or (juce::PluginDescription());

    entry.name = description.name.isNotEmpty() ? description.name : "Loading...";
    // Without a path of its own, the entry takes the one from the description, and
    // findLoadablePlugin then sees no difference and skips the scan.
    entry.customPath = element.getStringAttribute (pathAttribute, description.fileOrIdentifier);
    entry.savedElement = std::make_unique<juce::XmlElement> (element);
}

juce::MemoryBlock readPluginState (const juce::XmlElement& element)
{
    // Missing or unreadable text ends as an empty block, not as a failure.
    return fromBlockText (element.getStringAttribute (stateAttribute)).value_or (juce::MemoryBlock());
}

// The placeholder must have a savedElement; restorePlugins checks that before it calls.
std::optional<juce::PluginDescription> findLoadablePlugin (const RackEntry& placeholder, const juce::File& reelFolder,
                                                           const ValidationOptions& options)
{
    auto description = readDescription (*placeholder.savedElement);

    if (! description.has_value())
        return std::nullopt;

    // Asked before the scan, which would block a sound copy along with a broken one of the same name.
    const auto storedIsSafe = isSafeToRun (description->fileOrIdentifier, reelFolder);
    const auto& path = placeholder.customPath;

    // The user's own path goes first. With /b/x.vst3 as customPath and /a/x.vst3 in the
    // description, /b is scanned, and /a remains the choice if /b is refused or its scan fails.
    if (path != description->fileOrIdentifier && isSafeToRun (path, reelFolder)
        && scanPluginOutOfProcess (path, *description, options))
        return description;

    return storedIsSafe ? description : std::nullopt;
}
} // namespace corvan
