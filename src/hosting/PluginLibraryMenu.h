#pragma once

#include "engine/rack/SlotTarget.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace corvan
{
using PluginDescriptions = juce::Array<juce::PluginDescription>;

/** The menu's ids. A built-in device adds its type's number to its base, a plug-in its place among the known ones. */
namespace libraryItem
{
inline constexpr int managePlugins = 1, effectBase = 9, instrumentBase = 19, pluginBase = 1000;
}

/** The built-in devices and the known plug-ins that suit a kind of slot, the latter by manufacturer. */
juce::PopupMenu makePluginLibraryMenu (const PluginDescriptions& known, SlotKind);
} // namespace corvan
