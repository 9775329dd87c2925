/*
 * Routes what the editor receives, such as menu commands, keys, dropped files and requests to open
 * or quit, to the objects that handle it. Those objects live together in one private structure and
 * share a context holding the processor, the editor, the command table and the panels. The
 * dispatcher keeps no state besides that structure, and its methods only pass calls on.
 */
#include "app/commands/CommandDispatcher.h"

#include "app/commands/GroupCommands.h"
#include "app/commands/HelpCommands.h"
#include "app/commands/KeyboardHandler.h"
#include "app/commands/KitCommands.h"
#include "app/commands/PanelCommands.h"
#include "app/commands/SkinCommands.h"
#include "app/commands/SwitchCommands.h"
#include "app/commands/TrackCommands.h"
#include "app/commands/ViewCommands.h"
#include "app/commands/WindowCommands.h"
#include "app/flows/ReelFiles.h"
#include "app/flows/ReelLeaving.h"
#include "app/flows/Snapshots.h"

namespace corvan
{
// Members are built in the order they are declared, not in that of the constructor's list. The
// table and the panels must therefore stand above the context that is made from them, and the
// context above all that take it.
struct CommandDispatcher::Families
{
    Families (SpoolvaneDelayAudioProcessor& processor, EditorServices& editor)
        : panels (editor),
          context { processor, editor, table, panels }
    {
    }

    CommandTable table;
    ShortcutBindings shortcuts;
    OverlayPanels panels;
    const CommandContext context;

    // Saving comes first because leaving, opening and the snapshots are each given it; likewise
    // opening stands above the files that use it.
    ReelSaving saving { context };
    ReelLeaving leaving { context, saving };
    ReelOpening opening { context, saving };
    ReelFiles files { context, opening };
    Snapshots snapshots { context, saving };

    SwitchCommands switches { context };
    ViewCommands view { context };
    SkinCommands skins { context };
    TrackCommands tracks { context };
    GroupCommands groups { context };
    KitCommands kits { context };
    HelpCommands help { context };

    // The keyboard and the panels are given the same bindings, so neither holds a copy that could
    // differ.
    KeyboardHandler keyboard { context, shortcuts };
    PanelCommands panelCommands { context, shortcuts };
    WindowCommands windows { context };
};

CommandDispatcher::CommandDispatcher (SpoolvaneDelayAudioProcessor& processor, EditorServices& editor)
    : families (std::make_unique<Families> (processor, editor))
{
}

// Defined here because the unique_ptr can delete the structure only where its full type is known.
CommandDispatcher::~CommandDispatcher() = default;

void CommandDispatcher::run (int commandId, int argument)
{
    families->table.run (commandId, argument);
}

bool CommandDispatcher::keyPressed (const juce::KeyPress& key)
{
    return families->keyboard.keyPressed (key);
}

void CommandDispatcher::keyStateChanged()
{
    families->keyboard.dropReleasedKeys();
}

bool CommandDispatcher::isInterestedInFileDrag (const juce::StringArray& paths)
{
    // One importable path is enough to accept a mixed drag; an empty list is refused.
    return std::any_of (paths.begin(), paths.end(), PanelCommands::isImportable);
}

void CommandDispatcher::filesDropped (const juce::StringArray& paths)
{
    // Gets the whole list as dropped, including paths that did not pass the test for the drag.
    families->panelCommands.importFiles (paths);
}

bool CommandDispatcher::closePanelsOnPress (const juce::MouseEvent& press)
{
    return families->panelCommands.closeOnPress (press);
}

void CommandDispatcher::openReel (const juce::File& reelFolder)
{
    families->opening.open (reelFolder);
}

juce::Result CommandDispatcher::saveReelIfOpen (const juce::File& reelFolder)
{
    // The result goes back to the tape room, which asks for the save through its own callback.
    return families->saving.saveIfOpen (reelFolder);
}

void CommandDispatcher::openAudioSetup (std::function<void()> onClosed)
{
    families->panelCommands.openAudioSetup (std::move (onClosed));
}

void CommandDispatcher::openReelFile (const juce::File& file)
{
    // Takes a file, where openReel takes a reel's folder, and so goes through the part that was
    // built on top of opening.
    families->files.openHandedOver (file);
}

void CommandDispatcher::requestQuit (std::function<void()> onMayQuit)
{
    // The callback is handed over, not called here; whether and when to quit is left to the
    // leaving flow.
    families->leaving.requestQuit (std::move (onMayQuit));
}

// The reference points into the private structure, so it must not be kept longer than the
// dispatcher.
const ShortcutBindings& CommandDispatcher::getShortcuts() const noexcept
{
    return families->shortcuts;
}
} // namespace corvan
