/*
 * Turns the rack's slots into the items of a route list and item ids back into slots. Listing and
 * summary go through the same slots and use the same test for an empty one, so the summary can
 * tell a caller when the list needs refilling.
 */
#include "editors/instruments/RouteTargets.h"

namespace corvan
{
namespace
{
// JUCE reserves item id 0 for no selection, so ids start at 1 and slot 3 has id 5.
constexpr int listedSlots = 8, unroutedId = 1, firstSlotId = 2;

bool holdsNothing (const InstrumentPlugin& entry)
{
    // A slot that is still loading counts as held, so it is listed before its instrument is there.
    return entry.engine == nullptr && entry.instance == nullptr && ! entry.loading;
}
} // namespace

std::vector<RouteTarget> routeTargetsFor (const InstrumentList& slots, const InstrumentPlugin* own)
{
    std::vector<RouteTarget> targets;

    for (int slot = 0; slot < listedSlots && slot < (int) slots.size(); ++slot)
    {
        const auto& entry = *slots[(size_t) slot];

        if (&entry != own && ! holdsNothing (entry))
            targets.push_back ({ slot, entry.name.isNotEmpty() ? entry.name : "Slot " + juce::String (slot + 1) });
    }

    return targets;
}

bool fillRouteList (juce::ComboBox& list, const InstrumentList& slots, const InstrumentPlugin& sender,
                    const juce::String& unrouted)
{
    // Silent, as is the selection below, so that refilling does not run `onChange` and set a
    // route.
    list.clear (juce::dontSendNotification);
    list.addItem (unrouted, unroutedId);

    const auto targets = routeTargetsFor (slots, &sender);

    for (const auto& target : targets)
        list.addItem (target.getItemText(), target.slot + firstSlotId);

    const auto route = sender.midiRouteTarget.get();
    list.setSelectedId (route < 0 ? unroutedId : route + firstSlotId, juce::dontSendNotification);
    return ! targets.empty();
}

int routeOfItem (int itemId) noexcept
{
    return itemId == unroutedId ? InstrumentPlugin::noRoute : itemId - firstSlotId;
}

juce::String describeRouting (const InstrumentList& slots, const InstrumentPlugin* own)
{
    juce::String summary;

    for (int slot = 0; slot < listedSlots && slot < (int) slots.size(); ++slot)
    {
        const auto& entry = *slots[(size_t) slot];
        // A first slot named Bass and an empty second one give "0=Bass" and "1-", each on its own
        // line, followed by the sender's route.
        summary << slot << (holdsNothing (entry) ? juce::String ("-") : "=" + entry.name) << "\n";
    }

    if (own != nullptr)
        summary << own->midiRouteTarget.get();

    return summary;
}
} // namespace corvan
