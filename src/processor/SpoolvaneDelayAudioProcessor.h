#pragma once

#include "processor/BlockRenderer.h"
#include "processor/ViewState.h"

namespace corvan
{
/** The machine as the audio device and the views see it. Made and deleted on the message thread. */
class SpoolvaneDelayAudioProcessor final : public juce::AudioProcessor
{
public:
    SpoolvaneDelayAudioProcessor();
    ~SpoolvaneDelayAudioProcessor() override;

    Engine engine { *this };
    LiveBounce liveBounce { engine.reel };
    ViewState view;

    /** Filled in by the application before the device starts. Either may stay empty. */
    juce::AudioDeviceManager* deviceManager = nullptr;
    std::function<std::unique_ptr<juce::AudioProcessorEditor>()> makeEditor;

    /** nullptr while no device is open. */
    juce::AudioIODevice* getOpenDevice() const;

    float getDspLoadPercent() const noexcept { return renderer.getDspLoadPercent(); }

    void prepareToPlay (double sampleRate, int maxBlockSize) override;
    void releaseResources() override {}

    using AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) override
    {
        renderer.process (audio, midi);
    }

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::AudioProcessorEditor* createEditor() override { return makeEditor ? makeEditor().release() : nullptr; }
    bool hasEditor() const override { return makeEditor != nullptr; }

    const juce::String getName() const override { return "QVZ Corvan"; }
    bool isBusesLayoutSupported (const BusesLayout& layout) const override
    {
        return layout.getMainOutputChannels() > 0;
    }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

private:
    BlockRenderer renderer { engine, liveBounce };
};
} // namespace corvan
