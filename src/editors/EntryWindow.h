#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** The base of a window that edits one entry of the rack. It closes before the entry leaves, by whatever path, and
    hands the keys that it has no use for to the machine's face.
*/
class EntryWindow : public ToolWindow, private Rack::Listener
{
public:
    ~EntryWindow() override;

    /** Brings the entry's window to the front. Nullptr when it has none open. */
    static EntryWindow* raiseFor (const RackEntry&);

    bool belongsToRack() const override { return true; }
    void interfaceChanged() override { sendLookAndFeelChange(); }

protected:
    /** The entry must be in the rack. Its name is the title. */
    EntryWindow (SpoolvaneDelayAudioProcessor&, const RackEntry&, bool nativeTitleBar = true);

private:
    void entryLeaving (RackEntry&) override;

    Rack& rack;
    const RackEntry& entry;
};
} // namespace corvan
