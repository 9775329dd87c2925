/*
 * Links the menus to the dispatcher and polls for a changed title, which windowTitleFor() builds
 * afresh from the session and engine each time.
 */
#include "app/shell/MainAppMenuBar.h"

namespace corvan
{
MainAppMenuBar::MainAppMenuBar (SpoolvaneDelayAudioProcessor& owner, EditorServices& editor,
                                CommandDispatcher& dispatcher, juce::DocumentWindow& mainWindow)
    : processor (owner),
      commands (dispatcher),
      window (mainWindow),
      menus (owner, editor, dispatcher.getShortcuts())
{
    constexpr int pollMs = 250;

    window.setMenuBar (this);
    ticks.start (pollMs);
}

MainAppMenuBar::~MainAppMenuBar()
{
    // The window holds a plain pointer to this model, so it must let go before the model is
    // destroyed.
    window.setMenuBar (nullptr);
}

void MainAppMenuBar::menuItemSelected (int commandId, int)
{
    // Quitting takes the same path as the window's close button instead of going through the
    // dispatcher.
    if (commandId == command::quit)
        window.closeButtonPressed();
    else
        commands.run (commandId);
}

/** Menus are built as they open, so only their names need watching, and those change only with the title. */
void MainAppMenuBar::tick()
{
    // The window's own name serves as the last known title, so an unchanged one rebuilds nothing.
    if (const auto title = windowTitleFor (processor); title != window.getName())
    {
        window.setName (title);
        menuItemsChanged();
    }
}

juce::String windowTitleFor (const SpoolvaneDelayAudioProcessor& processor)
{
    const auto& session = processor.session;
    auto title = processor.getName();

    if (session.isUntitled())
        return title;

    title << " - " << session.getReelName();

    // Any slot ranking above autoSave is shown by its number, so main must not rank there if it is
    // to stay untagged.
    if (const auto slot = session.getActiveStateSlot(); slot == ReelSaveSlot::autoSave)
        title << "  [AUTO-SAVE]";
    else if (slot > ReelSaveSlot::autoSave)
        title << "  [SLOT " << (int) slot << "]";

    return processor.engine.hasUnsavedChanges() ? title + "*" : title;
}
} // namespace corvan
