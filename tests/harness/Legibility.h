#pragma once

#include "harness/Views.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvan::test
{
/** How well the text drawn in an area reads: the ratio of the luminances of its glyphs and of the ground around them,
    for the stretch of text that reads worst. 1 means nothing is written there; 4.5 is what a reader needs.

    The ground of a pixel is the median luminance of the area around it, so text that runs from one ground onto
    another, such as a value across the end of a slider's fill, is judged on each. Ink is whatever stands out from its
    ground, and each connected piece of ink is a glyph, judged by its most contrasting pixel, where its stroke is solid.
    Glyphs on much the same ground are one stretch of text, which reads as its typical glyph does. A piece too thin to
    be a glyph (a rule, a speck of texture, the frame of a box) or one that reaches the edge of the area is no text: it
    neither passes nor fails a caption.
*/
inline double legibilityIn (const juce::Image& image, juce::Rectangle<int> area)
{
    const auto luminance = [] (juce::Colour colour)
    {
        const auto linear = [] (float value)
        { return value <= 0.04045f ? value / 12.92f : std::pow ((value + 0.055f) / 1.055f, 2.4f); };
        return 0.2126 * linear (colour.getFloatRed()) + 0.7152 * linear (colour.getFloatGreen())
               + 0.0722 * linear (colour.getFloatBlue());
    };
    const auto contrast = [] (double a, double b)
    {
        const auto [low, high] = std::minmax (a, b);
        return (high + 0.05) / (low + 0.05);
    };

    area = area.getIntersection (image.getBounds());
    const auto width = area.getWidth(), height = area.getHeight();

    if (area.isEmpty())
        return 1.0;

    std::vector<double> lit ((size_t) (width * height));

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            lit[(size_t) (y * width + x)] = luminance (image.getPixelAt (area.getX() + x, area.getY() + y));

    // Wide enough that the ground outnumbers the strokes of a bold caption, narrow enough to follow a change of ground.
    constexpr int reach = 10;
    constexpr double inkContrast = 1.5;
    std::vector<double> stands ((size_t) (width * height), 1.0), ground ((size_t) (width * height)), around;

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            around.clear();

            for (int v = std::max (0, y - reach); v <= std::min (height - 1, y + reach); ++v)
                for (int u = std::max (0, x - reach); u <= std::min (width - 1, x + reach); ++u)
                    around.push_back (lit[(size_t) (v * width + u)]);

            const auto middle = around.begin() + (std::ptrdiff_t) (around.size() / 2);
            std::nth_element (around.begin(), middle, around.end());
            ground[(size_t) (y * width + x)] = *middle;
            stands[(size_t) (y * width + x)] = contrast (lit[(size_t) (y * width + x)], *middle);
        }

    struct Glyph
    {
        double ground, strength;
    };

    std::vector<Glyph> glyphs;
    std::vector<bool> seen ((size_t) (width * height), false);
    std::vector<int> piece;

    for (int start = 0; start < width * height; ++start)
    {
        if (seen[(size_t) start] || stands[(size_t) start] < inkContrast)
            continue;

        // One connected piece of ink, with its extent and its most contrasting pixel.
        piece.assign (1, start);
        seen[(size_t) start] = true;
        auto left = width, right = -1, top = height, bottom = -1;
        auto strongest = 1.0, itsGround = 0.0;

        for (size_t next = 0; next < piece.size(); ++next)
        {
            const auto x = piece[next] % width, y = piece[next] / width;
            left = std::min (left, x);
            right = std::max (right, x);
            top = std::min (top, y);
            bottom = std::max (bottom, y);

            if (stands[(size_t) piece[next]] > strongest)
            {
                strongest = stands[(size_t) piece[next]];
                itsGround = ground[(size_t) piece[next]];
            }

            for (int v = std::max (0, y - 1); v <= std::min (height - 1, y + 1); ++v)
                for (int u = std::max (0, x - 1); u <= std::min (width - 1, x + 1); ++u)
                    if (const auto index = v * width + u;
                        ! seen[(size_t) index] && stands[(size_t) index] >= inkContrast)
                    {
                        seen[(size_t) index] = true;
                        piece.push_back (index);
                    }
        }

        // A glyph is no hair line or speck, nor the frame of a box, whose ink is spread thin over its extent, and stops
        // short of the edges of the area, which a frame or something beside the text runs into.
        const auto wide = right - left + 1, high = bottom - top + 1;
        const auto isGlyph = std::min (wide, high) >= 2 && std::max (wide, high) >= 4
                             && (double) piece.size() >= 0.15 * wide * high && left > 0 && top > 0 && right < width - 1
                             && bottom < height - 1;

        if (isGlyph)
            glyphs.push_back ({ itsGround, strongest });
    }

    // Glyphs on much the same ground are one stretch of text, which reads as its typical glyph does: one that the
    // pixel grid happens to leave without a solid stroke does not fail it.
    std::sort (glyphs.begin(), glyphs.end(), [] (auto a, auto b) { return a.ground < b.ground; });
    auto worst = 0.0;

    for (size_t first = 0; first < glyphs.size();)
    {
        auto last = first + 1;

        while (last < glyphs.size() && contrast (glyphs[last].ground, glyphs[last - 1].ground) < 1.2)
            ++last;

        std::vector<double> strengths;

        for (auto index = first; index < last; ++index)
            strengths.push_back (glyphs[index].strength);

        std::sort (strengths.begin(), strengths.end());
        const auto typical = strengths[strengths.size() / 2];
        worst = worst == 0.0 ? typical : std::min (worst, typical);
        first = last;
    }

    return worst == 0.0 ? 1.0 : worst;
}

/** How legibly each label with text and each key that the view shows, enabled, reads in its picture: by the label's
    text, or the key's caption followed by " lit" while it is lit.
*/
inline std::vector<std::pair<juce::String, double>> legibilityOfControls (const juce::Component& view,
                                                                          const juce::Image& image)
{
    const auto inSight = [&view] (const juce::Component& component)
    {
        for (auto* inside = &component; inside != &view; inside = inside->getParentComponent())
            if (! inside->isVisible())
                return false;

        return component.isEnabled();
    };

    std::vector<std::pair<juce::String, double>> seen;

    for (const auto* label : descendantsOf<juce::Label> (view))
        if (inSight (*label) && label->getText().isNotEmpty())
            seen.emplace_back (label->getText(),
                               legibilityIn (image, view.getLocalArea (label, label->getLocalBounds())));

    // Inside the edge of a key's face. A minus is a single stroke, too thin to be told from a rule.
    for (const auto* key : descendantsOf<juce::TextButton> (view))
        if (inSight (*key) && key->getButtonText() != "-")
            seen.emplace_back (key->getButtonText() + (key->getToggleState() ? " lit" : ""),
                               legibilityIn (image, view.getLocalArea (key, key->getLocalBounds().reduced (3))));

    return seen;
}
} // namespace corvan::test
