/*
 * Turns a plug-in description into an instance that can play. createAsync hands the description to
 * the format manager, and when the instance arrives makeReady gives it the play head, its saved
 * state, a bus layout and the current rate and block size, before the completion receives it. The
 * known plug-ins are read from an XML file in the settings folder at construction.
 */
#include "engine/rack/PluginHost.h"

#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
struct ChannelCounts
{
    int inputs, outputs;
};

// In order of preference, as negotiateLayout stops at the first that is accepted. An effect that
// refuses stereo in and out but takes mono in and stereo out gets { 1, 2 } on the master, and on a
// track finds no match unless it also takes { 1, 1 }. Instruments have none, since makeReady
// enables their buses instead.
std::vector<ChannelCounts> preferredLayoutsOf (SlotKind kind)
{
    switch (kind)
    {
        case SlotKind::inputInsert:
        case SlotKind::masterInsert: return { { 2, 2 }, { 1, 2 }, { 1, 1 } };
        case SlotKind::trackInsert: return { { 2, 2 }, { 1, 1 } };
        case SlotKind::auxReturn: return { { 2, 2 } };
        case SlotKind::instrument: break;
    }

    return {};
}

/** A plug-in that accepts none of the layouts keeps its own. */
void negotiateLayout (juce::AudioPluginInstance& plugin, SlotKind kind)
{
    for (const auto [inputs, outputs] : preferredLayoutsOf (kind))
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (juce::AudioChannelSet::canonicalChannelSet (inputs));
        layout.outputBuses.add (juce::AudioChannelSet::canonicalChannelSet (outputs));

        if (plugin.checkBusesLayoutSupported (layout) && plugin.setBusesLayout (layout))
            return;
    }
}
} // namespace

PluginHost::PluginHost()
{
    formatManager.addFormat (new juce::VST3PluginFormat);
    loadKnownPlugins();
}

juce::File PluginHost::getKnownPluginsFile()
{
    return settingsFolder().getChildFile ("known_plugins.xml");
}

void PluginHost::loadKnownPlugins()
{
    if (const auto list = readXmlFile (getKnownPluginsFile()))
        knownPluginList.recreateFromXml (*list);
}

void PluginHost::createAsync (const juce::PluginDescription& description, SlotKind kind, juce::MemoryBlock state,
                              Completion completion)
{
    auto arrive = [host = juce::WeakReference (this), kind, state = std::move (state),
                   completion = std::move (completion)] (auto plugin, const juce::String&)
    {
        // Whoever owns the host may have gone with it, so the completion must not run either.
        if (host == nullptr)
            return;

        if (plugin != nullptr)
            host->makeReady (*plugin, kind, state);

        completion (std::move (plugin));
    };

    formatManager.createPluginInstanceAsync (description, sampleRate, blockSize, std::move (arrive));
}

void PluginHost::makeReady (juce::AudioPluginInstance& plugin, SlotKind kind, const juce::MemoryBlock& state) const
{
    plugin.setPlayHead (playHead);

    // The framework would parse such a state itself, expanding whatever it declares.
    if (! state.isEmpty() && ! isRefusedBinaryXml (state.getData(), state.getSize()))
        plugin.setStateInformation (state.getData(), (int) state.getSize());

    // The layout is settled after the state is restored and before prepareToPlay, which needs the
    // final channel counts.
    if (kind == SlotKind::instrument)
        plugin.enableAllBuses();
    else
        negotiateLayout (plugin, kind);

    // Both values are read on arrival, not when the load was asked for, so a device change in
    // between is taken into account.
    plugin.setRateAndBufferSizeDetails (sampleRate, blockSize);
    plugin.prepareToPlay (sampleRate, blockSize);
}

juce::String describeHighLatency (const juce::AudioPluginInstance& plugin, SlotKind kind, double sampleRate)
{
    constexpr auto toleratedMs = 5.0;
    // 240 samples at 48000 Hz are exactly 5 ms and pass; 480 are 10 ms and bring the warning,
    // except for an instrument.
    const auto latencyMs = plugin.getLatencySamples() * 1000.0 / sampleRate;

    if (kind == SlotKind::instrument || latencyMs <= toleratedMs)
        return {};

    const auto* advice =
        kind == SlotKind::masterInsert
            ? "\n\nWhile this plugin is safe to use on the Master Fader, you may notice the visual tape head and "
              "meters lagging slightly behind the audio coming out of your speakers."
            : " Using this plugin on an Aux or Track Insert will cause phase cancellation (a metallic ringing "
              "sound).\n\nFor best results, only use high-latency mastering plugins on the Master Fader.";

    return plugin.getName() + " requires " + juce::String (latencyMs, 1)
           + "ms of lookahead processing.\n\nBecause Corvan simulates a true physical tape machine, it does not use "
             "digital Delay Compensation."
           + advice;
}
} // namespace corvan
