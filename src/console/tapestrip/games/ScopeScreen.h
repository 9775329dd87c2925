#pragma once

#include "appearance/themes/ThemePalette.h"

namespace corvan
{
/** What both games are drawn on: glowing lines and letters, as on an oscilloscope. */
class ScopeScreen
{
public:
    static inline const juce::Colour ground { 0xff020604 };

    /** Blanks the area and rules its grid. */
    ScopeScreen (juce::Graphics&, juce::Rectangle<float> area);

    /** The y of a fraction of the height. */
    float down (float fraction) const noexcept { return area.getY() + fraction * area.getHeight(); }

    /** A fraction of the height, within limits in pixels. */
    float sized (float fraction, float least, float most) const noexcept
    {
        return std::clamp (fraction * area.getHeight(), least, most);
    }

    void line (juce::Line<float>, juce::Colour, float thickness) const;
    void stroke (const juce::Path&, juce::Colour, float thickness) const;
    void strokeGlowPath (const juce::Path&, juce::Colour, float thickness) const;

    void write (const juce::String&, const juce::Font&, juce::Colour, juce::Rectangle<float> box,
                juce::Justification = juce::Justification::centred) const;

    /** The same over a line drawing, which is dimmed behind the letters. */
    void writeOver (const juce::String&, const juce::Font&, juce::Colour, juce::Rectangle<float> box,
                    juce::Justification = juce::Justification::centred) const;

    /** Centred across the screen, in a band whose top lies at a fraction of the height. */
    void writeLine (const juce::String&, const juce::Font&, juce::Colour, float top) const;

    struct Logo
    {
        juce::String text;
        float fontHeight;

        /** Fractions of the screen. */
        float centreY, mostWidth;

        /** How far a faint copy lies to the lower right. */
        float echoOffset = 0.0f;
    };

    /** Hollow, heavy letters. */
    void drawLogo (const Logo&) const;

    juce::Graphics& g;
    const juce::Rectangle<float> area;
};

/** Adds a stroke of its own to a line drawing. */
inline void addLine (juce::Path& path, juce::Point<float> from, juce::Point<float> to)
{
    path.startNewSubPath (from);
    path.lineTo (to);
}

inline void addCircle (juce::Path& path, juce::Point<float> centre, float radius)
{
    path.addEllipse (juce::Rectangle (2.0f * radius, 2.0f * radius).withCentre (centre));
}
} // namespace corvan
