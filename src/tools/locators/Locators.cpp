/*
 * Turns a reel's locators into text in its state and back, and formats their times for display.
 */
#include "tools/locators/Locators.h"

namespace corvan
{
namespace
{
constexpr auto property = "LocatorsV1";
} // namespace

std::vector<Locator> readLocators (const juce::ValueTree& reelState)
{
    std::vector<Locator> locators;

    for (const auto& line : juce::StringArray::fromLines (reelState[property].toString()))
    {
        // The tab must not come first, so a line without a name is skipped. Lines past the 64th
        // locator are dropped.
        if (const auto tab = line.indexOfChar ('\t'); tab > 0 && locators.size() < maxLocators)
        {
            // Text that is no number reads as 0, and an infinite or NaN value is replaced by 0.
            const auto position = line.substring (tab + 1).getDoubleValue();
            locators.push_back ({ line.substring (0, tab), std::isfinite (position) ? position : 0.0 });
        }
    }

    return locators;
}

void writeLocators (juce::ValueTree& reelState, std::vector<Locator> locators)
{
    // Sorts its own copy, and locators at the same position keep their order.
    std::ranges::stable_sort (locators, {}, &Locator::position);
    juce::String text;

    for (const auto& locator : locators)
        text << storableLocatorName (locator.name) << "\t" << juce::String (locator.position, 3) << "\n";

    if (text.isEmpty())
        reelState.removeProperty (property, nullptr);
    else
        reelState.setProperty (property, text, nullptr);
}

juce::String storableLocatorName (const juce::String& name)
{
    return name.removeCharacters ("\t\r\n");
}

juce::String formatLocatorTime (double seconds)
{
    // Rounds the size and adds the sign afterwards: 74.6 becomes "1:15" and -2.7 "-0:03". The cap
    // comes before the cast, as a double too large for an int has no defined result.
    const auto whole = (int) std::min (std::abs (seconds) + 0.5, (double) std::numeric_limits<int>::max());
    return (seconds < 0.0 ? "-" : "") + juce::String::formatted ("%d:%02d", whole / 60, whole % 60);
}
} // namespace corvan
