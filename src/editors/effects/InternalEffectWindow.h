#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** The window of a built-in effect. It closes when the effect leaves the rack. */
class InternalEffectWindow : public ToolWindow, private Rack::Listener
{
public:
    /** Opens the entry's window, or raises it. Nullptr for an entry that holds no built-in effect. */
    static InternalEffectWindow* show (SpoolvaneDelayAudioProcessor&, const std::shared_ptr<InsertPlugin>&);

    InternalEffectWindow (SpoolvaneDelayAudioProcessor&, const std::shared_ptr<InsertPlugin>&);
    ~InternalEffectWindow() override;

    bool belongsToRack() const override { return true; }
    void interfaceChanged() override { sendLookAndFeelChange(); }

private:
    void entryLeaving (RackEntry&) override;

    Rack& rack;
    const InsertPlugin& entry;
};
} // namespace corvan
