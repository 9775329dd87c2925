/*
 * Declares the locator window, which is set up entirely in its constructor.
 */
#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
class LocatorsWindow : public ToolWindow
{
public:
    explicit LocatorsWindow (SpoolvaneDelayAudioProcessor&);
};
} // namespace corvan
