#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "appearance/widgets/ToolWindow.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** The punch-in options, and the punch points, which are the loop's. Keys it does not use go on to the face, so the
    transport keeps working. Message thread.
*/
class PunchWindow : public ToolWindow, private juce::Timer
{
public:
    explicit PunchWindow (SpoolvaneDelayAudioProcessor&);
    ~PunchWindow() override;

    bool keyStateChanged (bool isKeyDown) override;
    void interfaceChanged() override { buildContent(); }
    void lookChanged() override { buildContent(); }

private:
    class Content;

    void buildContent();
    void timerCallback() override;

    SpoolvaneDelayAudioProcessor& processor;

    /** Where the counter's zero was when the window opened. */
    const double zeroOffsetSeconds;

    std::unique_ptr<Content> content;
};
} // namespace corvan
