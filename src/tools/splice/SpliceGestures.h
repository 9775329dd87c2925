#pragma once

#include "tools/splice/SpliceView.h"

namespace corvan
{
/** What the mouse does on the two strips of the splice bench. */
class SpliceGestures
{
public:
    /** A piece in the hand. */
    struct Carried
    {
        int piece = 0;
        juce::Point<int> mouse;

        /** The boundary that it would be dropped on; none where letting go would lift it out. */
        std::optional<int> landing;
    };

    SpliceGestures (SpliceBench& benchToWork, SpliceView& viewToUse) : bench (benchToWork), view (viewToUse) {}

    void press (juce::Point<int>);
    void drag (juce::Point<int>);
    void release (juce::Point<int>);

    /** Scrolls or zooms, whichever way the wheel has gone further. */
    void turnWheel (juce::Point<int>, float deltaX, float deltaY);
    void zoomAt (juce::Point<int>, double factor);

    std::optional<Carried> getCarried() const;

private:
    enum class Mode
    {
        none,
        holdingPiece,
        carryingPiece,
        selecting,
        selectingOnReelB
    };

    void pressMainTape();
    int tapeSampleUnderMouse() const { return (int) view.getMainScale().sampleAt ((float) mouse.x); }
    int reelBSampleUnderMouse() const { return (int) view.getReelBScale().sampleAt ((float) mouse.x); }

    SpliceBench& bench;
    SpliceView& view;

    Mode mode = Mode::none;
    juce::Point<int> mouse;
    int pressX = 0, anchorSample = 0;
};
} // namespace corvan
