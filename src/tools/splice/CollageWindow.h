#pragma once

#include "appearance/widgets/ToolWindow.h"

namespace corvan
{
class SpoolvaneDelayAudioProcessor;

/** The window of the splice bench. Reel B, the clip, the pieces and the undo history outlast it in the engine. */
class CollageWindow : public ToolWindow
{
public:
    explicit CollageWindow (SpoolvaneDelayAudioProcessor&);

    void interfaceChanged() override { buildContent(); }

private:
    void buildContent();

    SpoolvaneDelayAudioProcessor& processor;
};
} // namespace corvan
