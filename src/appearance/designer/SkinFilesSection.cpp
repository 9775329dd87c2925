/*
 * Lets the user switch the skin on, and load, save, delete, import, export or reset it. Each
 * button passes its work to the `SkinManager`, mostly after a question or a file chooser whose
 * answer arrives in a callback, and failures go to `report`. `refreshFromSkin` then derives the
 * list, the selection and the enabled buttons from the manager and the installed skins.
 */
#include "appearance/designer/SkinFilesSection.h"

#include "appearance/skins/SkinLibrary.h"
#include "appearance/widgets/Alerts.h"
#include "platform/UserFolders.h"

namespace corvan::designer
{
SkinFilesSection::SkinFilesSection (SkinManager& manager) : skin (manager)
{
    savedSkins.setTextWhenNothingSelected ("Saved Skins...");

    useSkin.onClick = [this] { skin.setActive (useSkin.getToggleState()); };
    savedSkins.onChange = [this] { loadChosenSkin(); };
    resetAll.onClick = [this] { confirmResetAll(); };
    exportFile.onClick = [this] { exportSkinFile(); };
    importFile.onClick = [this] { importSkinFile(); };
    save.onClick = [this] { askSkinName(); };
    remove.onClick = [this] { confirmDeleteSkin(); };

    for (auto* part : std::initializer_list<Component*> { &useSkin, &resetAll, &exportFile, &importFile, &savedSkins,
                                                          &save, &remove })
        addAndMakeVisible (part);
}

void SkinFilesSection::refreshFromSkin()
{
    const auto names = listInstalledSkins();
    savedSkins.clear (juce::dontSendNotification);
    savedSkins.addItemList (names, 1);
    // The ids start at 1, because a combo box takes 0 for no selection. The third name has index 2
    // and id 3; a preset that is not in the list has index -1 and so id 0, which shows the "Saved
    // Skins..." text.
    savedSkins.setSelectedId (names.indexOf (skin.getPreset()) + 1, juce::dontSendNotification);

    useSkin.setToggleState (skin.isActive(), juce::dontSendNotification);
    // Reads the selection made above, so it must come after it.
    remove.setEnabled (savedSkins.getSelectedId() != 0);
    exportFile.setEnabled (skin.countLoadedImages() > 0);
}

void SkinFilesSection::resized()
{
    // Two rows of 26 in a height of 60 leave 8 between them.
    constexpr int rowHeight = 26, gap = 6;
    auto top = getLocalBounds().removeFromTop (rowHeight);
    auto bottom = getLocalBounds().removeFromBottom (rowHeight);

    useSkin.setBounds (top.removeFromLeft (150));
    // The 270 pixels divide into three buttons of 86 with two gaps of 6, and in the lower row into
    // two of 132 with one gap, so both blocks line up.
    auto buttons = top.removeFromRight (buttonsWidth);
    resetAll.setBounds (buttons.removeFromLeft (86));
    exportFile.setBounds (buttons.removeFromLeft (gap + 86).withTrimmedLeft (gap));
    importFile.setBounds (buttons.withTrimmedLeft (gap));

    buttons = bottom.removeFromRight (buttonsWidth);
    save.setBounds (buttons.removeFromLeft (132));
    remove.setBounds (buttons.withTrimmedLeft (gap));
    savedSkins.setBounds (bottom.withTrimmedRight (8));
}

// Used both for the save prompt and for the export. A preset whose name is empty once sanitised
// falls back to a fixed name.
juce::String SkinFilesSection::suggestedName() const
{
    const auto name = sanitiseFileName (skin.getPreset());
    return name.isNotEmpty() ? name : "My Skin";
}

void SkinFilesSection::loadChosenSkin()
{
    if (savedSkins.getSelectedId() == 0)
        return;

    report (skin.loadSkin (savedSkins.getText()));
    // Runs after a failure too, so that the box goes back to the preset that the manager reports
    // instead of the one that was picked.
    refreshFromSkin();
}

// An answer can come after the window has closed, so the next three reach the skin without it.

void SkinFilesSection::askSkinName()
{
    askForText ({ "Save Skin", "Name this skin:", "Name:", suggestedName(), "Save" },
                [] (const auto& name) { report (getSkinManager()->saveSkin (name)); });
}

void SkinFilesSection::confirmDeleteSkin()
{
    // Taken now and copied into the callback, so the skin deleted is the one named in the
    // question, even if the selection changes before the answer.
    const auto name = savedSkins.getText();

    askToConfirm ("Delete Skin",
                  "Delete the saved skin \"" + name + "\"?\n\nThe images you have loaded right now are not affected.",
                  "OK", [name] { report (getSkinManager()->deleteSkin (name)); });
}

void SkinFilesSection::confirmResetAll()
{
    askToConfirm ("Reset All",
                  "Clear every loaded image and go back to the stock artwork?\n\nYour saved skins are not affected.",
                  "OK", [] { report (getSkinManager()->resetAll()); });
}

void SkinFilesSection::importSkinFile()
{
    picker.chooseToOpen ("Import a skin", {}, juce::String ("*") + skinArchiveExtension + ";*.zip",
                         [this] (const auto& file) { report (skin.importSkin (file)); });
}

void SkinFilesSection::exportSkinFile()
{
    // Fixed before the chooser opens. It is the proposed file name and also the name given to
    // `exportSkin`, which stays the same if the user picks another file name.
    const auto name = suggestedName();

    const auto finishExport = [this, name] (const juce::File& file)
    {
        if (const auto exported = skin.exportSkin (file, name); exported.failed())
            report (exported);
        else
            showNotice ("Export Skin", "Saved:\n" + file.getFullPathName());
    };

    picker.chooseToSave ("Export this skin", desktopFolder().getChildFile (name + skinArchiveExtension), finishExport);
}
} // namespace corvan::designer
