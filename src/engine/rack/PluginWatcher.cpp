/*
 * Keeps the last value heard for each parameter of a plug-in, and marks the reel changed only when
 * an automatable one reports a different value or the plug-in says that its non-parameter state
 * changed.
 */
#include "engine/rack/PluginWatcher.h"

namespace corvan
{
PluginWatcher::PluginWatcher (juce::AudioProcessor& pluginToWatch, ChangeFlag& changeFlag)
    : plugin (pluginToWatch),
      changes (changeFlag)
{
    // The values are filled before listening starts, so the first announcement already has
    // something to compare with.
    for (const auto* parameter : plugin.getParameters())
        values.emplace_back (parameter->getValue());

    plugin.addListener (this);
}

PluginWatcher::~PluginWatcher()
{
    plugin.removeListener (this);
}

void PluginWatcher::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value)
{
    // A plug-in's meters are parameters too, but not ones that can be automated.
    if (! juce::isPositiveAndBelow (index, (int) values.size()) || ! plugin.getParameters()[index]->isAutomatable())
        return;

    if (values[(std::size_t) index].exchange (value) != value)
        changes.markDirty();
}

void PluginWatcher::audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details)
{
    if (details.nonParameterStateChanged)
        changes.markDirty();
}
} // namespace corvan
