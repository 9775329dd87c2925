#include "app/flows/Snapshots.h"

#include "appearance/widgets/ToolWindow.h"
#include "reels/ReelFolderLock.h"
#include "support/CommitJournal.h"

namespace corvan
{
namespace
{
constexpr auto notLoadedTitle = "State Not Loaded";

juce::String labelOf (ReelSaveSlot slot)
{
    if (slot == ReelSaveSlot::main)
        return "Main Mix";

    return slot == ReelSaveSlot::autoSave ? "Auto-Save" : "Slot " + juce::String ((int) slot);
}

void closeIfOfRack (ToolWindow& window)
{
    if (window.belongsToRack())
        window.closeToolWindow();
}
} // namespace

Snapshots::Snapshots (const CommandContext& context, ReelSaving& saver) : CommandFamily (context), saving (saver)
{
    using enum ReelSaveSlot;

    commands.add (command::saveSlot2, [this] { askToSave (snapshot2); });
    commands.add (command::saveSlot3, [this] { askToSave (snapshot3); });
    commands.add (command::saveSlot4, [this] { askToSave (snapshot4); });

    commands.add (command::loadMainMix, [this] { askToLoad (main); });
    commands.add (command::loadAutoSave, [this] { askToLoad (autoSave); });
    commands.add (command::loadSlot2, [this] { askToLoad (snapshot2); });
    commands.add (command::loadSlot3, [this] { askToLoad (snapshot3); });
    commands.add (command::loadSlot4, [this] { askToLoad (snapshot4); });
}

void Snapshots::askToSave (ReelSaveSlot slot)
{
    if (session.isUntitled() || refusesAsReadOnly ("Snapshots are"))
        return;

    const auto label = labelOf (slot);
    const auto onSaved = [label] { showNotice ("State Saved", "Mix successfully saved to " + label + "!"); };
    const auto save = [this, slot, onSaved] { saving.startReelSave ({}, slot, onSaved); };

    ask ({ "Save to " + label + "?",
           "This will overwrite any existing state in " + label + ".\nAre you sure?",
           { { "Save State", save } } });
}

void Snapshots::askToLoad (ReelSaveSlot slot)
{
    if (session.isUntitled())
        return;

    ask ({ "Load " + labelOf (slot) + "?",
           "This will replace your current unsaved mix in memory with the saved state.\n\n"
           "To make this state permanent, simply hit 'SAVE REEL' after it loads.",
           { { "Load State", [this, slot] { load (slot); } } } });
}

void Snapshots::load (ReelSaveSlot slot)
{
    constexpr int quickMs = 1000;

    const auto folder = session.getReelFolder();
    const auto notLoaded = "The state of '" + folder.getFileName() + "' was not loaded";

    // A job's window shows only after a while, and until then the face answers.
    if (const auto free = ProgressJob::checkNoneUses (notLoaded); free.failed())
        return reportFailure (notLoadedTitle, free);

    // A journal that anybody may have left in a copy of the reel can name files that take minutes to read, and the
    // tracks take seconds, so both are read while the window goes on answering, and the load reads nothing again.
    const auto completion = std::make_shared<CommitCompletion>();
    std::shared_ptr arrival = session.beginLoad (folder, slot, completion.get());

    const auto complete = [folder, completion, arrival, &reading = session] (const ProgressCallback& report)
    {
        completion->reportTo (report);

        {
            const ReelFolderLock whole (folder);
            std::ignore = finishInterruptedSaves (folder, *completion);
        }

        completion->reportTo (nullptr);

        if (const auto stopped = completion->getStopReason(); stopped.isNotEmpty())
            arrival->status = juce::Result::fail (stopped);

        reading.readArrival (*arrival, report);
        return arrival->status;
    };

    const auto completed = [this, slot, folder, completion, arrival, notLoaded] (const juce::Result& checked)
    {
        // Another reel may have been opened meanwhile, and its state is not this one's.
        if (session.getReelFolder() != folder)
            return;

        // Nothing has changed yet, and nothing does.
        if (arrival->status.failed())
        {
            const auto refused = session.finishLoad (*arrival);

            if (isCancel (checked))
                return reportFailure (notLoadedTitle, checked);

            if (const auto stopped = completion->getStopReason(); stopped.isNotEmpty())
                return reportFailure (notLoadedTitle, juce::Result::fail (notLoaded + ". " + stopped));

            return reportFailure (notLoadedTitle, refused);
        }

        forEachToolWindow (closeIfOfRack);
        showLoaded (slot, session.finishLoad (*arrival));
    };

    const ProgressJob::Style style { .title = "Checking Reel...",
                                     .showAfterMs = quickMs,
                                     .folders = { folder },
                                     .whenCancelled = cancelled ("Loading " + labelOf (slot), "the mix in memory") };

    ProgressJob::launch (std::make_unique<ProgressJob> (style, complete), whileAlive (completed));
}

void Snapshots::showLoaded (ReelSaveSlot slot, const juce::Result& loaded)
{
    if (loaded.failed())
        return reportFailure (notLoadedTitle, loaded);

    // Drawn afresh from the reel's state, so that nothing of the question just closed stays on the face.
    editor.showLoadedReel();
    editor.refreshFace();
    showNotice ("State Loaded", labelOf (slot) + " successfully loaded!");
}
} // namespace corvan
