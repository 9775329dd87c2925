#pragma once

#include "appearance/themes/ThemePalette.h"

/** "modern_theme.xml": the Minimal UI's colours and presets, and the interface settings that share the file. */
namespace corvan
{
juce::File themeFilePath();

/** Its root; an empty one when the file is missing or damaged. */
juce::XmlElement readThemeFile();

/** Keeps whatever `change` leaves alone. A failed write is not reported: the choice holds for this run. */
void changeThemeFile (const std::function<void (juce::XmlElement&)>& change);

/** One attribute of the root, such as "useModernUI" or "lastSeenVersion". */
void storeThemeSetting (const juce::Identifier& attribute, const juce::var& value);

/** Takes the saved colours and dark flag over the palette; with no file, leaves it alone. */
void readModernTheme (ThemePalette&);

/** A preset's number is its place in this list. */
juce::StringArray listThemePresetNames();

/** Nullptr for a number that no preset has. */
juce::XmlElement* findThemePreset (const juce::XmlElement& root, int number);

/** The first preset of that name, or a new one at the end. */
juce::XmlElement& themePresetNamed (juce::XmlElement& root, const juce::String& name);

/** Adds the presets that come with the program, once for each version of them. */
void installStockThemePresets();
} // namespace corvan
