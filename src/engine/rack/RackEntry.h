#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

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

    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::String name;

    /** Where the user loaded the plug-in from. */
    juce::String customPath;

    /** What the reel said of a device that is not here, to be written back so that a save does not lose it. */
    std::unique_ptr<juce::XmlElement> savedElement;

    /** The plug-in that `savedElement` names is still being created. */
    bool loading = false;

protected:
    RackEntry() = default;

    /** Audio thread. Silence on at least two channels, and on as many as the hosted plug-in works on. */
    juce::AudioBuffer<float>& clearedScratch (int numSamples) noexcept;

private:
    int getNumScratchChannels() const noexcept;

    juce::AudioBuffer<float> scratch;

    JUCE_DECLARE_NON_COPYABLE (RackEntry)
};
} // namespace corvan
