#pragma once

#include "engine/rack/RackEntry.h"
#include "scanner/PluginValidation.h"

/** A hosted plug-in as a reel stores it: a description, a path and the plug-in's own state. Message thread. */
namespace corvan
{
/** The entry's plug-in as it is now, or else the element that it was read from. Null when it has neither. */
std::unique_ptr<juce::XmlElement> writePluginState (const RackEntry&, const juce::String& tagName);

/** Makes the entry a placeholder for the plug-in that the element names. */
void readPlaceholder (RackEntry&, const juce::XmlElement&);

juce::MemoryBlock readPluginState (const juce::XmlElement&);

/** What to load for a placeholder, which may take a scan; nothing when there is nowhere safe to load it from.

    A reel may come from anybody, so no code is run from inside `reelFolder` or any other reel, nor code that is on
    the block list.
*/
std::optional<juce::PluginDescription> findLoadablePlugin (const RackEntry& placeholder, const juce::File& reelFolder,
                                                           const ValidationOptions&);
} // namespace corvan
