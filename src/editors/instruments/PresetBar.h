#pragma once

#include "appearance/looks/SmallLooks.h"

namespace corvan
{
/** The preset key of an editor, which shows the preset in use and opens the preset menu, with a key on either side
    that steps to the previous or the next preset. What the keys do is the editor's. Message thread.
*/
class PresetBar
{
public:
    PresetBar (juce::Component& editor, const juce::String& shownName, bool hasKey, bool hasSteps,
               std::function<void()> openMenu, std::function<void (int step)> step);
    ~PresetBar();

    /** Along the top of the editor, ending at `right`. */
    void layOut (int right, int y, int height);

    juce::TextButton& key() noexcept { return presetButton; }

private:
    RhythmLCDLook lcdLook;
    juce::TextButton presetButton, prevPresetButton { "<" }, nextPresetButton { ">" };
};
} // namespace corvan
