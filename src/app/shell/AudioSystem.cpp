/*
 * Connects three parts: the device manager, the player that feeds the processor, and the driver
 * that carries out the session's requests for a sample rate. The constructor opens the device
 * first and then links the parts; the destructor undoes the links. Changes of the device come back
 * through changeListenerCallback(), which stores the settings that the next start reads in
 * openDevice().
 */
#include "app/shell/AudioSystem.h"

#include "settings/SafeAudioSetupWindow.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
constexpr int stereo = 2;
constexpr double rateWithoutDevice = 48000.0;
} // namespace

AudioSystem::AudioSystem (SpoolvaneDelayAudioProcessor& processorToRun) : processor (processorToRun)
{
    openDevice();

    processor.deviceManager = &deviceManager;
    player.setProcessor (&processor);
    player.setMidiOutput (deviceManager.getDefaultMidiOutput());
    driver.emplace (deviceManager, player, rateWithoutDevice);
    processor.session.requestSampleRate = [this] (double rate) { driver->requestSampleRate (rate); };

    deviceManager.addChangeListener (this);
    listenToAllMidiInputs();
}

AudioSystem::~AudioSystem()
{
    deviceManager.removeChangeListener (this);
    // Cleared before the driver goes, because the callback reaches through it. The processor is
    // only referenced here, so no pointer into this object may stay behind in it.
    processor.session.requestSampleRate = nullptr;
    driver.reset();
    deviceManager.removeMidiInputDeviceCallback ({}, &player);
    player.setMidiOutput (nullptr);
    player.setProcessor (nullptr);
    processor.deviceManager = nullptr;
}

void AudioSystem::openDevice()
{
    const auto saved = readXmlFile (audioDeviceSettingsFile());

    // The first start opens no input: nobody has chosen one yet, and a microphone could howl.
    const auto error = saved != nullptr ? deviceManager.initialise (stereo, stereo, saved.get(), true)
                                        : deviceManager.initialiseWithDefaultDevices (0, stereo);

    if (error.isNotEmpty())
    {
        deviceManager.initialiseWithDefaultDevices (stereo, stereo);
        enableAllInputs();
    }
}

void AudioSystem::enableAllInputs()
{
    auto* device = deviceManager.getCurrentAudioDevice();
    const auto numInputs = device != nullptr ? device->getInputChannelNames().size() : 0;

    // With no device the count is 0, so the first test also guards the pointer used in the second.
    if (numInputs == 0 || device->getActiveInputChannels().countNumberOfSetBits() >= numInputs)
        return;

    auto setup = deviceManager.getAudioDeviceSetup();
    // A device with 8 inputs gets bits 0 to 7 set. The default-channels flag must be off, or the
    // manager would choose the channels itself.
    setup.inputChannels.setRange (0, numInputs, true);
    setup.useDefaultInputChannels = false;
    deviceManager.setAudioDeviceSetup (setup, true);
}

void AudioSystem::listenToAllMidiInputs()
{
    for (const auto& input : juce::MidiInput::getAvailableDevices())
        deviceManager.setMidiInputDeviceEnabled (input.identifier, true);

    // An empty identifier stands for every enabled MIDI input, and the destructor must pass the
    // same one to remove the callback.
    deviceManager.addMidiInputDeviceCallback ({}, &player);
}

void AudioSystem::changeListenerCallback (juce::ChangeBroadcaster*)
{
    player.setMidiOutput (deviceManager.getDefaultMidiOutput());

    // The state is null while no device has been explicitly chosen. In that case, or with no open
    // device, the settings file keeps what it had.
    if (const auto state = deviceManager.createStateXml(); state != nullptr && processor.getOpenDevice() != nullptr)
        std::ignore = writeXmlFile (audioDeviceSettingsFile(), *state);
}
} // namespace corvan
