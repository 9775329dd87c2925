#pragma once

#include "hostile/Mutator.h"

#include <map>

namespace corvan::test
{
/** Files by their path relative to the folder they are read from. */
using Files = std::map<juce::String, juce::MemoryBlock>;

/** One reader under attack. It writes a valid sample with the program's own code, then reads damaged copies of it. */
class Reader
{
public:
    virtual ~Reader() = default;

    /** What the program writes; each case damages one of these files. */
    virtual Files writeSample() = 0;

    /** Puts the files where the program keeps them and reads them as it would. */
    virtual void read (const Files&) = 0;

    /** Where reading may write: the reader's own folders. */
    virtual juce::Array<juce::File> ownFolders() const = 0;
};

struct ReaderRow
{
    const char* name;
    std::function<std::unique_ptr<Reader>()> make;

    /** Enough to reach every branch of the reader a few times over, and no more than a few seconds. */
    int numCases = 200;
};

/** Replaces whatever `folder` holds with the files. */
void putFiles (const juce::File& folder, const Files&);

/** Every file under `folder`, by relative path. */
Files filesIn (const juce::File& folder);

/** The archive again with every entry stored as it is, as another program may pack it. Damage then reaches the text
    and the numbers inside, which compression would hide.
*/
juce::MemoryBlock storedCopyOf (const juce::File& archive);

juce::MemoryBlock bytesOf (const juce::String& text);
juce::MemoryBlock bytesOf (const juce::File&);

/** Each file of the scratch folders outside `own`, with its size and time: what reading must leave as it was. */
std::map<juce::String, std::pair<juce::int64, juce::int64>> surroundingsOf (const juce::Array<juce::File>& own);

/** Feeds `numCases` damaged samples to the reader, and fails on a case that hangs or writes outside its folders. A
    crash or a leak shows under the sanitizers.
*/
void attack (Reader&, int numCases, std::uint32_t seed);

/** How many cases each reader gets: CORVAN_HOSTILE_CASES, or else `fallback`. */
int numCasesOr (int fallback);
} // namespace corvan::test
