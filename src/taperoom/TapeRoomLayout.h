#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** Where things are on a tape room page of a given size: the list in a sidebar, and a reel's details beside it. */
struct TapeRoomLayout
{
    using Box = juce::Rectangle<int>;

    static constexpr int sidebarWidth = 320, detailsLeft = 382, valuesLeft = 492;

    /** Narrower than this, the reel's four buttons take two rows. */
    static constexpr int widthForOneRow = 887;

    int width, height;

    Box sidebar { 0, 0, sidebarWidth, height };
    Box title { 25, 25, 270, 30 };
    Box newTape { 25, 75, 270, 42 };
    Box search { 25, 135, 270, 28 };
    Box sort { 25, 173, 180, 28 };
    Box open { 215, 173, 80, 28 };
    Box list { 0, 218, sidebarWidth, height - 278 };
    Box changeLibrary { 25, height - 40, 270, 28 };

    Box details { sidebarWidth + 2, 0, width - sidebarWidth - 2, height };
    Box reelName { detailsLeft, 70, details.getWidth() - 120, 60 };
    Box location { valuesLeft, 360, width - 542, 20 };

    Box load { detailsLeft, 390, 180, 36 };
    Box rename { 577, 390, 90, 36 };
    Box duplicate = width >= widthForOneRow ? Box (677, 390, 100, 36) : Box (detailsLeft, 436, 100, 36);
    Box backup = duplicate.translated (110, 0);
    Box deleteTape { width - 140, height - 76, 100, 36 };

    Box update { width - 170, 20, 150, 30 };
    Box version { 344, height - 54, 180, 30 };
};
} // namespace corvan
