#pragma once

#include "platform/AudioDriver.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace corvan
{
/** Opens the saved audio device, or else the default one, and every MIDI input, and runs the processor from them for
    as long as it lives. It remembers each change of the device. Message thread.
*/
class AudioSystem : private juce::ChangeListener
{
public:
    explicit AudioSystem (SpoolvaneDelayAudioProcessor&);
    ~AudioSystem() override;

private:
    void openDevice();
    void enableAllInputs();
    void listenToAllMidiInputs();
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    SpoolvaneDelayAudioProcessor& processor;
    juce::AudioDeviceManager deviceManager;
    juce::AudioProcessorPlayer player;
    std::optional<AudioDriver> driver;
};
} // namespace corvan
