/*
 * Switches between the stock look and installed skins, and imports and deletes skins through the
 * skin manager. The menu commands carry an index, which is turned into a name at once, and the
 * name is what the later steps use.
 */
#include "app/commands/SkinCommands.h"

#include "appearance/skins/SkinLibrary.h"

namespace corvan
{
SkinCommands::SkinCommands (const CommandContext& context) : CommandFamily (context)
{
    commands.add (command::stockSkin, [this] { useStockSkin(); });
    commands.add (command::importSkin, [this] { importSkin(); });
    commands.addRange (command::useSkin, [this] (int index) { useSkin (index); });
    commands.addRange (command::deleteSkin, [this] (int index) { askToDeleteSkin (index); });
}

void SkinCommands::useStockSkin()
{
    // Done even when no skin is active, so the command still leads out of the minimal interface.
    leaveMinimalInterface();

    if (skins->isActive())
        skins->setActive (false);
}

void SkinCommands::useSkin (int index)
{
    // The list is read anew on each run, and an empty name ends the command before the face is
    // changed.
    const auto name = listInstalledSkins()[index];

    if (name.isEmpty())
        return;

    leaveMinimalInterface();
    const auto loaded = skins->loadSkin (name);
    reportFailure ("Appearance", loaded);

    // After a failed load the active state stays as it was.
    if (loaded)
        skins->setActive (true);
}

void SkinCommands::importSkin()
{
    const auto import = [this] (const juce::File& archive)
    { reportFailure ("Import Skin", skins->importAndSaveSkin (archive)); };

    picker.chooseToOpen ("Import a skin", {}, juce::String ("*") + skinArchiveExtension + ";*.zip", import);
}

void SkinCommands::askToDeleteSkin (int index)
{
    const auto name = listInstalledSkins()[index];

    // Factory skins are refused before the question is asked.
    if (name.isEmpty() || isFactorySkin (name))
        return;

    const auto message = "Delete " + name.quoted()
                         + "?\n\nThe skin folder and its artwork are removed from disk. This cannot be undone.";

    // The name is captured, not the index, as the list may change while the question is open.
    askToConfirm ("Delete Skin", message, "Delete", whileAlive ([this, name] { deleteSkin (name); }));
}

void SkinCommands::deleteSkin (const juce::String& name)
{
    // Has to be read before the deletion, which may alter what the manager reports.
    const auto wasInUse = skins->getPreset() == name;
    const auto deleted = skins->deleteSkin (name);
    reportFailure ("Delete Skin", deleted);

    if (deleted && wasInUse)
        skins->setActive (false);
}

void SkinCommands::leaveMinimalInterface()
{
    // The command is a toggle, so running it unchecked would turn the minimal interface on.
    if (editor.getOption (FaceOption::minimalInterface))
        commands.run (command::minimalInterface);
}
} // namespace corvan
