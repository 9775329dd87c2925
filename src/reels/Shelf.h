#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The library as a list. Each call looks at the disk; `ReelShelf` keeps what the cards tell between listings. Any
    thread: this run lists the library once at a time.
*/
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

    bool operator== (const ReelInfoCard&) const = default;
};

/** By the ids of the tape room's sort box. */
enum class ReelOrder
{
    recent = 1,
    name = 2
};

/** Fills in what the settings of the reel's main copy tell of its tape. Reads only their opening tag, as it stands,
    and waits for nobody.
*/
void describeTapeOf (ReelInfoCard&, const juce::File& reelFolder);

/** Why another copy of the program keeps the reel from this one, or empty. Waits for nobody. */
juce::String heldTextOf (const juce::File& reelFolder);

/** Those of the cards whose names contain the search text, whatever its case, in that order. Reads no file. */
std::vector<ReelInfoCard> filterReelInfoCards (const std::vector<ReelInfoCard>&, const juce::String& search, ReelOrder);

/** The reels whose names contain the search text, whatever its case, each read afresh. */
std::vector<ReelInfoCard> buildReelInfoCards (const juce::File& libraryFolder, const juce::String& search = {},
                                              ReelOrder = ReelOrder::recent);
} // namespace corvan
