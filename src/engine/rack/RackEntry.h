#pragma once

#include "engine/rack/PluginWatcher.h"

namespace corvan
{
/** One place in the rack. It holds a hosted plug-in, a built-in device, or nothing while a plug-in is missing.

    Entries are shared between their list and the windows that edit them. Their plain members belong to the message
    thread, which changes `instance` only while nothing renders.
*/
class RackEntry
{
public:
    virtual ~RackEntry() = default;

    /** While nothing renders this entry. */
    virtual void prepare (double sampleRate, int maxBlockSize);

    /** While nothing renders this entry. Takes a plug-in that is prepared already. */
    void adopt (std::unique_ptr<juce::AudioPluginInstance>, ChangeFlag&);

    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::String name;

    /** Where the user loaded the plug-in from. */
    juce::String customPath;

    /** What the reel said of the device. While that is not here, it is written back so that a save loses nothing. */
    std::unique_ptr<juce::XmlElement> savedElement;

    /** The plug-in that `savedElement` names is still being created. */
    bool loading = false;

protected:
    RackEntry() = default;

    /** Audio thread. Silence on at least two channels, and on as many as the hosted plug-in works on. */
    juce::AudioBuffer<float>& clearedScratch (int numSamples) noexcept;

private:
    int getNumScratchChannels() const noexcept;

    std::optional<PluginWatcher> watcher;
    juce::AudioBuffer<float> scratch;
    int scratchLength = 0;

    JUCE_DECLARE_NON_COPYABLE (RackEntry)
};
} // namespace corvan
