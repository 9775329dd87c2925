/*
 * Declares the window for all the waveforms, which is set up entirely in its constructor.
 */
#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
class WaveformOverviewWindow : public ToolWindow
{
public:
    explicit WaveformOverviewWindow (SpoolvaneDelayAudioProcessor&);
};
} // namespace corvan
