/*
 * Adds a kit from a chosen archive: the archive becomes a kit folder, the folder is offered to the
 * instruments of the rack, and a notice tells how it went.
 */
#include "app/commands/KitCommands.h"

#include "instruments/FactoryKits.h"

namespace corvan
{
KitCommands::KitCommands (const CommandContext& context) : CommandFamily (context)
{
    const auto add = [this] (const juce::File& archive) { addKit (archive); };
    commands.add (command::addKit, [this, add] { picker.chooseToOpen ("Add Kit", {}, "*.qxkit;*.zip", add); });
}

void KitCommands::addKit (const juce::File& archive)
{
    const auto folder = importKitFile (archive);

    // An empty juce::File means that the import gave no folder, so nothing is offered to the rack.
    if (folder == juce::File())
        return showWarning ("Add Kit", "That file isn't a valid Corvan kit.");

    const auto* outcome = importKitFolder (folder) > 0 ? " loaded into your Sampler + drum machine."
                                                       : " saved. Add a Sampler or Velloran drum machine to use it.";

    showNotice ("Kit Added", folder.getFileName() + outcome);
}

int KitCommands::importKitFolder (const juce::File& folder)
{
    auto count = 0;

    // Empty slots are passed over. With three slots, one empty and one whose engine doesn't take
    // the kit, the count ends at 1.
    for (const auto& entry : engine.rack.instruments.instrumentSlots)
        if (entry->engine != nullptr && loadKitInto (*entry->engine, folder))
            ++count;

    // With no taker the session is unchanged and isn't marked, and addKit() words its notice for a
    // kit that is only saved.
    if (count > 0)
        engine.changes.markDirty();

    return count;
}
} // namespace corvan
