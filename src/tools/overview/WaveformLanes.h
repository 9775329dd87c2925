#pragma once

#include "engine/Engine.h"
#include "engine/tape/ReelPeaks.h"

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** As in "15s", "0.5s" and "1:30". */
juce::String formatRulerTime (double seconds);

/** The round distance between the marks of a ruler that leaves each its room. */
double rulerStepSeconds (double spanSeconds, int width);

/** Draws every track of the reel as a lane of peaks, under one ruler. Only the first drawing reads the whole tape. */
class WaveformLanes
{
public:
    explicit WaveformLanes (const Engine& machine) : engine (machine) {}

    struct Picture
    {
        juce::Image image;

        /** From the start of the tape to the right edge. */
        double spanSeconds = 0.0;
    };

    /** Message thread. */
    Picture draw (int width, int height);

private:
    const Engine& engine;
    ReelPeaks peaks { engine.reel };
};
} // namespace corvan
