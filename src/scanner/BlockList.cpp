/*
 * Keeps the blocked plug-ins' names in a text file, which is read anew at each call, so that
 * changes made to it count at once.
 */
#include "scanner/BlockList.h"

#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
juce::StringArray readBlockedNames()
{
    // If the file cannot be read, nothing is blocked.
    auto names = juce::StringArray::fromLines (readTextFile (blockListFile()).value_or (""));
    names.removeEmptyStrings();
    return names;
}
} // namespace

juce::File blockListFile()
{
    return settingsFolder().getChildFile ("BlockedPlugins.txt");
}

bool isPluginBlocked (const juce::File& plugin)
{
    // Only the file name counts, so a plug-in stays blocked in any other folder.
    return readBlockedNames().contains (plugin.getFileName());
}

juce::Result blockPlugin (const juce::File& plugin)
{
    auto names = readBlockedNames();
    names.addIfNotAlreadyThere (plugin.getFileName());
    return writeTextFile (blockListFile(), names.joinIntoString ("\n") + "\n");
}
} // namespace corvan
