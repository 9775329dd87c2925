#pragma once

#include "appearance/looks/SmallLooks.h"
#include "instruments/rhythm/RhythmMachineEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
class InstrumentPlugin;
class ModernLookAndFeel;

/** Null unless the entry holds a rhythm machine. */
RhythmMachineEngine* rhythmEngineOf (const std::shared_ptr<InstrumentPlugin>&);

/** The rhythm machine's keys: the rack's key face, with a small caption of up to two lines. */
class RhythmButtonLook : public RackButtonLook
{
public:
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
};

/** The ten rows of sixteen step keys, which edit the steps that play and follow them. The editor and the large
    matrix window each have one, so both always show what the machine plays. Message thread.
*/
class RhythmSteps
{
public:
    /** `edited` runs after each click, for the reel to be saved again. */
    RhythmSteps (juce::Component& parent, juce::LookAndFeel&, std::shared_ptr<InstrumentPlugin>,
                 std::function<void()> edited);
    ~RhythmSteps();

    juce::TextButton& at (int voice, int step) const { return *buttons[(size_t) (voice * numRhythmSteps + step)]; }

    /** Sets the keys that differ from the steps. True when the playing column moved, which must then be drawn. */
    bool follow();

    void colour (const ModernLookAndFeel*);

    /** Around the keys of the steps from `first` to `last`, over all rows. */
    juce::Rectangle<int> areaOf (int first, int last) const;

    /** A lit frame over the column that plays, if any. */
    void paintPlayingStep (juce::Graphics&, const ModernLookAndFeel*) const;

private:
    const std::shared_ptr<InstrumentPlugin> entry;
    std::vector<std::unique_ptr<juce::TextButton>> buttons;
    int playingStep = -1;
};
} // namespace corvan
