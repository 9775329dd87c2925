#pragma once

#include "engine/rack/InstrumentRack.h"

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

/** Changes whenever a list of route targets, or the sender's target, would be out of date. */
juce::String describeRouting (const InstrumentList&, const InstrumentPlugin* own);
} // namespace corvan
