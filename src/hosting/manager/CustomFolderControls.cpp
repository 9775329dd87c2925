/*
 * Ties the buttons for two custom plug-in folders and the switch for using them exclusively to the
 * global settings. A change is written to the settings, saved, and then read back by refresh, so
 * the buttons show what the settings hold.
 */
#include "hosting/manager/CustomFolderControls.h"

#include "scanner/PluginSearch.h"

namespace corvan
{
CustomFolderControls::CustomFolderControls (GlobalSettings& globalSettings) : settings (globalSettings)
{
    for (std::size_t index = 0; index < folderButtons.size(); ++index)
        folderButtons[index].onClick = [this, index] { folderClicked (index); };

    customOnlyButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffd35400));
    customOnlyButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    customOnlyButton.setClickingTogglesState (true);
    customOnlyButton.onClick = [this] { setCustomOnly (customOnlyButton.getToggleState()); };

    // Empties both paths first and leaves saving and refreshing to setCustomOnly, which does both
    // once for the whole change.
    clearButton.onClick = [this]
    {
        for (std::size_t index = 0; index < folderButtons.size(); ++index)
            folderOf (index).clear();

        setCustomOnly (false);
    };

    refresh();
}

void CustomFolderControls::folderClicked (std::size_t index)
{
    // Resets the note as it reads it. Otherwise a later click without a mouse press, such as one
    // from the keyboard, would clear the folder again.
    if (std::exchange (folderButtons[index].wasRightClicked, false))
        return setFolder (index, {});

    const auto choose = [this, index] (const juce::File& folder)
    {
        // A result that is not an existing folder leaves the old path in place.
        if (folder.isDirectory())
            setFolder (index, folder.getFullPathName());
    };

    picker.chooseFolder ("Select Custom VST Folder", juce::File::getSpecialLocation (juce::File::userHomeDirectory),
                         choose);
}

void CustomFolderControls::setFolder (std::size_t index, const juce::String& path)
{
    folderOf (index) = path;
    settings.saveGlobalSettings();
    refresh();
}

void CustomFolderControls::setCustomOnly (bool customOnly)
{
    settings.useCustomFoldersOnly = customOnly;
    settings.saveGlobalSettings();
    settings.save (&settings.useCustomFoldersOnly);
    refresh();
}

void CustomFolderControls::refresh()
{
    for (std::size_t index = 0; index < folderButtons.size(); ++index)
    {
        auto& button = folderButtons[index];
        const auto& path = folderOf (index);

        button.setButtonText (path.isEmpty() ? "+ VST Folder " + juce::String (index + 1) : lastPathComponent (path));
        button.setTooltip (path.isEmpty() ? "Click to set custom VST folder" : path + "\nRight-click to clear.");
    }

    // Without a notification, as that would run the button's onClick and save the settings a
    // second time.
    customOnlyButton.setToggleState (settings.useCustomFoldersOnly, juce::dontSendNotification);
}
} // namespace corvan
