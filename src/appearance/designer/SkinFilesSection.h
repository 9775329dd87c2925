#pragma once

#include "appearance/designer/DesignerParts.h"
#include "appearance/widgets/Choosers.h"

namespace corvan::designer
{
/** The master switch, the saved skins, and the ways in and out of an archive. */
class SkinFilesSection : public juce::Component
{
public:
    static constexpr int height = 60;

    /** The width of the block of buttons at the right edge. */
    static constexpr int buttonsWidth = 270;

    explicit SkinFilesSection (SkinManager&);

    void refreshFromSkin();
    void resized() override;

private:
    juce::String suggestedName() const;
    void loadChosenSkin();
    void askSkinName();
    void confirmDeleteSkin();
    void confirmResetAll();
    void importSkinFile();
    void exportSkinFile();

    SkinManager& skin;
    Switch useSkin { "Use Custom Skin", "Off = the stock Normal UI, untouched. Your artwork stays loaded either way." };
    juce::ComboBox savedSkins { "Saved Skins" };
    juce::TextButton resetAll { "Reset All" }, exportFile { "Export..." }, importFile { "Import..." };
    juce::TextButton save { "Save Skin..." }, remove { "Delete" };
    FilePicker picker;
};
} // namespace corvan::designer
