#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Where skins are kept, and under which names. */
namespace corvan
{
inline constexpr auto skinArchiveExtension = ".qxskin";
inline constexpr auto skinDescriptionName = "skin.xml";

juce::File getSkinsFolder();

/** The pictures of the live skin; the rest of it is in the state file. */
juce::File getCurrentSkinFolder();
juce::File getSkinStateFile();

/** Nothing for a name that would leave the skins folder or is kept for a working folder. */
std::optional<juce::File> savedSkinFolder (const juce::String& name);

/** In natural order, factory skins included. */
juce::StringArray listInstalledSkins();

bool isFactorySkin (const juce::String& name);

/** At most 48 letters, digits, spaces, dashes, underscores and round brackets. */
juce::String sanitiseFileName (const juce::String&);

/** The cleaned name, numbered if it belongs to a factory skin or a working folder. Empty when nothing is left of it. */
juce::String nameToSaveUnder (const juce::String& typed);
} // namespace corvan
