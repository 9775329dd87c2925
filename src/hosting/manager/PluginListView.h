#pragma once

#include "hosting/manager/PluginChecklist.h"

namespace corvan
{
/** The rows of a checklist. A press on one flips its tick. */
class PluginListView : public juce::ListBox, private juce::ListBoxModel
{
public:
    explicit PluginListView (PluginChecklist&);
    ~PluginListView() override;

    /** After a change to the checklist. */
    void refresh();

private:
    int getNumRows() override { return checklist.getNumRows(); }
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;

    PluginChecklist& checklist;
};
} // namespace corvan
