#pragma once

#include "appearance/widgets/Choosers.h"
#include "editors/sampler/KitSaver.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** Puts sound files on the pads, from a file chooser or dropped on the editor, and keeps them in the working kit.
    Message thread.
*/
class PadSampleLoader
{
public:
    /** `onLoaded` hears of each pad that was given a file, whether it could be kept or not. */
    PadSampleLoader (std::function<PadSamplerEngine*()> findSampler, KitSaver&, std::function<void (int pad)> onLoaded);

    /** Asks for a file for the pad. */
    void choose (int pad);

    /** An unreadable file leaves the pad as it was. */
    void load (int pad, const juce::File&);

    static bool holdsSound (const juce::StringArray& files);

private:
    const std::function<PadSamplerEngine*()> findSampler;
    KitSaver& kitSaver;
    const std::function<void (int)> onLoaded;
    FilePicker picker;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PadSampleLoader)
};
} // namespace corvan
