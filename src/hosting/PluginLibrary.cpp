/*
 * Carries a choice from the device menu through to a device that is routed and has its editor
 * open. Built-in devices are made on the spot and plug-ins load asynchronously, but both end in
 * the same callback. From there a routing dialog may come first, with the editor as its
 * continuation.
 */
#include "hosting/PluginLibrary.h"

#include "hosting/EntryEditor.h"
#include "hosting/RoutingDialogs.h"
#include "hosting/manager/PluginManagerWindow.h"

namespace corvan
{
namespace
{
using SafeOwner = juce::Component::SafePointer<juce::Component>;

// A device without audio has nothing to route. A hosted plug-in is asked itself, and of the
// built-in instruments just one counts.
bool makesOnlyMidi (const InstrumentPlugin& entry)
{
    if (const auto* plugin = entry.instance.get())
        return plugin->producesMidi() && plugin->getTotalNumOutputChannels() == 0;

    return entry.type == InstrumentType::arpSeq;
}

void routeAndOpen (SpoolvaneDelayAudioProcessor& processor, juce::Component& owner, SlotTarget target,
                   const std::shared_ptr<RackEntry>& entry)
{
    // Held weakly, as the entry may be removed while a dialog is open. The lock then gives null,
    // which showEditorOf ignores.
    const auto openEditor = [&processor, weak = std::weak_ptr (entry)] { showEditorOf (processor, weak.lock()); };
    const auto instrument = std::dynamic_pointer_cast<InstrumentPlugin> (entry);
    // An instrument aimed at a given index skips the routing question, one with a negative index
    // may get it.
    const auto takesOverRouting = target.index >= 0;

    if (target.kind == SlotKind::inputInsert)
        showRouteInsertDialog (processor.engine, owner, std::static_pointer_cast<InsertPlugin> (entry), openEditor);
    else if (instrument != nullptr && ! takesOverRouting && ! makesOnlyMidi (*instrument))
        showRouteInstrumentDialog (processor.engine, owner, instrument, openEditor);
    else
        openEditor();
}
} // namespace

void showPluginLibraryMenu (SpoolvaneDelayAudioProcessor& processor, juce::Component& owner, SlotTarget target)
{
    const auto known = processor.engine.rack.host.knownPluginList.getTypes();

    // Copies the list the menu was made from, so an id still finds its plug-in if a scan changes
    // the known ones meanwhile.
    const auto onClosed = [=, &processor, safeOwner = SafeOwner (&owner)] (int itemId)
    {
        if (auto* alive = safeOwner.getComponent())
            handleLibraryChoice (processor, *alive, target, known, itemId);
    };

    makePluginLibraryMenu (known, target.kind)
        .showMenuAsync (juce::PopupMenu::Options().withDeletionCheck (owner), onClosed);
}

void handleLibraryChoice (SpoolvaneDelayAudioProcessor& processor, juce::Component& owner, SlotTarget target,
                          const PluginDescriptions& known, int itemId)
{
    using namespace libraryItem;
    auto& rack = processor.engine.rack;

    const auto arrive = [&processor, target, safeOwner = SafeOwner (&owner)] (const std::shared_ptr<RackEntry>& entry)
    {
        if (auto* alive = safeOwner.getComponent(); alive != nullptr && entry != nullptr)
            routeAndOpen (processor, *alive, target, entry);
    };

    // Tested from the highest base down: 1003 is known[3], 21 is instrument type 2 and 12 is
    // effect type 3. An effect type above 10 would land among the instruments. A dismissed menu
    // gives 0, which matches nothing.
    if (itemId >= pluginBase)
        rack.loadPluginAsync (known[itemId - pluginBase], target, arrive);
    else if (itemId > instrumentBase)
        arrive (rack.createBuiltInInstrument ((InstrumentType) (itemId - instrumentBase), target.index));
    else if (itemId > effectBase)
        arrive (rack.addBuiltInInsert ((EffectType) (itemId - effectBase), target));
    else if (itemId == managePlugins)
        openToolWindow<PluginManagerWindow> (processor.engine, applyPluginManagerChanges);
}
} // namespace corvan
