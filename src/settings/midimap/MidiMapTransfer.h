#pragma once

#include "appearance/widgets/Choosers.h"
#include "engine/midi/MidiMapExchange.h"

namespace corvan
{
/** The MIDI map window's export and import, with their questions. Each answer does nothing once this has gone. */
class MidiMapTransfer
{
public:
    /** `countRows` tells how many bindings the window shows. */
    MidiMapTransfer (MidiMap&, std::function<int()> countRows);

    void exportMappings();
    void importMappings();

    /** The steps of an import after the chooser, in order. */
    void loadImportedFile (const juce::File&);
    void askReplaceOrMerge (const MidiBindings&, const juce::String& fileName);
    void askMergeConflicts (const MidiBindings&, int conflicts);
    void showImportResult (int added);

private:
    void apply (const MidiBindings&, MidiImportMode, bool intoEmptyMap);

    MidiMap& map;
    const std::function<int()> countRows;
    FilePicker picker;

    JUCE_DECLARE_WEAK_REFERENCEABLE (MidiMapTransfer)
};

/** An information notice with one "OK" button. */
void showMidiMapNotice (const juce::String& title, const juce::String& message);
} // namespace corvan
