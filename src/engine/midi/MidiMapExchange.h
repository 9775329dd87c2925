#pragma once

#include "engine/midi/MidiMap.h"

/** Map files that users pass around: the layout of "midi_map.xml", with the extension ".qxmidi". Message thread. */
namespace corvan
{
inline constexpr auto midiMapExtension = ".qxmidi";

/** How the bindings of a file meet those the user has. Stored values other than these act as `keepBoth`. */
enum class MidiImportMode
{
    replaceAll = 0,
    keepMine = 1,
    useTheirs = 2,
    keepBoth = 3
};

/** Writes the whole map, its root naming the program and the file. */
[[nodiscard]] juce::Result exportMidiMap (const MidiMap&, const juce::File&);

/** The usable bindings of a map file, in its order; none for what is no map file. The map is not touched. */
MidiBindings importMidiMap (const juce::File&);

/** How many of them use a key that drives some other target now. */
int countMidiMapConflicts (const MidiMap&, const MidiBindings& imported);

/** Returns how many bindings were added. The map is written and its views told once, whatever the mode. */
int applyImportedMidiMap (MidiMap&, const MidiBindings& imported, MidiImportMode);
} // namespace corvan
