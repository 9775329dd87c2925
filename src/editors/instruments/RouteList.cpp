/*
 * Keeps a combo box in step with the rack: a choice is written to the rack at once, and the items
 * are rebuilt when a text summary of slots and route differs from the last one.
 */
#include "editors/instruments/RouteList.h"

#include "editors/instruments/RouteTargets.h"

namespace corvan
{
RouteList::RouteList (const juce::String& name, Rack& rackToUse, std::shared_ptr<InstrumentPlugin> senderToUse,
                      juce::String unroutedText, juce::String emptyNoteText)
    : juce::ComboBox (name),
      rack (rackToUse),
      sender (std::move (senderToUse)),
      unrouted (std::move (unroutedText)),
      emptyNote (std::move (emptyNoteText))
{
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    onChange = [this]
    {
        // Id 0 is JUCE's for no selection, so it must not be turned into a route.
        if (const auto id = getSelectedId(); id != 0 && sender != nullptr)
            rack.setInstrumentMidiRoute (*sender, routeOfItem (id));
    };
    refresh();
}

void RouteList::follow()
{
    // A change found while the list is open waits for a later call.
    if (! isPopupActive() && describeRouting (rack.instruments.instrumentSlots, sender.get()) != shown)
        refresh();
}

void RouteList::refresh()
{
    if (sender == nullptr)
        return;

    const auto& slots = rack.instruments.instrumentSlots;
    shown = describeRouting (slots, sender.get());

    if (! fillRouteList (*this, slots, *sender, unrouted) && emptyNote.isNotEmpty())
        addSectionHeading (emptyNote);
}
} // namespace corvan
