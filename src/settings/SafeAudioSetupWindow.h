#pragma once

#include "appearance/widgets/ToolWindow.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace corvan
{
/** Where the choice of device is kept between runs, as the manager's own "DEVICESETUP" element. */
juce::File audioDeviceSettingsFile();

/** Chooses the audio device, its rate and channels, and the MIDI ports. However it is closed, it stores the choice. */
class SafeAudioSetupWindow : public ToolWindow
{
public:
    /** The manager must outlive the window; without one the window is empty. `onClosed` is for the close button only. */
    explicit SafeAudioSetupWindow (juce::AudioDeviceManager*, std::function<void()> onClosed = {});
    ~SafeAudioSetupWindow() override;

    void paintOverChildren (juce::Graphics&) override;
    void closeButtonPressed() override;
    void interfaceChanged() override;

private:
    juce::AudioDeviceManager* const manager;
    const std::function<void()> onClosed;
};
} // namespace corvan
