#pragma once

#include "editors/instruments/RouteTargets.h"

namespace corvan
{
/** What the arpeggiator's route list calls the MIDI output. */
inline const juce::String arpMidiOutName { "MIDI Out (External)" };

/** Asks which of the targets the arpeggiator's notes should go to, or the MIDI output, and hands `onChosen` the slot or
    `InstrumentPlugin::noRoute`. Without a target it only says how to route them later. Message thread.
*/
void askWhereArpNotesGo (std::vector<RouteTarget> targets, std::function<void (int slot)> onChosen);
} // namespace corvan
