#pragma once

#include <juce_core/juce_core.h>

#include <random>

namespace corvan::test
{
/** Spoils a valid file the way a damaged disk, a careless editor or an attacker would: flipped bits, cut ends, bytes
    put in or taken out, numbers too large or not numbers at all, names that climb out of their folder, endless text
    and deep nesting. The same seed gives the same damage.
*/
class Mutator
{
public:
    explicit Mutator (std::uint32_t seed);

    /** A copy of `valid` with one to four kinds of damage. */
    juce::MemoryBlock mutate (const juce::MemoryBlock& valid);

    /** A whole number from 0 to `below` - 1. */
    int pick (int below);

    /** Names that a reader must not follow out of its folder. They point into `victim`, which a test watches. */
    static juce::StringArray hostileNames (const juce::File& victim);

    /** Where `hostileNames` point. */
    juce::File victim;

private:
    using Bytes = std::vector<char>;

    void flipBits (Bytes&);
    void truncate (Bytes&);
    void insertBytes (Bytes&);
    void deleteRange (Bytes&);
    void repeatRange (Bytes&);
    void writeBinaryNumber (Bytes&);
    void replaceNumberText (Bytes&);
    void replaceQuotedText (Bytes&);
    void nestDeeply (Bytes&);
    void spoilArchiveField (Bytes&);

    std::size_t positionIn (const Bytes&, bool includingEnd = false);

    std::mt19937 random;
};
} // namespace corvan::test
