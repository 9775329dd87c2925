/*
 * Maps skin names to folders inside the settings folder, and turns typed text into a name that a
 * skin can be saved under. Listing, the factory check and the choice of a name go through
 * savedSkinFolder, so a reserved name never counts as a saved skin. Nothing is cached: each call
 * looks at the disk again.
 */
#include "appearance/skins/SkinLibrary.h"

#include "platform/UserFolders.h"
#include "support/AtomicFile.h"
#include "support/FactoryContent.h"
#include "support/SafeNames.h"

namespace corvan
{
namespace
{
constexpr int longestName = 48;
constexpr auto currentFolderName = "_current";
} // namespace

juce::File getSkinsFolder()
{
    return settingsFolder().getChildFile ("Skins");
}

juce::File getCurrentSkinFolder()
{
    return getSkinsFolder().getChildFile (currentFolderName);
}

juce::File getSkinStateFile()
{
    return getSkinsFolder().getChildFile ("skin_state.xml");
}

std::optional<juce::File> savedSkinFolder (const juce::String& name)
{
    if (name.equalsIgnoreCase (currentFolderName) || name.equalsIgnoreCase ("_tmp"))
        return {};

    return childNamed (getSkinsFolder(), name);
}

juce::StringArray listInstalledSkins()
{
    juce::StringArray names;
    // Folders that were set aside go back first, or the scan below would miss their skins.
    putBackSetAsideFolders (getSkinsFolder());

    for (const auto& folder : getSkinsFolder().findChildFiles (juce::File::findDirectories, false))
        if (savedSkinFolder (folder.getFileName()) && ! isUnfinishedWrite (folder)
            && folder.getChildFile (skinDescriptionName).existsAsFile())
            names.add (folder.getFileName());

    names.sortNatural();
    return names;
}

bool isFactorySkin (const juce::String& name)
{
    const auto folder = savedSkinFolder (name);
    return folder && isFactoryContent (*folder);
}

juce::String sanitiseFileName (const juce::String& text)
{
    // Cutting at 48 characters can leave a space at the end, hence the second trim.
    return text.retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -_()")
        .trim()
        .substring (0, longestName)
        .trimEnd();
}

juce::String nameToSaveUnder (const juce::String& typed)
{
    const auto name = sanitiseFileName (typed);

    if (name.isEmpty() || (savedSkinFolder (name) && ! isFactorySkin (name)))
        return name;

    // A reserved name such as "_current" comes here too and becomes "_current 2".
    for (int number = 2;; ++number)
    {
        const auto suffix = " " + juce::String (number);
        // The name gives way to the number: 48 characters lose two for " 2" and three for " 10",
        // so the result never exceeds 48.
        const auto numbered = name.substring (0, longestName - suffix.length()) + suffix;

        if (! getSkinsFolder().getChildFile (numbered).exists())
            return numbered;
    }
}
} // namespace corvan
