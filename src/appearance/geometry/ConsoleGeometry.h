#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** The layout of the console page and of a channel strip. In the skinned look a strip paints no panel, meter face or
    fader slot: the chassis picture has them, at the places that these functions give.
*/
namespace corvan::geometry
{
inline constexpr int stripsInBank = 8;

struct AuxReturnLayout
{
    juce::Rectangle<int> automation, mute, fader, pan;
};

/** Relative to the console. */
struct ConsoleLayout
{
    std::array<juce::Rectangle<int>, stripsInBank> strips;
    juce::Rectangle<int> masterMeter, masterFader, rack;
    std::array<AuxReturnLayout, 2> auxReturns;
};

inline AuxReturnLayout auxReturnLayout (int x, bool minimal)
{
    const auto width = minimal ? 54 : 44, top = minimal ? 802 : 577, knob = minimal ? 46 : 32;
    const juce::Rectangle fader (x, top + 48, width, minimal ? 130 : 110);

    return { .automation = { x, top, width, 20 },
             .mute = { x, top + 22, width, 20 },
             .fader = fader,
             .pan = { x + width / 2 - knob / 2, fader.getBottom() + 16, knob, knob } };
}

inline ConsoleLayout consoleLayout (int width, int height, bool minimal)
{
    constexpr std::array<int, stripsInBank> nudges { -5, -2 };
    const auto column = juce::jmin (width, 200), pitch = (width - column) / stripsInBank;
    const auto rackTop = minimal ? 300 : 275, belowRack = minimal ? 320 : 470;

    ConsoleLayout layout { .masterMeter = { 15, 45, minimal ? 120 : 100, 160 },
                           .masterFader = { minimal ? 145 : 127, 60, minimal ? 54 : 44, 150 },
                           .rack = { 3, rackTop, 188, juce::jmax (0, height - rackTop - belowRack) },
                           .auxReturns = { auxReturnLayout (minimal ? 25 : 35, minimal),
                                           auxReturnLayout (minimal ? 105 : 95, minimal) } };

    for (std::size_t i = 0; i < layout.strips.size(); ++i)
        layout.strips[i] = { column + (int) i * pitch + nudges[i], 0, pitch - 2, height };

    return layout;
}

/** The sizes in which the forms of a strip differ. */
struct StripMetrics
{
    int nameBand, header, meter, routingRow, knob, knobPitch;

    /** The rows of PRINT EQ and INS, and how much smaller than its row the INS key is at each side. */
    int wideKeyRow, insertInset;
    int keyRow, keyGap;

    /** Added to each gap between the groups of controls. */
    int spacing;
    int faderWidth;

    /** The name label's height, and how far below the top of the name band it starts. */
    int nameHeight, nameDrop;
};

inline constexpr StripMetrics skinnedStrip { 160, 50, 46, 20, 44, 54, 20, 0, 24, 2, 0, 44, 40, 50 };
inline constexpr StripMetrics minimalStrip { 42, 50, 46, 24, 58, 72, 30, 0, 32, 4, 0, 64, 42, 0 };
inline constexpr StripMetrics wideStrip { 36, 68, 64, 24, 58, 74, 30, 0, 32, 4, 0, 64, 36, 0 };
inline constexpr StripMetrics skinnedMixerStrip { 34, 76, 64, 26, 60, 74, 28, 2, 30, 4, 4, 60, 34, 0 };
inline constexpr StripMetrics simplifiedMixerStrip { 34, 76, 64, 26, 58, 72, 30, 2, 32, 4, 4, 64, 34, 0 };
inline constexpr StripMetrics minimalMixerStrip { 42, 76, 64, 24, 58, 72, 30, 0, 32, 4, 0, 64, 42, 0 };

/** Relative to the strip. */
struct StripLayout
{
    juce::Rectangle<int> meter, routing;

    /** Trim, high, frequency, mid, low, aux 1, aux 2, pan. */
    std::array<juce::Rectangle<int>, 8> knobs;
    juce::Rectangle<int> printEq, inserts, automation, phase, mute, solo, monitor, arm, fader;

    /** Before a skin moves or enlarges it. */
    juce::Rectangle<int> name;
};

inline StripLayout stripLayout (int width, int height, const StripMetrics& metrics)
{
    juce::Rectangle area (width, height);
    StripLayout layout;

    const auto nameTop = area.removeFromBottom (metrics.nameBand).getY();
    layout.name = { 0, nameTop + metrics.nameDrop, width, metrics.nameHeight };
    layout.meter = { 4, 4, width - 8, metrics.meter };

    area.removeFromTop (metrics.header);
    layout.routing = area.removeFromTop (metrics.routingRow).reduced (2, 0);
    area.removeFromTop (4);

    for (auto& knob : layout.knobs)
    {
        const auto row = area.removeFromTop (metrics.knobPitch);
        const auto overhang = (juce::jmin (row.getHeight(), metrics.knob) - metrics.knob) / 2;
        knob = { (width - metrics.knob) / 2, row.getY() + overhang, metrics.knob, metrics.knob };
    }

    area.removeFromTop (4 + metrics.spacing);
    layout.printEq = area.removeFromTop (metrics.wideKeyRow).reduced (4, 0);
    layout.inserts = area.removeFromTop (metrics.wideKeyRow).reduced (4, metrics.insertInset);

    const auto placePair = [&] (int gapAbove, juce::Rectangle<int>& left, juce::Rectangle<int>& right)
    {
        area.removeFromTop (gapAbove);
        const auto top = area.removeFromTop (metrics.keyRow).getY(), half = width / 2;
        left = { 1, top, half - 2, metrics.keyRow };
        right = { half + 1, top, width - half - 2, metrics.keyRow };
    };

    placePair (4 + metrics.spacing, layout.automation, layout.phase);
    placePair (metrics.keyGap, layout.mute, layout.solo);
    placePair (metrics.keyGap, layout.monitor, layout.arm);

    area.removeFromTop (10 + metrics.spacing);
    layout.fader = area.withX ((width - metrics.faderWidth) / 2).withWidth (metrics.faderWidth);
    return layout;
}

/** How a fader's gain is spread over its travel, for the scale that is printed beside it. */
struct FaderLaw
{
    float fullGain, skew;

    /** From 0 at the bottom to 1 at the top. */
    float positionOf (float decibels) const noexcept
    {
        return std::pow (std::pow (10.0f, decibels / 20) / fullGain, skew);
    }
};

/** They follow the ranges of the engine's volume parameters. The aux returns have the channels' law. */
inline constexpr FaderLaw channelFaderLaw { 2, 0.4f }, masterFaderLaw { 4, 0.3f };

/** The swing of a strip's needle, whose pivot lies below the meter's window. Angles are clockwise from straight up. */
struct MeterSwing
{
    static constexpr float halfSweep = 0.6f, fullScaleLevel = 1.4f;
    static constexpr int divisions = 10, firstRedTick = 7;

    explicit MeterSwing (juce::Rectangle<float> meter) noexcept
        : pivot (meter.getCentreX(), meter.getBottom() + 24.0f),
          tickInnerRadius (meter.getHeight() + 9.0f),
          tickOuterRadius (meter.getHeight() + 14.0f),
          needleLength (meter.getHeight() + 19.0f)
    {
    }

    static constexpr float tickAngle (int tick) noexcept { return ((float) tick * 2 / divisions - 1) * halfSweep; }
    static constexpr float needleAngle (float level) noexcept
    {
        return (juce::jmin (level, fullScaleLevel) * 2 / fullScaleLevel - 1) * halfSweep;
    }

    juce::Point<float> pivot;
    float tickInnerRadius, tickOuterRadius, needleLength;
};
} // namespace corvan::geometry
