#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace corvan
{
/** A named place on the tape. */
struct Locator
{
    juce::String name;

    /** In seconds of tape, wherever the counter's zero is. */
    double position = 0.0;

    bool operator== (const Locator&) const = default;
};

inline constexpr std::size_t maxLocators = 64;

/** The locators are one text property of the reel's state: a line for each, with a tab between name and position.
    Lines that are not of that form are skipped. Writing sorts them by position.
*/
std::vector<Locator> readLocators (const juce::ValueTree& reelState);
void writeLocators (juce::ValueTree& reelState, std::vector<Locator>);

/** Without the characters that part the fields and the lines. */
juce::String storableLocatorName (const juce::String&);

/** To the nearest second, as in "1:15" or "-0:03". */
juce::String formatLocatorTime (double seconds);
} // namespace corvan
