#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "engine/Engine.h"
#include "hosting/manager/CustomFolderControls.h"
#include "hosting/manager/PluginListUpdates.h"
#include "hosting/manager/PluginListView.h"

namespace corvan
{
/** Lists the known plug-ins and those found on the disk, and hands what the user has ticked to its callback. */
class PluginManagerWindow : public ToolWindow
{
public:
    /** Called at most once, as the window closes. */
    using ApplyCallback = std::function<void (PluginHost&, const PluginListChanges&)>;

    PluginManagerWindow (Engine&, ApplyCallback);
    ~PluginManagerWindow() override;

    void resized() override;
    void interfaceChanged() override;

private:
    void connectControls();
    void applyFilter();
    void selectShown (bool selected);
    void searchDisk();
    void rescanFailed();
    void confirmRemoveOrScan();
    void applyAndClose (const PluginListChanges&);

    PluginHost& host;
    GlobalSettings& settings;
    const ApplyCallback onApply;
    PluginChecklist checklist { host.knownPluginList.getTypes() };

    juce::Component content;
    juce::TextEditor searchBox;
    juce::TextButton unscannedButton { "Unscanned Only" }, selectButton { "Select All" },
        deselectButton { "Deselect All" };
    PluginListView list { checklist };
    CustomFolderControls folders { settings };
    juce::TextButton rescanButton { "Rescan Failed" }, scanButton { "Scan Folders" }, applyButton { "Apply Changes" };
    juce::Label note;
};
} // namespace corvan
