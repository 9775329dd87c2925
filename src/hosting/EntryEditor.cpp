/*
 * Picks the window for a rack entry: one with a live instance gets the hosted plug-in's window,
 * otherwise its class decides between effect and instrument.
 */
#include "hosting/EntryEditor.h"

#include "editors/effects/InternalEffectWindow.h"
#include "editors/effects/PluginEditorWindow.h"
#include "editors/instruments/InternalInstrumentWindow.h"
#include "hosting/RackLookup.h"

namespace corvan
{
void showEditorOf (SpoolvaneDelayAudioProcessor& processor, const std::shared_ptr<RackEntry>& entry)
{
    // Must precede the dereference below, since callers pass pointers they have just locked from
    // weak ones.
    if (! isInRack (processor.engine.rack, entry))
        return;

    if (entry->instance != nullptr)
        createPluginEditorWindow (processor, *entry);
    else if (const auto insert = std::dynamic_pointer_cast<InsertPlugin> (entry))
        InternalEffectWindow::show (processor, insert);
    else if (const auto instrument = std::dynamic_pointer_cast<InstrumentPlugin> (entry))
        InternalInstrumentWindow::show (processor, instrument);
}
} // namespace corvan
