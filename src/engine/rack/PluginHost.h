#pragma once

#include "engine/rack/SlotTarget.h"
#include "support/Constants.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace corvan
{
/** Knows the installed plug-ins, and makes instances of them that are ready to play. Message thread. */
class PluginHost
{
public:
    using Completion = std::function<void (std::unique_ptr<juce::AudioPluginInstance>)>;

    /** Reads the list of known plug-ins. */
    PluginHost();

    juce::AudioPluginFormatManager formatManager;
    juce::KnownPluginList knownPluginList;

    /** What plug-ins ask for the position. Set it before the first one is made. */
    juce::AudioPlayHead* playHead = nullptr;

    /** What new devices are prepared for. */
    double sampleRate = fallbackSampleRate;
    int blockSize = fallbackBlockSize;

    static juce::File getKnownPluginsFile();

    /** The completion comes later, with nullptr if the plug-in could not be made, and never once the host is gone.
        An empty `state` leaves the plug-in at its defaults.
    */
    void createAsync (const juce::PluginDescription&, SlotKind, juce::MemoryBlock state, Completion);

private:
    void loadKnownPlugins();
    void makeReady (juce::AudioPluginInstance&, SlotKind, const juce::MemoryBlock& state) const;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PluginHost)
};

/** What to tell the user of a plug-in that looks so far ahead that it will be heard; empty for any other. */
juce::String describeHighLatency (const juce::AudioPluginInstance&, SlotKind, double sampleRate);
} // namespace corvan
