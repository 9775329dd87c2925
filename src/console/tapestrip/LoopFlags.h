#pragma once

#include "console/tapestrip/TapePage.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace corvan
{
enum class LoopFlag
{
    in,
    out
};

/** The label boxes of the loop's two flags. The in flag flies right of its pole, and the out flag left of it. */
struct LoopFlags
{
    /** Nothing for a flag that is out of view, and for both while no loop is set. */
    std::optional<juce::Rectangle<float>> inFlagBox, outFlagBox;

    /** The points are page times, and may lie on other pages. */
    static LoopFlags layOut (const TapePage&, double inPageTime, double outPageTime, juce::Rectangle<float> strip);

    /** A flag can be grabbed from a little way off. Of two within reach, this is the nearer. */
    std::optional<LoopFlag> flagAt (juce::Point<float>, float stripHeight) const;

    bool operator== (const LoopFlags&) const = default;
};
} // namespace corvan
