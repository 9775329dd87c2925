#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "editors/rhythm/RhythmSteps.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** The rhythm machine's steps, large, for editing while it plays. It edits and follows the same steps as the editor.
    Message thread.
*/
class RhythmBreakoutComponent : public juce::Component, private juce::Timer
{
public:
    RhythmBreakoutComponent (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);
    ~RhythmBreakoutComponent() override;

    RhythmSteps& getSteps() noexcept { return steps; }
    juce::TextButton clearButton { "CLEAR" };

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override;
    void parentHierarchyChanged() override { lookAndFeelChanged(); }

private:
    void timerCallback() override;

    SpoolvaneDelayAudioProcessor& processor;
    const std::shared_ptr<InstrumentPlugin> entry;
    RhythmButtonLook keyLook;
    RhythmSteps steps;
    std::vector<std::unique_ptr<juce::Label>> voiceLabels;
};

/** "Velloran Sequencer": resizable, in the proportions of its grid, and as large as it was last left in this run, in
    the middle of the main display.
*/
class RhythmBreakoutWindow : public ToolWindow
{
public:
    RhythmBreakoutWindow (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);
    ~RhythmBreakoutWindow() override;

    void interfaceChanged() override { sendLookAndFeelChange(); }

    RhythmBreakoutComponent& getContent() noexcept { return content; }

    /** Remembers the size, unless the window is minimised, hidden or squeezed to a sliver. */
    void resized() override;

private:
    RhythmBreakoutComponent content;
};
} // namespace corvan
