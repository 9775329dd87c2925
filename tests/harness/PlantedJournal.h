#pragma once

#include <juce_core/juce_core.h>

namespace corvan::test
{
/** What a stranger can leave in any folder of a reel to hold up whoever completes its journals: a journal of the
    program's own form whose first move has been made, onto the "settings.xml" that the folder holds, and whose next
    `numStalls` moves name one staged file of 16 GiB that fits none of them. The file is sparse, so it takes no room on
    the disk, yet reading it through takes seconds.
*/
void plantStallingJournal (const juce::File& folder, int numStalls = 1);

inline constexpr juce::int64 stallingFileBytes = juce::int64 { 16 } << 30;
} // namespace corvan::test
