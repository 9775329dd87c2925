#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** Lists the bindings of the user's MIDI map, and shows what MIDI comes in. */
class MidiMapWindow : public ToolWindow
{
public:
    explicit MidiMapWindow (SpoolvaneDelayAudioProcessor&);
};
} // namespace corvan
