#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** The four insert slots of one track, or of the master bus. */
class InsertWindow : public ToolWindow
{
public:
    InsertWindow (SpoolvaneDelayAudioProcessor&, SlotTarget bus);

    bool belongsToRack() const override { return true; }
    void interfaceChanged() override { repaint(); }
};
} // namespace corvan
