#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace corvan::test
{
struct FakePluginSpec
{
    juce::String name = "Fake";

    /** It accepts no other layout. Without inputs it is an instrument, whose output n carries n + 1 times its gain. */
    int numInputs = 2, numOutputs = 2;

    /** Accepted as well as its own layout. */
    bool acceptsStereo = false;

    int latencySamples = 0;

    /** It sends on the events that it is given. */
    bool producesMidi = false;
};

/** A plug-in that multiplies by its one setting, and remembers what its host did with it. */
class FakePlugin : public juce::AudioPluginInstance
{
public:
    FakePlugin (FakePluginSpec, juce::PluginDescription);

    /** 0 to 1, and all of its state. */
    juce::AudioProcessorParameter& gain() const { return *getParameters()[0]; }

    /** Reports the output level, as a parameter that cannot be automated. */
    juce::AudioProcessorParameter& meter() const { return *getParameters()[1]; }

    juce::MidiBuffer lastMidi;
    float lastPeakIn = 0.0f;
    double preparedRate = 0.0;

    const juce::String getName() const override { return spec.name; }
    void fillInPluginDescription (juce::PluginDescription& result) const override { result = description; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;
    void prepareToPlay (double sampleRate, int) override { preparedRate = sampleRate; }
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void*, int) override;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return spec.producesMidi; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

private:
    static BusesProperties busesOf (const FakePluginSpec&);

    const FakePluginSpec spec;
    const juce::PluginDescription description;
};

/** Writes a file that stands for the plug-in, and describes it. It loads for as long as that file exists. */
juce::PluginDescription installFakePlugin (const FakePluginSpec& = {}, const juce::String& folderInHome = "plugins");

/** Lets a host load what `installFakePlugin` describes. */
void addFakeFormat (juce::AudioPluginFormatManager&);
} // namespace corvan::test
