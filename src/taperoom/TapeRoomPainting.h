#pragma once

#include "reels/Shelf.h"
#include "taperoom/TapeRoomLayout.h"

namespace corvan
{
/** All of the page but its controls. Without a card it asks for one to be selected. */
void paintTapeRoom (juce::Graphics&, const TapeRoomLayout&, const ReelInfoCard* selected);

void paintReelRow (juce::Graphics&, const ReelInfoCard&, juce::Rectangle<int> row, bool isSelected);
} // namespace corvan
