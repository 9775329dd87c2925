#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "engine/Engine.h"

namespace corvan
{
/** Lists the reel's tracks. Dropping one on another swaps the two. */
class TrackReorderWindow : public ToolWindow, public juce::DragAndDropContainer
{
public:
    explicit TrackReorderWindow (Engine&);
    ~TrackReorderWindow() override;

private:
    class TrackRow;

    juce::Component list;
    juce::OwnedArray<TrackRow> rows;
    juce::Viewport viewport;
};
} // namespace corvan
