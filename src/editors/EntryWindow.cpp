/*
 * Ties a tool window to one rack entry. The window listens to the rack for as long as it lives,
 * closes when its own entry leaves, and passes unhandled keys on to the main editor.
 */
#include "editors/EntryWindow.h"

#include "appearance/CommandIds.h"

namespace corvan
{
EntryWindow::EntryWindow (SpoolvaneDelayAudioProcessor& processor, const RackEntry& entryToEdit, bool nativeTitleBar)
    : ToolWindow ({ .title = entryToEdit.name,
                    .keys = Keys::escapeClosesAndTabCycles,
                    .alwaysOnTop = true,
                    .nativeTitleBar = nativeTitleBar }),
      rack (processor.engine.rack),
      entry (entryToEdit)
{
    onUnhandledKey = [&processor] (const juce::KeyPress& key) { return forwardKeyToMainEditor (processor, key); };
    rack.addListener (this);
}

EntryWindow::~EntryWindow()
{
    rack.removeListener (this);
}

EntryWindow* EntryWindow::raiseFor (const RackEntry& wanted)
{
    EntryWindow* open = nullptr;

    const auto lookAt = [&] (ToolWindow& window)
    {
        // Entries are compared by address, so two with the same name keep separate windows.
        if (auto* candidate = dynamic_cast<EntryWindow*> (&window); candidate && &candidate->entry == &wanted)
            open = candidate;
    };

    forEachToolWindow (lookAt);

    if (open != nullptr)
        raiseToolWindow (*open);

    return open;
}

void EntryWindow::entryLeaving (RackEntry& leaving)
{
    // The rack reports other entries as well, and those must not close this window.
    if (&leaving == &entry)
        closeToolWindow();
}
} // namespace corvan
