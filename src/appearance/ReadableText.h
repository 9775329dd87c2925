#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** Text on a colour that a skin or a theme chose must still be read: what a reader needs, as a ratio of the
    luminances of text and background.
*/
inline constexpr double readableContrast = 4.5;

/** The same for thin type, such as plain monospaced digits: strokes a pixel wide never show their whole colour, so the
    colour must read as well as small print must.
*/
inline constexpr double readableThinContrast = 7.0;

/** From 1, the same, to 21, black on white. Translucent text counts as it shows over the background. */
double contrastOf (juce::Colour text, juce::Colour background) noexcept;

/** The text colour wanted, made only as much more opaque, and then only as much nearer to black or white, whichever
    reads better, as it must be to read on the background.
*/
juce::Colour readableOn (juce::Colour background, juce::Colour wanted, double needed = readableContrast) noexcept;
} // namespace corvan
