#pragma once

#include "appearance/looks/SmallLooks.h"
#include "appearance/widgets/Choosers.h"
#include "engine/rack/InstrumentPlugin.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The key under each drum's strip, which names the drum's own sample and loads or clears it from a menu, a file
    chooser or a file dropped on it. The key that a dragged file is over is lit. Message thread.
*/
class DrumSampleKeys
{
public:
    /** `onLoaded` hears of a sample that a voice now plays, and `onChanged` of every change to the reel. */
    DrumSampleKeys (std::shared_ptr<InstrumentPlugin>, std::function<void (int voice)> onLoaded,
                    std::function<void()> onChanged);
    ~DrumSampleKeys();

    void addTo (juce::Component& editor);

    /** False, after telling the user, if the file could not be read. */
    bool load (int voice, const juce::File&);
    void clear (int voice);

    /** The voice whose key lies under a point of the editor, or -1. */
    int voiceAt (juce::Point<int>) const;
    juce::TextButton& key (int voice) const { return *keys[(size_t) voice]; }

    /** Each key shows its voice's sample. */
    void follow();

    static bool isSampleDrag (const juce::StringArray& files);
    void dragMovedTo (juce::Point<int>);
    void dragEnded();
    void drop (const juce::StringArray& files, juce::Point<int>);

private:
    void showMenu (int voice);
    void choose (int voice);

    const std::shared_ptr<InstrumentPlugin> entry;
    const std::function<void (int)> onLoaded;
    const std::function<void()> onChanged;

    RhythmLCDLook look;
    std::vector<std::unique_ptr<juce::TextButton>> keys;
    FilePicker picker;
    int dragOverVoice = -1;

    JUCE_DECLARE_WEAK_REFERENCEABLE (DrumSampleKeys)
};
} // namespace corvan
