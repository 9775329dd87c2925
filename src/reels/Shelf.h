#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The library as a list. Nothing is cached: each call looks at the disk. Message thread. */
namespace corvan
{
struct ShelfEntry
{
    juce::String name;
    juce::File folder;
    juce::int64 modifiedMs = 0;

    /** The reel's place on the shelf, which it keeps for as long as it keeps its name. */
    int slot = 0;
};

/** The reels, oldest first. Brings "shelf_layout.xml" into step with them. */
std::vector<ShelfEntry> loadShelfLayout (const juce::File& libraryFolder);

/** A reel as the tape room shows it. The texts from its settings are empty when those are damaged, and say so in the
    length's place when they claim a tape that no reel can have.
*/
struct ReelInfoCard
{
    juce::String name, dateText, rateText, tracksText, lengthText, sizeText, ramText, location;
    juce::int64 modifiedMs = 0;

    /** Why another copy of the program keeps the reel from this one, or empty. */
    juce::String heldText;
};

/** By the ids of the tape room's sort box. */
enum class ReelOrder
{
    recent = 1,
    name = 2
};

/** The reels whose names contain the search text, whatever its case. */
std::vector<ReelInfoCard> buildReelInfoCards (const juce::File& libraryFolder, const juce::String& search = {},
                                              ReelOrder = ReelOrder::recent);
} // namespace corvan
