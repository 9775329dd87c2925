#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** Every cancel of a long job is told once, in these words, wherever it was: what was cancelled, and what was left as
    it was. The work returns `cancelled()`, and whoever tells the user of a failure asks `isCancel()` first, so that it
    shows the words under `cancelledTitle` rather than under a title of failure.
*/
inline constexpr auto cancelledTitle = "Cancelled";

namespace cancelling
{
inline constexpr auto leftAsItWas = " was left as it was.";
} // namespace cancelling

/** As in "The rename of 'Song' was cancelled, and 'Song' was left as it was." */
inline juce::Result cancelled (const juce::String& whatWasCancelled, const juce::String& whatWasLeft)
{
    return juce::Result::fail (whatWasCancelled + " was cancelled, and " + whatWasLeft + cancelling::leftAsItWas);
}

inline bool isCancel (const juce::Result& result)
{
    const auto& words = result.getErrorMessage();
    return result.failed() && words.contains (" was cancelled, and ") && words.endsWith (cancelling::leftAsItWas);
}
} // namespace corvan
