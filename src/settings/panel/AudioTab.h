#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** What the audio device is doing, which of its output pairs carries the master, and the way to the device window.
    Message thread; it looks at the device twice a second.
*/
class AudioTab : public juce::Component, private juce::Timer
{
public:
    static constexpr int noStereoOutputs = 999;

    /** `onMasterMoved` redraws the console after the master has moved to another pair. */
    AudioTab (SpoolvaneDelayAudioProcessor&, std::function<void()> onMasterMoved);
    ~AudioTab() override;

    void updateStatus();

    /** The item of the pair whose left channel is `left`, counted from 0. */
    void setMasterOutputPair (int itemId);

    void resized() override;

private:
    void timerCallback() override { updateStatus(); }

    SpoolvaneDelayAudioProcessor& processor;
    const std::function<void()> onMasterMoved;
    ConsoleButtonLook keyLook;
    juce::Label title, status, outputHeading, warning;
    juce::ComboBox outputPair;
    juce::TextButton configure { "CONFIGURE AUDIO DEVICE" }, pairRemote { "PAIR BLUETOOTH REMOTE" };
};
} // namespace corvan
