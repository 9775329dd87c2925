/*
 * Turns mouse and wheel input into calls on the bench and the viewport. A press notes the anchor
 * sample and picks a mode; drags act by that mode, and a release acts on it and ends it. What the
 * hand carries is not stored: it is worked out on request from the mode, the mouse and the bench's
 * selected piece.
 */
#include "tools/splice/SpliceGestures.h"

namespace corvan
{
namespace
{
/** In pixels. A release between the first two is neither a click nor a move. */
constexpr int widestClick = 2, shortestMove = 5, liftOutDepth = 12;

// Zooming out divides by the same factor, so one notch in and one out cancel.
constexpr double wheelZoom = 1.15, wheelScroll = 0.6;
} // namespace

void SpliceGestures::press (juce::Point<int> position)
{
    bench.reconcileSegments();
    mode = Mode::none;
    mouse = position;
    pressX = position.x;

    if (view.layout.mainStrip.contains (position))
    {
        pressMainTape();
    }
    else if (view.layout.reelBStrip.contains (position) && bench.getReelBLength() > 0)
    {
        // The press empties the Reel B selection and each drag sets it anew from the anchor.
        mode = Mode::selectingOnReelB;
        anchorSample = reelBSampleUnderMouse();
        bench.focus = SpliceBench::Focus::reelB;
        bench.selectOnReelB ({});
    }
}

void SpliceGestures::pressMainTape()
{
    anchorSample = tapeSampleUnderMouse();
    bench.focus = SpliceBench::Focus::mainTape;

    switch (bench.getTool())
    {
        case SpliceTool::scissors: bench.cutSpliceAt (anchorSample); break;

        case SpliceTool::hand:
            mode = Mode::holdingPiece;
            bench.selectPiece (bench.getRow().pieceAt (anchorSample));
            break;

        case SpliceTool::select:
            mode = Mode::selecting;
            bench.clearSelection();
            break;
    }
}

void SpliceGestures::drag (juce::Point<int> position)
{
    mouse = position;

    // Only sideways travel counts. Pressed at x 100, the piece is still held at 104 and carried
    // from 105 on; coming back does not put it down, since the mode has changed.
    if (mode == Mode::holdingPiece && std::abs (mouse.x - pressX) >= shortestMove)
        mode = Mode::carryingPiece;
    else if (mode == Mode::selecting)
        bench.selectRegion (SpliceBench::Range::between (anchorSample, tapeSampleUnderMouse()));
    else if (mode == Mode::selectingOnReelB)
        bench.selectOnReelB (SpliceBench::Range::between (anchorSample, reelBSampleUnderMouse()));
}

void SpliceGestures::release (juce::Point<int> position)
{
    mouse = position;
    // Must be read after the mouse is updated and before the mode is reset, or nothing would seem
    // to be carried.
    const auto carried = getCarried();
    const auto ended = std::exchange (mode, Mode::none);
    const auto isClick = std::abs (mouse.x - pressX) <= widestClick;

    if (carried.has_value() && carried->landing.has_value())
        bench.movePiece (carried->piece, tapeSampleUnderMouse());
    else if (carried.has_value())
        bench.liftOutPiece (carried->piece);
    else if (isClick && ended == Mode::holdingPiece)
        bench.locate (anchorSample);
    else if (isClick && ended == Mode::selectingOnReelB)
        bench.cueReelB (anchorSample);
}

void SpliceGestures::turnWheel (juce::Point<int> position, float deltaX, float deltaY)
{
    if (! view.layout.mainStrip.contains (position))
        return;

    // A sideways turn scrolls; a tie counts as vertical and zooms.
    if (std::abs (deltaX) > std::abs (deltaY))
        view.viewport.scrollBy (-wheelScroll * deltaX);
    else if (deltaY != 0.0f)
        zoomAt (position, deltaY > 0.0f ? wheelZoom : 1.0 / wheelZoom);
}

void SpliceGestures::zoomAt (juce::Point<int> position, double factor)
{
    if (view.layout.mainStrip.contains (position) && factor > 0.0)
        view.viewport.zoomAbout (view.getMainScale().sampleAt ((float) position.x), factor);
}

std::optional<SpliceGestures::Carried> SpliceGestures::getCarried() const
{
    // The selection goes when the tape changes under the hand, and the piece with it.
    const auto piece = bench.getSelectedPiece();

    if (mode != Mode::carryingPiece || ! piece.has_value())
        return std::nullopt;

    // With the strip's bottom at 200, y 212 still lands and 213 lifts out. Above the strip it goes
    // on landing.
    if (mouse.y > view.layout.mainStrip.getBottom() + liftOutDepth)
        return Carried { *piece, mouse, std::nullopt };

    return Carried { *piece, mouse, bench.getRow().nearestBoundary (tapeSampleUnderMouse()) };
}
} // namespace corvan
