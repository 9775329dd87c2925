#pragma once

#include "appearance/looks/SmallLooks.h"
#include "editors/effects/ControlCell.h"
#include "editors/effects/EffectDisplay.h"
#include "engine/Engine.h"

namespace corvan
{
/** The faceplate of a built-in effect, made from its table of controls. It takes the size that they need. */
class EffectPanel : public juce::Component, private juce::Timer, private juce::ChangeListener
{
public:
    /** The entry holds a built-in effect. On an aux return, the panel edits the reel's parameters. */
    EffectPanel (Engine&, std::shared_ptr<InsertPlugin>, bool isOnAuxReturn);
    ~EffectPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { sendLookAndFeelChange(); }

    /** The equalizer's controls stand in a column for each band; the others' in one row. */
    int getNumRows() const noexcept;
    int getCellsWidth() const;

    const std::shared_ptr<InsertPlugin> entry;
    const std::shared_ptr<SkinManager> skin = getSkinManager();
    RackButtonLook keyLook;

    std::unique_ptr<EffectDisplay> display;
    juce::OwnedArray<ControlCell> cells;
};
} // namespace corvan
