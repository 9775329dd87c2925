#pragma once

#include <juce_core/juce_core.h>

namespace corvan::test
{
/** What a stranger can leave in any folder of a reel to hold up whoever completes its journals: a journal of the
    program's own form whose first move has been made, onto the "settings.xml" that the folder holds, and whose next
    `numStalls` moves, each onto a track of its own, name one staged file of 16 GiB that fits none of them. The file is sparse, so it takes no room on
    the disk, yet reading it through takes seconds.
*/
void plantStallingJournal (const juce::File& folder, int numStalls = 1);

/** A journal of the program's own form that moves `numFiles` sparse staged files of `bytes` each, whose sums are right,
    one after the other onto the folder's "settings.xml": were it obeyed, the last would take the settings' place.
*/
void plantJournalOntoSettings (const juce::File& folder, int numFiles, juce::int64 bytes);

/** A journal of the program's own form whose staged settings claim the highest rate and an hour of tape, so that its
    `numTracks` sparse staged tracks of `bytes` each, silent WAV files of that rate whose sums are right, all fit: one
    whole save, long to check.
*/
void plantLongSave (const juce::File& folder, int numTracks, juce::int64 bytes);

/** The same, but for staged settings that tell of `claimedTracks` tracks: a save of those writes no others. */
void plantLongSave (const juce::File& folder, int numTracks, juce::int64 bytes, int claimedTracks);

/** A file with a staged file's name in the folder, holding the bytes. */
juce::File stagedFileIn (const juce::File& folder, const juce::MemoryBlock&);

/** A journal of the program's own form that moves each staged file, whose sum is right, onto the file of that name. */
void plantJournal (const juce::File& folder, const std::vector<std::pair<juce::File, juce::String>>& moves);

/** About the largest track that such settings allow. */
inline constexpr juce::int64 longSaveTrackBytes = 4'000'000'000;

inline constexpr juce::int64 stallingFileBytes = juce::int64 { 16 } << 30;
} // namespace corvan::test
