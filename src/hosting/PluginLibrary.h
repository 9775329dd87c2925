#pragma once

#include "hosting/PluginLibraryMenu.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** Lets the user pick a device for the target. A new instrument or input insert is then routed, and the device's
    editor opens. Whatever is still to come when the owner goes is dropped, except the load itself.
*/
void showPluginLibraryMenu (SpoolvaneDelayAudioProcessor&, juce::Component& owner, SlotTarget);

/** What choosing that item does, of a menu that was made from `known`. */
void handleLibraryChoice (SpoolvaneDelayAudioProcessor&, juce::Component& owner, SlotTarget,
                          const PluginDescriptions& known, int itemId);
} // namespace corvan
