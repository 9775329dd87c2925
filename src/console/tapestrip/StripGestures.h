#pragma once

#include "console/tapestrip/LoopFlags.h"

namespace corvan
{
class Engine;

/** What a pointer on the tape strip does to the machine: it locates, scrubs, drags a flag or paints defects. */
class StripGestures
{
public:
    StripGestures (Engine&, const TapePage&);

    /** The strip's own bounds, in which all points are given. */
    juce::Rectangle<float> strip;

    /** Without a brush the pointer is a hand on the tape. */
    std::optional<DefectKind> defectBrush;

    enum class Press
    {
        taken,
        asksForTrackMenu
    };

    [[nodiscard]] Press press (juce::Point<float>, bool isRightButton, juce::uint32 nowMs);
    void drag (juce::Point<float>);
    void release (juce::Point<float>, bool hasMoved);

    /** At every tick of the strip. A scrub's speed is how far the hand has come since the last one. */
    void sendScrubVelocity();

    void locateToX (float x);

    bool isDraggingFlag() const noexcept { return gesture == Gesture::inFlag || gesture == Gesture::outFlag; }

    /** Where the flags are to be seen, and so to be grabbed. */
    LoopFlags getFlags() const;

    /** Lanes are the bands of the tape, counted from the bottom. */
    int laneAt (float y) const noexcept;

private:
    enum class Gesture
    {
        none,
        scrub,
        inFlag,
        outFlag,
        brush
    };

    double pageTimeAt (float x) const noexcept;
    double tapeSecondsAt (float x) const noexcept;

    void startScrub (float x);
    void dragFlagTo (double tapeSeconds);
    void stamp (DefectKind, juce::Point<float>);

    Engine& engine;
    const TapePage& page;

    Gesture gesture = Gesture::none;
    float scrubX = 0.0f, lastScrubX = 0.0f, scrubVelocity = 0.0f;
    std::optional<juce::uint32> lastClickMs;
};
} // namespace corvan
