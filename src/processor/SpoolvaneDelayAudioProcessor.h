#pragma once

#include "processor/BlockRenderer.h"
#include "processor/FirstRunInstall.h"
#include "processor/ViewState.h"
#include "reels/AutoSaver.h"
#include "reels/SessionLock.h"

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
    ReelLibrary library;
    ReelSession session { engine, library };
    ViewState view;

    /** The application calls this once, at start-up. */
    void installFirstRunContent() { firstRunInstall.emplace (library); }

    /** While this holds, the demo reel may be still to come. */
    bool isInstallingFirstRunContent() const noexcept { return firstRunInstall && ! firstRunInstall->isFinished(); }

    /** Filled in by the application before the device starts. Either may stay empty. */
    juce::AudioDeviceManager* deviceManager = nullptr;
    std::function<std::unique_ptr<juce::AudioProcessorEditor>()> makeEditor;

    /** nullptr while no device is open. */
    juce::AudioIODevice* getOpenDevice() const;

    float getDspLoadPercent() const noexcept { return renderer.getDspLoadPercent(); }
    bool isStandingStill() const noexcept { return renderer.isCoasting(); }

    /** Message thread. Lets a player outside the engine be heard in the mix; nullptr removes it, after which no block
        uses it any more.
    */
    void setLoungePlayer (MixGuest* player)
    {
        const ScopedSuspension suspension (engine.locks);
        renderer.setGuest (player);
    }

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
    void startEngine();
    void finishLiveBounce();

    BlockRenderer renderer { engine, liveBounce };

    /** As the device last started. Under a ScopedTapeAccess. */
    struct DeviceSetup
    {
        double sampleRate = fallbackSampleRate;
        int maxBlockSize = fallbackBlockSize;
        DeviceChannels channels;
    } deviceSetup;

    std::optional<FirstRunInstall> firstRunInstall;
    SessionLock sessionLock;

    /** Last, so that a save under way ends before anything else goes. */
    AutoSaver autoSaver { engine, session };
};
} // namespace corvan
