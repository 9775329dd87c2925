/*
 * Ties the audio device to the engine, the renderer and the session. prepareToPlay() stores the
 * device's setup and starts the engine if the session admits the sample rate; otherwise blocks
 * stay silent. The session can start the engine later from the same stored setup, and its reset
 * ends a live bounce.
 */
#include "processor/SpoolvaneDelayAudioProcessor.h"

#include "engine/EngineState.h"
#include "support/XmlFiles.h"

namespace corvan
{
SpoolvaneDelayAudioProcessor::SpoolvaneDelayAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::discreteChannels (maxDeviceChannels))
                          .withOutput ("Output", juce::AudioChannelSet::discreteChannels (maxDeviceChannels)))
{
    session.startEngine = [this] { startEngine(); };
    session.onReset = [this] { finishLiveBounce(); };
}

SpoolvaneDelayAudioProcessor::~SpoolvaneDelayAudioProcessor() = default;

juce::AudioIODevice* SpoolvaneDelayAudioProcessor::getOpenDevice() const
{
    auto* device = deviceManager != nullptr ? deviceManager->getCurrentAudioDevice() : nullptr;
    return device != nullptr && device->isOpen() ? device : nullptr;
}

void SpoolvaneDelayAudioProcessor::prepareToPlay (double sampleRate, int maxBlockSize)
{
    const ScopedTapeAccess access (engine.locks);

    // A block size of 0 would leave the renderer paused, hence the fallback.
    deviceSetup = { sampleRateOrFallback (sampleRate), maxBlockSize > 0 ? maxBlockSize : fallbackBlockSize,
                    DeviceChannels (getOpenDevice()) };

    if (session.admitsDevice (deviceSetup.sampleRate))
        startEngine();
    else
        renderer.pause();
}

// Reads the stored setup, so the caller holds the tape access. The renderer comes second, since
// its prepare() ends a pause.
void SpoolvaneDelayAudioProcessor::startEngine()
{
    engine.prepare (deviceSetup.sampleRate, deviceSetup.maxBlockSize);
    renderer.prepare (deviceSetup.sampleRate, deviceSetup.maxBlockSize, deviceSetup.channels);
}

void SpoolvaneDelayAudioProcessor::finishLiveBounce()
{
    if (const auto finished = liveBounce.stop(); finished.failed())
        engine.notices.show ("Bounce Failed", finished.getErrorMessage());
}

void SpoolvaneDelayAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    copyXmlToBinary (*writeEngineState (engine), destination);
}

void SpoolvaneDelayAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // A negative size would turn into a huge one in the cast, so it is cut to 0 first. Data that
    // yields no XML leaves the engine as it is.
    if (const auto state = xmlFromBinary (data, (size_t) std::max (0, sizeInBytes)))
        readEngineState (engine, *state);
}
} // namespace corvan
