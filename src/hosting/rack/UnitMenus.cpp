/*
 * Builds the popup menus of the rack's units from the current state of their entries. Fixed
 * commands have ids of their own, while the submenus encode a setting's value as a base plus that
 * value, so whoever handles the result subtracts the base again. A menu is a snapshot that changes
 * nothing itself, so it has to be built anew once the rack has changed.
 */
#include "hosting/rack/UnitMenus.h"

namespace corvan
{
namespace
{
constexpr int none = -1;

/** A submenu that picks one value of a setting, with a tick on the current one. */
struct Choices
{
    // The id is base plus value, so none sits just below the base: channel 5 becomes 205 and none
    // becomes 199. A new setting needs a base whose ids, including that one below it, stay clear
    // of the others in the same menu.
    void add (int value, const juce::String& text)
    {
        // Any negative current value counts as none, so the tick still shows for values below -1.
        menu.addItem (base + value, text, true, value == std::max (current, none));
    }

    int base, current;
    juce::PopupMenu menu;
};

juce::PopupMenu makeMidiChannelMenu (const InstrumentPlugin& entry)
{
    constexpr int numChannels = 16;
    Choices choices { unitItem::midiChannelBase, entry.midiChannel };

    choices.add (none, "None (No MIDI Input)");
    choices.menu.addSeparator();
    choices.add (InstrumentPlugin::allChannels, "Omni (All Channels)");

    for (int channel = 1; channel <= numChannels; ++channel)
        choices.add (channel, "Channel " + juce::String (channel));

    return choices.menu;
}

// Slots count from 1 on screen but from 0 in the ids. With three instruments and an ownSlot of 1,
// the instruments offered are 1 and 3, under the ids 411 and 413.
juce::PopupMenu makeMidiRouteMenu (const InstrumentRack& instruments, int ownSlot)
{
    Choices choices { unitItem::midiRouteBase, instruments.at (ownSlot)->midiRouteTarget };
    choices.add (none, "None (Disconnected)");

    // The loop ends when at() returns null past the last slot. The instrument's own slot is left
    // out, so it can't be routed to itself.
    for (int slot = 0; const auto* other = instruments.at (slot); ++slot)
        if (const juce::String number (slot + 1); slot != ownSlot)
            choices.add (slot, number + ": " + (other->name.isEmpty() ? "Slot " + number : other->name));

    if (instruments.instrumentSlots.size() == 1)
        choices.menu.addItem ("(no other instruments loaded)", false, false, {});

    return choices.menu;
}

juce::PopupMenu makeTrackMenu (const InsertPlugin& insert)
{
    Choices choices { unitItem::trackBase, insert.targetTrack };
    choices.add (none, "Unassigned");

    for (int track = 0; track < maxTracks; ++track)
        choices.add (track, "Track " + juce::String (track + 1));

    return choices.menu;
}

// A loaded instance answers for itself; without one, the type decides.
bool sendsMidi (const InstrumentPlugin& entry)
{
    return entry.instance != nullptr ? entry.instance->producesMidi() : entry.type == InstrumentType::strumPlate;
}

void addEditorItem (juce::PopupMenu& menu)
{
    menu.addItem (unitItem::openEditor, "Open Editor");
}

void addBypassItem (juce::PopupMenu& menu, const InsertPlugin& insert)
{
    menu.addItem (unitItem::bypass, insert.bypass ? "Unbypass" : "Bypass");
}

juce::PopupMenu withRemoveItem (juce::PopupMenu menu)
{
    menu.addSeparator();
    menu.addItem (unitItem::remove, "Remove Plugin");
    return menu;
}
} // namespace

// The slot must hold an entry.
juce::PopupMenu makeInstrumentMenu (const InstrumentRack& instruments, int slot)
{
    const auto& entry = *instruments.at (slot);

    juce::PopupMenu menu;
    addEditorItem (menu);
    menu.addSeparator();
    menu.addSubMenu ("MIDI Input Channel", makeMidiChannelMenu (entry));

    if (sendsMidi (entry))
        menu.addSubMenu ("MIDI Out To", makeMidiRouteMenu (instruments, slot));

    menu.addItem (unitItem::clearMidiMappings, "Clear MIDI Mappings");
    menu.addItem (unitItem::replace, "Replace Instrument...");
    return withRemoveItem (menu);
}

juce::PopupMenu makeInputInsertMenu (const InsertList& inserts, int index)
{
    const auto& insert = *inserts[(std::size_t) index];

    juce::PopupMenu menu;
    addEditorItem (menu);
    addBypassItem (menu, insert);
    menu.addSeparator();
    // The first insert can't move up and the last can't move down, so a lone insert has both items
    // disabled.
    menu.addItem (unitItem::moveUp, "Move Up", index > 0);
    menu.addItem (unitItem::moveDown, "Move Down", index + 1 < (int) inserts.size());
    menu.addSeparator();
    menu.addSubMenu ("Routing", makeTrackMenu (insert));
    return withRemoveItem (menu);
}

juce::PopupMenu makeAuxReturnMenu()
{
    juce::PopupMenu menu;
    addEditorItem (menu);
    return withRemoveItem (menu);
}

juce::PopupMenu makeBusInsertMenu (const InsertPlugin& insert)
{
    juce::PopupMenu menu;
    addBypassItem (menu, insert);
    addEditorItem (menu);
    return withRemoveItem (menu);
}
} // namespace corvan
