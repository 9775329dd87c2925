#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** Where things sit on the machine's face. The chassis is painted to these numbers at build time, by a program that
    cannot link this library, so the geometry headers have no source files.
*/
namespace corvan::geometry
{
/** The design canvas. Everything in this file is in its units. */
inline constexpr int canvasWidth = 1699, canvasHeight = 1133;

/** The tape deck's moving parts, which follow from the point midway between the two reels. */
struct DeckGeometry
{
    using Point = juce::Point<float>;

    static constexpr float flangeRadius = 85.0f, emptyPackRadius = 25.0f, fullPackRadius = 75.0f;
    static constexpr float armLength = 70.0f, guideRadius = 16.0f;

    Point centre;

    constexpr Point supplyReel() const noexcept { return centre.translated (-185.0f, 0.0f); }
    constexpr Point takeupReel() const noexcept { return centre.translated (185.0f, 0.0f); }
    constexpr Point leftArmPivot() const noexcept { return centre.translated (-245.0f, 75.0f); }
    constexpr Point rightArmPivot() const noexcept { return centre.translated (245.0f, 75.0f); }
    constexpr Point leftGuide() const noexcept { return centre.translated (-155.0f, 117.0f); }
    constexpr Point rightGuide() const noexcept { return centre.translated (175.0f, 117.0f); }

    /** The height at which the tape passes the heads. */
    constexpr float headLine() const noexcept { return centre.y + 147.0f; }
    constexpr Point capstan() const noexcept { return { centre.x + 135.0f, headLine() - 6.0f }; }
    constexpr Point pinchRoller (bool running) const noexcept
    {
        return { capstan().x, headLine() + (running ? 17.0f : 20.0f) };
    }

    juce::Rectangle<float> headPlate() const noexcept { return { centre.x - 110.0f, centre.y + 115.0f, 220, 45 }; }
};

inline constexpr DeckGeometry skinnedDeck { { 1242.0f, 225.0f } }, minimalDeck { { 1342.0f, 225.0f } };

/** All that the stock glass cover shows lies in here, its shadow included; the rest of its picture is clear. */
inline const juce::Rectangle<int> glassCoverArea { 894, 70, 696, 370 };

/** The bounds of the face's controls. */
struct FaceLayout
{
    using Box = juce::Rectangle<int>;

    Box console, masterFader, legacyBadge, masterFx, trackBank;
    Box midiLearn, eject, formatDisplay, counter;

    /** Return to zero, zero, rewind, stop, play, record, fast forward. */
    std::array<Box, 7> transportKeys;

    /** Varispeed, wow, flutter, drive; below them age, noise, stickiness, head gap. */
    std::array<Box, 8> tapeKnobs;

    Box tapeStrip;
    Box cursorTool, brushTool, clearDefects, click, monitor, wave, zoomKnob;
    Box wear, wearRateKnob, soundOnSound, punch;
    Box loopClear, loopIn, loopOut, loopToggle;
};

/** Four to a row, from the first one's place. */
inline std::array<FaceLayout::Box, 8> tapeKnobGrid (FaceLayout::Box first, int columnStep, int rowStep)
{
    std::array<FaceLayout::Box, 8> knobs;

    for (int i = 0; i < (int) knobs.size(); ++i)
        knobs[(std::size_t) i] = first.translated (i % 4 * columnStep, i / 4 * rowStep);

    return knobs;
}

/** The two counter keys stand `groupGap` from the five that move the tape. */
inline std::array<FaceLayout::Box, 7> transportKeyRow (FaceLayout::Box first, int gap, int groupGap)
{
    std::array<FaceLayout::Box, 7> keys { first };

    for (std::size_t i = 1; i < keys.size(); ++i)
        keys[i] = first.withX (keys[i - 1].getRight() + (i == 2 ? groupGap : gap));

    return keys;
}

inline FaceLayout skinnedFaceLayout()
{
    const auto tool = [] (int x, int width) { return FaceLayout::Box { x, 850, width, 28 }; };

    return { .console = { 122, 85, 760, 1020 },
             .masterFader = { 249, 145, 44, 150 },
             .legacyBadge = { 141, 134, 15, 15 },
             .masterFx = { 125, 300, 180, 24 },
             .trackBank = { 125, 330, 180, 24 },
             .midiLearn = { 1492, 10, 100, 22 },
             .eject = { 1387, 10, 100, 22 },
             .formatDisplay = { 1192, 173, 100, 24 },
             .counter = { 1187, 454, 110, 32 },
             .transportKeys = transportKeyRow ({ 1039, 500, 50, 35 }, 8, 16),
             .tapeKnobs = tapeKnobGrid ({ 947, 585, 65, 65 }, 175, 110),
             .tapeStrip = { 896, 895, 681, 70 },
             .cursorTool = tool (900, 35),
             .brushTool = tool (938, 102),
             .clearDefects = tool (1043, 32),
             .click = tool (1097, 42),
             .monitor = tool (1142, 42),
             .wave = tool (1187, 42),
             .zoomKnob = { 1190, 810, 36, 36 },
             .wear = tool (1353, 50),
             .wearRateKnob = { 1360, 810, 36, 36 },
             .soundOnSound = tool (1300, 50),
             .punch = tool (1247, 50),
             .loopClear = tool (1425, 32),
             .loopIn = tool (1460, 32),
             .loopOut = tool (1495, 32),
             .loopToggle = tool (1530, 42) };
}

/** The Minimal UI without its wide layout. */
inline FaceLayout minimalFaceLayout()
{
    const auto tool = [] (int x, int width) { return FaceLayout::Box { x, 964, width, 28 }; };

    // The console ends with the tape strip, as in the wide layout, and its track names stay clear of the canvas's edge.
    return { .console = { 30, 30, 960, 1080 },
             .masterFader = { 175, 90, 54, 150 },
             .legacyBadge = { 49, 79, 15, 15 },
             .masterFx = { 33, 260, 174, 28 },
             .trackBank = { 33, 295, 174, 28 },
             .midiLearn = { 1540, 25, 120, 32 },
             .eject = { 1408, 25, 120, 32 },
             .formatDisplay = { 1288, 158, 100, 24 },
             .counter = { 1285, 418, 120, 34 },
             .transportKeys = transportKeyRow ({ 1058, 480, 65, 50 }, 20, 20),
             .tapeKnobs = tapeKnobGrid ({ 1065, 585, 90, 90 }, 150, 150),
             .tapeStrip = { 1020, 1010, 640, 100 },
             .cursorTool = tool (997, 36),
             .brushTool = tool (1037, 100),
             .clearDefects = tool (1141, 36),
             .click = tool (1193, 44),
             .monitor = tool (1241, 44),
             .wave = tool (1289, 44),
             .zoomKnob = { 1292, 920, 38, 38 },
             .wear = tool (1349, 48),
             .wearRateKnob = { 1354, 920, 38, 38 },
             .soundOnSound = tool (1401, 48),
             .punch = tool (1453, 48),
             .loopClear = tool (1517, 36),
             .loopIn = tool (1557, 36),
             .loopOut = tool (1597, 36),
             .loopToggle = tool (1637, 46) };
}
} // namespace corvan::geometry
