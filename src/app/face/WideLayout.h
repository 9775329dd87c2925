#pragma once

#include "appearance/geometry/FaceGeometry.h"

namespace corvan
{
/** Shares a canvas of any width between the console and the deck. */
struct WideLayout
{
    explicit WideLayout (int canvasWidth);

    juce::Point<int> reelCentre() const noexcept { return { deck.getCentreX(), 163 }; }

    geometry::FaceLayout placeControls() const;

    /** Two columns of the same height. */
    juce::Rectangle<int> console, deck;
};
} // namespace corvan
