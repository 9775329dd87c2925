#pragma once

#include "tools/splice/SpliceBenchPalette.h"
#include "tools/splice/SpliceGestures.h"

namespace corvan
{
/** What moves on the splice bench by itself, taken at one moment so that only what has changed is painted again. */
struct SpliceReadout
{
    static SpliceReadout of (const SpliceBench&, const SpliceView&);

    /** Where the play heads are, if they are in view. */
    std::optional<float> tapeHeadX, reelBHeadX;
    juce::String status, time;
};

struct SpliceScene
{
    const SpliceBench& bench;
    const SpliceView& view;
    const SpliceBenchPalette& palette;
    const SpliceReadout& readout;
    std::optional<SpliceGestures::Carried> carried;
};

/** The plates, the ruler, the lettering and the time: all that lies round the strips. */
void paintSplicePanels (juce::Graphics&, const SpliceScene&);

/** The two strips, and the piece in the hand, which may hang over the panels. */
void paintSpliceStrips (juce::Graphics&, const SpliceScene&);

/** Light lettering gets a black copy one pixel below it, which would only blur dark lettering. */
void drawShadowedLine (juce::Graphics&, const juce::String&, juce::Rectangle<int>, juce::Justification,
                       juce::Colour ink, float shadowAlpha);
} // namespace corvan
