#pragma once

#include "console/page/AuxReturnControls.h"
#include "console/page/MasterMeter.h"
#include "console/strip/ChannelStripComponent.h"
#include "hosting/rack/StudioRackComponent.h"
#include "support/SharedTimer.h"

namespace corvan
{
/** The mixing desk on the machine's face: a bank of eight strips, the master section, the rack and the aux returns.

    The master fader is the face's, and stands over the slot that is painted here.
*/
class StudioConsoleComponent : public juce::Component, private juce::ChangeListener
{
public:
    explicit StudioConsoleComponent (SpoolvaneDelayAudioProcessor&);
    ~StudioConsoleComponent() override;

    /** Strips beyond the reel's last track are dimmed and do not respond. */
    void showTrackBank (int firstTrack);

    void setWideLayout (bool);

    /** Brings the page up to date now, as it otherwise would at its next tick. */
    void refreshConsole();

    /** For a press on the face, at that place on the screen. */
    void closeTrackInsertWindowsOutside (juce::Point<int>);

    void paint (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override { resized(); }

private:
    void tick();
    void changeListenerCallback (juce::ChangeBroadcaster*) override { sendLookAndFeelChange(); }

    /** What the page itself shows of the reel. */
    void followReel();

    void editNeighbouringName (int position, int step);
    void paintTitle (juce::Graphics&) const;
    void paintMasterFaderMarks (juce::Graphics&);

    SpoolvaneDelayAudioProcessor& processor;
    const std::shared_ptr<SkinManager> skin = getSkinManager();

    geometry::ConsoleLayout layout;
    bool wideLayout = false;

    juce::OwnedArray<ChannelStripComponent> strips;
    MasterMeter masterMeter { processor.engine };
    StudioRackComponent rack { processor };
    std::array<AuxReturnControls, numAuxReturns> auxReturns { { { 0, processor.engine, *this },
                                                                { 1, processor.engine, *this } } };
    SharedTimer ticks { [this] { tick(); } };
};
} // namespace corvan
