#include "processor/SpoolvaneDelayAudioProcessor.h"

#include "engine/EngineState.h"

namespace corvan
{
SpoolvaneDelayAudioProcessor::SpoolvaneDelayAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::discreteChannels (maxDeviceChannels))
                          .withOutput ("Output", juce::AudioChannelSet::discreteChannels (maxDeviceChannels)))
{
}

SpoolvaneDelayAudioProcessor::~SpoolvaneDelayAudioProcessor() = default;

juce::AudioIODevice* SpoolvaneDelayAudioProcessor::getOpenDevice() const
{
    auto* device = deviceManager != nullptr ? deviceManager->getCurrentAudioDevice() : nullptr;
    return device != nullptr && device->isOpen() ? device : nullptr;
}

void SpoolvaneDelayAudioProcessor::prepareToPlay (double sampleRate, int maxBlockSize)
{
    sampleRate = sampleRateOrFallback (sampleRate);
    maxBlockSize = maxBlockSize > 0 ? maxBlockSize : fallbackBlockSize;

    const ScopedTapeAccess access (engine.locks);
    engine.prepare (sampleRate, maxBlockSize);
    renderer.prepare (sampleRate, maxBlockSize, DeviceChannels (getOpenDevice()));
}

void SpoolvaneDelayAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    copyXmlToBinary (*writeEngineState (engine), destination);
}

void SpoolvaneDelayAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (const auto state = getXmlFromBinary (data, sizeInBytes))
        readEngineState (engine, *state);
}
} // namespace corvan
