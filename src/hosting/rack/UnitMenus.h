#pragma once

#include "engine/rack/Rack.h"

namespace corvan
{
/** The ids in the menus of the rack's units. */
namespace unitItem
{
enum Id : int
{
    openEditor = 1,
    remove = 2,
    clearMidiMappings = 3,
    bypass = 4,
    moveUp = 5,
    moveDown = 6,
    replace = 7,

    /** Each adds the setting's value to its base, and every one of those values starts at -1, for none. */
    midiChannelBase = 200,
    trackBase = 301,
    midiRouteBase = 411
};
} // namespace unitItem

juce::PopupMenu makeInstrumentMenu (const InstrumentRack&, int slot);
juce::PopupMenu makeInputInsertMenu (const InsertList&, int index);
juce::PopupMenu makeAuxReturnMenu();

/** For a row of an insert window. */
juce::PopupMenu makeBusInsertMenu (const InsertPlugin&);
} // namespace corvan
