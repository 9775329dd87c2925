#pragma once

#include "appearance/widgets/Choosers.h"
#include "engine/GlobalSettings.h"

namespace corvan
{
/** The plug-in manager's keys for the two custom folders. Every change is saved at once. The owner places the keys. */
class CustomFolderControls
{
public:
    explicit CustomFolderControls (GlobalSettings&);

    /** By the time of a click the mouse button is up again, so this notes which one went down. */
    struct FolderButton : juce::TextButton
    {
        void mouseDown (const juce::MouseEvent& press) override
        {
            wasRightClicked = press.mods.isRightButtonDown();
            TextButton::mouseDown (press);
        }

        bool wasRightClicked = false;
    };

    std::array<FolderButton, 2> folderButtons;
    juce::TextButton customOnlyButton { "Use Custom VST Folders Only" }, clearButton { "Clear Folders" };

private:
    juce::String& folderOf (std::size_t index) { return index == 0 ? settings.customFolder1 : settings.customFolder2; }

    void folderClicked (std::size_t index);
    void setFolder (std::size_t index, const juce::String& path);
    void setCustomOnly (bool);
    void refresh();

    GlobalSettings& settings;
    FilePicker picker;
};
} // namespace corvan
