#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
struct SpliceBenchPalette
{
    struct Strip
    {
        juce::Colour top, bottom, waveform;

        bool operator== (const Strip&) const = default;
    };

    /** From the theme in the Minimal UI, and from the skin otherwise. */
    static SpliceBenchPalette inForce();

    bool skinned = false;
    juce::Colour background, plate;
    Strip mainTape, reelB;
    juce::Colour stripEdge, centreBand, selectionFill, selectionEdge;

    /** The play heads, the focus, the warning and the time. */
    juce::Colour highlight;

    /** `text` stands on the plates, `hintText` on the background and `valueText` in the wells of the sliders. */
    juce::Colour text, hintText, valueText, rulerText;

    bool operator== (const SpliceBenchPalette&) const = default;
};
} // namespace corvan
