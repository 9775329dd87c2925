#pragma once

#include "engine/rack/InstrumentRack.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** An instrument that may play what another one sends. */
struct RouteTarget
{
    int slot = 0;

    /** Its name, or "Slot" and its number when it has none. */
    juce::String name;

    /** What a list of targets shows: the slot's number, then the name. */
    juce::String getItemText() const { return juce::String (slot + 1) + ": " + name; }
};

/** The other instruments among the first eight slots, in rack order, leaving out slots that hold nothing. */
std::vector<RouteTarget> routeTargetsFor (const InstrumentList&, const InstrumentPlugin* own);

/** Fills the list with `unrouted`, then the sender's targets, and selects its target without notice. False when there
    was no target to list.
*/
bool fillRouteList (juce::ComboBox&, const InstrumentList&, const InstrumentPlugin& sender,
                    const juce::String& unrouted);

/** The slot, or `InstrumentPlugin::noRoute`, that an item of such a list stands for. */
int routeOfItem (int itemId) noexcept;

/** Changes whenever a list of route targets, or the sender's target, would be out of date. */
juce::String describeRouting (const InstrumentList&, const InstrumentPlugin* own);
} // namespace corvan
