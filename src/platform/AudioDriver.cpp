/*
 * Sits between the device manager and the player, passing on the device's callbacks and starting a
 * silent device at the last known rate when no real one runs. The mutex guards deviceIsRunning and
 * standIn together, so that a hand-over in either direction is decided in one piece. It must be
 * recursive, since requestSampleRate() holds it while calling standInIfNeeded().
 */
#include "platform/AudioDriver.h"

namespace corvan
{
AudioDriver::AudioDriver (juce::AudioDeviceManager& deviceManager, juce::AudioIODeviceCallback& callback,
                          double rateWithoutDevice)
    : manager (deviceManager),
      player (callback),
      sampleRate (rateWithoutDevice)
{
    manager.addAudioCallback (this);
    standInIfNeeded();
}

AudioDriver::~AudioDriver()
{
    // Removal can call audioDeviceStopped(), which triggers an update, so the cancelling has to
    // come second.
    manager.removeAudioCallback (this);
    cancelPendingUpdate();
}

void AudioDriver::requestSampleRate (double newRate)
{
    constexpr auto toleranceHz = 1.0;

    // Written as a negation so that NaN is refused too. From 44100, a request for 44100.5 changes
    // nothing, while 48000 goes on.
    if (! (newRate > 0.0) || std::abs (newRate - sampleRate) <= toleranceHz)
        return;

    if (auto* device = manager.getCurrentAudioDevice(); device != nullptr && ! isStandingIn())
    {
        // Asked for a rate that it lacks, the manager would pick some other one.
        if (! device->getAvailableSampleRates().contains (newRate))
            return;

        auto setup = manager.getAudioDeviceSetup();
        setup.sampleRate = newRate;
        manager.setAudioDeviceSetup (setup, true);
    }

    const std::scoped_lock lock (mutex);

    if (! deviceIsRunning)
    {
        standIn.reset();
        sampleRate = newRate;
        standInIfNeeded();
    }
}

bool AudioDriver::isStandingIn() const
{
    const std::scoped_lock lock (mutex);
    return standIn.has_value();
}

void AudioDriver::audioDeviceAboutToStart (juce::AudioIODevice* device)
{
    const std::scoped_lock lock (mutex);
    standIn.reset();
    deviceIsRunning = true;

    if (device->getCurrentSampleRate() > 0.0)
        sampleRate = device->getCurrentSampleRate();

    player.audioDeviceAboutToStart (device);
}

void AudioDriver::audioDeviceStopped()
{
    const std::scoped_lock lock (mutex);

    // A stop that follows no start is not passed on to the player.
    if (std::exchange (deviceIsRunning, false))
        player.audioDeviceStopped();

    // Not at once, since a device that is only changing its settings starts again straight away.
    triggerAsyncUpdate();
}

void AudioDriver::audioDeviceError (const juce::String& message)
{
    player.audioDeviceError (message);
}

void AudioDriver::audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs, float* const* outputs,
                                                    int numOutputs, int numSamples,
                                                    const juce::AudioIODeviceCallbackContext& context)
{
    player.audioDeviceIOCallbackWithContext (inputs, numInputs, outputs, numOutputs, numSamples, context);
}

void AudioDriver::handleAsyncUpdate()
{
    standInIfNeeded();
}

void AudioDriver::standInIfNeeded()
{
    const std::scoped_lock lock (mutex);

    if (! deviceIsRunning && ! standIn)
        standIn.emplace (sampleRate).start (&player);
}
} // namespace corvan
