/*
 * Computes where everything goes on a wide canvas. The constructor splits the width into a console
 * and a deck column, and placeControls() fills them. On the deck, the counter and keys are placed
 * down from the reels and the tools up from the bottom edge, and the tape knobs take the room left
 * between.
 */
#include "app/face/WideLayout.h"

namespace corvan
{
namespace
{
using geometry::FaceLayout;
using Box = FaceLayout::Box;

constexpr int margin = 18, columnGap = 20, columnTop = 26, columnHeight = 1081;
constexpr int roomyConsoleWidth = 960, widestConsole = 1224, widestDeck = 1150;
constexpr int rowGap = 26, toolHeight = 40;

// Starts from 12% of the deck's width and shrinks until seven keys and six gaps fit with 8 pixels
// to spare. On a deck of 855 it starts at 103, where the row needs 859, and settles at 102 with
// gaps of 22, which needs 846.
std::array<Box, 7> transportKeys (Box deck, int top)
{
    const auto gapFor = [] (int width) { return juce::roundToInt (0.22 * width); };
    const auto rowWidth = [&] (int width) { return 7 * width + 6 * gapFor (width); };
    auto width = juce::jlimit (78, 110, juce::roundToInt (0.12 * deck.getWidth()));

    while (width > 40 && rowWidth (width) > deck.getWidth() - 8)
        --width;

    const Box first { deck.getCentreX() - rowWidth (width) / 2, top, width, juce::roundToInt (0.8 * width) };
    return geometry::transportKeyRow (first, gapFor (width), gapFor (width));
}

std::array<Box, 8> tapeKnobs (Box room)
{
    constexpr int captionHeight = 28;
    const auto tallest = (room.getHeight() - 2 * captionHeight - rowGap) / 2;
    // The size is bounded by width, by 116 and by the height of two captioned rows. A room 855
    // wide and 307 high allows 112, which leaves 27 between the rows. Where the height allows no
    // more than 91 the size is fixed at 92, and the max() below keeps the first row from starting
    // above the room.
    const auto size = tallest > 91 ? std::min ({ (room.getWidth() - 78) / 4, 116, tallest }) : 92;
    const auto spare = room.getHeight() - 2 * (size + captionHeight);
    const auto gap = juce::jlimit (rowGap, 78, spare);
    const auto columnStep = (room.getWidth() - size - 36) / 3;

    const Box first { room.getCentreX() - (size + 3 * columnStep) / 2, room.getY() + std::max (0, (spare - gap) / 2),
                      size, size };
    return geometry::tapeKnobGrid (first, columnStep, size + captionHeight + gap);
}

void placeToolRow (FaceLayout& layout, Box deck, int top)
{
    // Refers to a box inside the layout, so the loop below writes the places straight into it.
    struct Tool
    {
        Box& bounds;
        int width, gapAfter = 5;
    };

    constexpr int groupGap = 20;
    // Has to match the table below: widths of 730, three group gaps of 20 and nine gaps of 5 make
    // 835. The gap after the last tool does not count. A changed tool needs a new sum, or the row
    // is no longer centred.
    constexpr auto rowWidth = 835.0;

    const Tool tools[] { { layout.cursorTool, 42 }, { layout.brushTool, 124 },   { layout.clearDefects, 42, groupGap },
                         { layout.click, 54 },      { layout.monitor, 50 },      { layout.wave, 58, groupGap },
                         { layout.wear, 58 },       { layout.soundOnSound, 54 }, { layout.punch, 60, groupGap },
                         { layout.loopClear, 46 },  { layout.loopIn, 42 },       { layout.loopOut, 46 },
                         { layout.loopToggle, 54 } };

    const auto stretch = juce::jlimit (0.75, 1.22, (deck.getWidth() - 10) / rowWidth);
    auto x = deck.getX() + (int) ((deck.getWidth() - rowWidth * stretch) / 2);

    for (const auto& tool : tools)
    {
        tool.bounds = { x, top, juce::roundToInt (tool.width * stretch), toolHeight };
        x = tool.bounds.getRight() + juce::roundToInt (tool.gapAfter * stretch);
    }

    // The knobs hang from keys that the loop has just placed, so this cannot move above it.
    const auto knobAbove = [top] (Box key) { return Box { key.getCentreX() - 23, top - 60, 46, 46 }; };
    layout.zoomKnob = knobAbove (layout.wave);
    layout.wearRateKnob = knobAbove (layout.wear);
}
} // namespace

// The deck's share only decides what the console may take; the deck then gets what the console
// leaves. A canvas of 2000 shares 1944: the deck's share is 855 and the console gets 1089. At 3000
// the console stops at 1224 and the deck grows past its share of 900 to 1150.
WideLayout::WideLayout (int canvasWidth)
{
    const auto shared = canvasWidth - 2 * margin - columnGap;
    const auto deckShare = juce::jlimit (640, 900, juce::roundToInt (0.44 * shared));
    const auto consoleWidth = juce::jlimit (roomyConsoleWidth, widestConsole, shared - deckShare);

    console = { margin, columnTop, consoleWidth, columnHeight };
    deck = console.withX (console.getRight() + columnGap).withWidth (std::min (shared - consoleWidth, widestDeck));
}

FaceLayout WideLayout::placeControls() const
{
    // Console boxes are written relative to the console's corner, those of the deck in canvas
    // coordinates.
    const auto onConsole = [this] (Box box) { return box + console.getPosition(); };
    const auto reels = reelCentre();

    FaceLayout layout { .console = console,
                        .masterFader = onConsole ({ 145, 60, 54, 150 }),
                        .legacyBadge = onConsole ({ 19, 49, 15, 15 }),
                        .masterFx = onConsole ({ 3, 232, 174, 30 }),
                        .trackBank = onConsole ({ 3, 268, 174, 30 }),
                        .midiLearn = { deck.getRight() - 130, 20, 130, 34 },
                        .eject = { deck.getRight() - 272, 20, 130, 34 },
                        .formatDisplay = { reels.x - 60, reels.y - 16, 120, 30 },
                        .counter = { reels.x - 96, reels.y + 219, 192, 46 },
                        .tapeStrip = deck.withTop (deck.getBottom() - 112) };

    // The row is 40 high, so it ends 12 pixels above the tape strip.
    const auto toolTop = deck.getBottom() - 164;
    placeToolRow (layout, deck, toolTop);

    layout.transportKeys = transportKeys (deck, layout.counter.getBottom() + rowGap);
    // Needs the transport keys placed first, as the room begins below them. It ends 74 above the
    // tools, which clears the small knobs that start 60 above them.
    layout.tapeKnobs =
        tapeKnobs (deck.withTop (layout.transportKeys.front().getBottom() + rowGap).withBottom (toolTop - 74));
    return layout;
}
} // namespace corvan
