/*
 * Reads and rewrites the XML file that holds the theme colours, the presets and single settings.
 * Nothing is kept in memory between calls: a reader parses the file afresh, and a writer goes
 * through `changeThemeFile`, which loads the root, edits it and writes it back whole.
 */
#include "appearance/themes/ThemeFile.h"

#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
constexpr auto rootTag = "THEME", presetTag = "preset";
// Raise this whenever the stock themes change, or files that already carry the number never
// receive the change.
constexpr int stockThemesVersion = 5;

// Gathers the pointers first, so that a caller may remove presets from the root while looping over
// them.
juce::Array<juce::XmlElement*> presetsIn (const juce::XmlElement& root)
{
    juce::Array<juce::XmlElement*> presets;

    for (auto* preset : root.getChildWithTagNameIterator (presetTag))
        presets.add (preset);

    return presets;
}

void addStockThemes (juce::XmlElement& root)
{
    // Earlier versions shipped these two.
    for (auto* preset : presetsIn (root))
        if (preset->compareAttribute ("name", "Pellam") || preset->compareAttribute ("name", "Dunstan"))
            root.removeChildElement (preset, true);

    for (const auto& [name, palette] : stockThemes())
    {
        auto& preset = themePresetNamed (root, name);
        writeThemeColours (preset, palette);
        preset.setAttribute ("analogVu", true);
    }

    root.setAttribute ("stockThemesVersion", stockThemesVersion);
}
} // namespace

juce::File themeFilePath()
{
    return settingsFolder().getChildFile ("modern_theme.xml");
}

juce::XmlElement readThemeFile()
{
    const auto root = readXmlFile (themeFilePath());
    return root != nullptr ? std::move (*root) : juce::XmlElement (rootTag);
}

// Don't call this again from within `change`: the outer call would write its older root over the
// inner one's result.
void changeThemeFile (const std::function<void (juce::XmlElement&)>& change)
{
    auto root = readThemeFile();
    change (root);
    std::ignore = writeXmlFile (themeFilePath(), root);
}

void storeThemeSetting (const juce::Identifier& attribute, const juce::var& value)
{
    changeThemeFile ([&] (auto& root) { root.setAttribute (attribute, value.toString()); });
}

void readModernTheme (ThemePalette& palette)
{
    readThemeElement (readThemeFile(), palette);
}

juce::StringArray listThemePresetNames()
{
    const auto root = readThemeFile();
    juce::StringArray names;

    for (const auto* preset : presetsIn (root))
        names.add (preset->getStringAttribute ("name"));

    return names;
}

juce::XmlElement* findThemePreset (const juce::XmlElement& root, int number)
{
    // The array gives nullptr for an index out of range, negative ones included. The preset
    // belongs to `root`, so it goes when that does.
    return presetsIn (root)[number];
}

juce::XmlElement& themePresetNamed (juce::XmlElement& root, const juce::String& name)
{
    for (auto* preset : presetsIn (root))
        if (preset->compareAttribute ("name", name))
            return *preset;

    auto& added = *root.createNewChildElement (presetTag);
    added.setAttribute ("name", name);
    return added;
}

void installStockThemePresets()
{
    // A file without the attribute counts as version 0, so a new one gets the themes too.
    if (readThemeFile().getIntAttribute ("stockThemesVersion") < stockThemesVersion)
        changeThemeFile (addStockThemes);
}
} // namespace corvan
