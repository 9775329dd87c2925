#include "harness/FakePlugins.h"

#include "harness/ScratchHome.h"

namespace corvan::test
{
namespace
{
constexpr auto formatName = "Fake";

class PlainParameter : public juce::HostedAudioProcessorParameter
{
public:
    PlainParameter (juce::String nameToShow, bool canBeAutomated) : name (nameToShow), automatable (canBeAutomated) {}

    float getValue() const override { return value; }
    void setValue (float newValue) override { value = newValue; }
    float getDefaultValue() const override { return 0.5f; }
    juce::String getName (int) const override { return name; }
    juce::String getParameterID() const override { return name; }
    juce::String getLabel() const override { return {}; }
    float getValueForText (const juce::String& text) const override { return text.getFloatValue(); }
    bool isAutomatable() const override { return automatable; }

private:
    const juce::String name;
    const bool automatable;
    std::atomic<float> value { 0.5f };
};

class FakeFormat : public juce::AudioPluginFormat
{
    using Description = juce::PluginDescription;

    juce::String getName() const override { return formatName; }
    void findAllTypesForFile (juce::OwnedArray<Description>&, const juce::String&) override {}
    bool fileMightContainThisPluginType (const juce::String& path) override { return juce::File (path).exists(); }
    juce::String getNameOfPluginFromIdentifier (const juce::String& path) override { return path; }
    bool pluginNeedsRescanning (const Description&) override { return false; }
    bool doesPluginStillExist (const Description&) override { return true; }
    bool canScanForPlugins() const override { return false; }
    bool isTrivialToScan() const override { return true; }
    juce::StringArray searchPathsForPlugins (const juce::FileSearchPath&, bool, bool) override { return {}; }
    juce::FileSearchPath getDefaultLocationsToSearch() override { return {}; }
    bool requiresUnblockedMessageThreadDuringCreation (const Description&) const override { return false; }

    void createPluginInstance (const Description& description, double, int, PluginCreationCallback done) override
    {
        juce::FileInputStream file (description.fileOrIdentifier);

        const FakePluginSpec spec { description.name, file.readInt(), file.readInt(),
                                    file.readBool(),  file.readInt(), file.readBool() };

        done (std::make_unique<FakePlugin> (spec, description), {});
    }
};
} // namespace

FakePlugin::FakePlugin (FakePluginSpec specToFollow, juce::PluginDescription ownDescription)
    : AudioPluginInstance (busesOf (specToFollow)),
      spec (specToFollow),
      description (ownDescription)
{
    addHostedParameter (std::make_unique<PlainParameter> ("Gain", true));
    addHostedParameter (std::make_unique<PlainParameter> ("Level", false));
    setLatencySamples (spec.latencySamples);
    lastMidi.ensureSize (4096);
}

FakePlugin::BusesProperties FakePlugin::busesOf (const FakePluginSpec& spec)
{
    const auto buses = BusesProperties().withOutput ("Out", juce::AudioChannelSet::discreteChannels (spec.numOutputs));
    return spec.numInputs > 0 ? buses.withInput ("In", juce::AudioChannelSet::discreteChannels (spec.numInputs))
                              : buses;
}

bool FakePlugin::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto counts = std::pair (layout.getMainInputChannels(), layout.getMainOutputChannels());
    return counts == std::pair (spec.numInputs, spec.numOutputs) || (spec.acceptsStereo && counts == std::pair (2, 2));
}

void FakePlugin::processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    const auto numSamples = audio.getNumSamples();

    lastPeakIn = audio.getMagnitude (0, numSamples);
    lastMidi.clear();
    lastMidi.addEvents (midi, 0, -1, 0);

    for (int channel = 0; channel < getTotalNumOutputChannels(); ++channel)
    {
        if (spec.numInputs == 0)
            juce::FloatVectorOperations::fill (audio.getWritePointer (channel), (float) channel + 1, numSamples);

        audio.applyGain (channel, 0, numSamples, gain().getValue());
    }
}

void FakePlugin::getStateInformation (juce::MemoryBlock& state)
{
    juce::MemoryOutputStream (state, false).writeFloat (gain().getValue());
}

void FakePlugin::setStateInformation (const void* data, int size)
{
    gain().setValueNotifyingHost (juce::MemoryInputStream (data, (std::size_t) size, false).readFloat());
}

juce::PluginDescription installFakePlugin (const FakePluginSpec& spec, const juce::String& folderInHome)
{
    const auto path = scratchFile (folderInHome + "/" + spec.name + ".fake");
    path.deleteFile();
    path.create();

    juce::FileOutputStream file (path);
    file.writeInt (spec.numInputs);
    file.writeInt (spec.numOutputs);
    file.writeBool (spec.acceptsStereo);
    file.writeInt (spec.latencySamples);
    file.writeBool (spec.producesMidi);

    juce::PluginDescription description;
    description.name = spec.name;
    description.pluginFormatName = formatName;
    description.fileOrIdentifier = path.getFullPathName();
    description.isInstrument = spec.numInputs == 0;
    return description;
}

void addFakeFormat (juce::AudioPluginFormatManager& manager)
{
    manager.addFormat (new FakeFormat);
}
} // namespace corvan::test
