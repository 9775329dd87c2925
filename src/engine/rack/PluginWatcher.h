#pragma once

#include "engine/ChangeFlag.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace corvan
{
/** Marks the reel changed when a hosted plug-in's settings are changed in its own editor. */
class PluginWatcher : private juce::AudioProcessorListener
{
public:
    PluginWatcher (juce::AudioProcessor&, ChangeFlag&);
    ~PluginWatcher() override;

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override;

    juce::AudioProcessor& plugin;
    ChangeFlag& changes;

    /** Plug-ins also announce values that have not moved, for instance some time after a state was restored. */
    std::vector<Relaxed<float>> values;

    JUCE_DECLARE_NON_COPYABLE (PluginWatcher)
};
} // namespace corvan
