#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** Whether the clip reaches any part of the area. Once the drawing is scaled, the framework's own test looks only at
    the clip's bounds, and those span the whole frame when places far apart have changed, as the meters do.
*/
inline bool clipReaches (juce::Graphics& g, juce::Rectangle<int> area)
{
    const juce::Graphics::ScopedSaveState saved (g);
    return g.reduceClipRegion (area);
}
} // namespace corvan
