#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The colours a bench's face draws with, in the skinned look or the minimal one. Message thread. */
struct BenchPalette
{
    enum Role
    {
        backgroundTop,
        backgroundBottom,
        panelFill,
        panelOutline,
        text,
        windowTop,
        windowBottom,
        windowEdge,
        tapeBand,
        accent,
        playHead,
        recordLamp,
        dim,
        numRoles
    };

    /** True in the skinned look. */
    bool classic = true;

    std::array<juce::Colour, numRoles> colours;

    juce::Colour operator[] (Role role) const noexcept { return colours[(size_t) role]; }

    /** The text softened to that opacity, as long as it still reads on a panel at that height of the face: a skin or a
        theme may make the panels light.
    */
    juce::Colour softTextOnPanel (juce::uint8 alpha, float y) const noexcept;

    /** The same for text on the face itself, between the panels. */
    juce::Colour softTextOnFace (juce::uint8 alpha, float y) const noexcept;

    /** The text of the knobs' values, which stand on panels from the top of the face to its foot. The skinned look
        writes them in thin monospaced type.
    */
    juce::Colour valueText() const noexcept;

    /** The minimal look's when the component or its nearest parent draws with it, else the skin's. */
    static BenchPalette of (const juce::Component&);

    static BenchPalette skinned();

private:
    /** The face's own ground at that height. */
    juce::Colour backgroundAt (float y) const noexcept;
};
} // namespace corvan
