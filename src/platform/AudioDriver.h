#pragma once

#include "platform/SilentDevice.h"

#include <mutex>
#include <optional>

namespace corvan
{
/** Keeps an audio callback running: from the manager's device while one is open, and from a `SilentDevice` otherwise,
    never from both. The manager knows nothing of the stand-in, so it is neither offered nor saved as a choice.

    Use it in place of `addAudioCallback`, on the message thread.
*/
class AudioDriver final : private juce::AudioIODeviceCallback, private juce::AsyncUpdater
{
public:
    AudioDriver (juce::AudioDeviceManager&, juce::AudioIODeviceCallback& player, double rateWithoutDevice);
    ~AudioDriver() override;

    /** Any thread. The stand-in takes over at the rate of the device that went, so that the reel stays on. */
    double getSampleRate() const noexcept { return sampleRate; }

    /** The stand-in runs at any rate; a device that cannot stays at its own. The player has been prepared anew by the
        time this returns.
    */
    void requestSampleRate (double newRate);

    bool isStandingIn() const;

private:
    void audioDeviceAboutToStart (juce::AudioIODevice*) override;
    void audioDeviceStopped() override;
    void audioDeviceError (const juce::String& message) override;

    void audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs, float* const* outputs,
                                           int numOutputs, int numSamples,
                                           const juce::AudioIODeviceCallbackContext&) override;

    void handleAsyncUpdate() override;
    void standInIfNeeded();

    juce::AudioDeviceManager& manager;
    juce::AudioIODeviceCallback& player;
    std::atomic<double> sampleRate;

    /** A driver that dies says so from a thread of its own. */
    mutable std::recursive_mutex mutex;
    bool deviceIsRunning = false;
    std::optional<SilentDevice> standIn;
};
} // namespace corvan
