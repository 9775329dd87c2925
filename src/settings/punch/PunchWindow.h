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

private:
    class Content;

    void timerCallback() override;

    SpoolvaneDelayAudioProcessor& processor;
    std::unique_ptr<Content> content;
};
} // namespace corvan
