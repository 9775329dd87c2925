#pragma once

#include "engine/tape/DefectMap.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** What the user types into the counter, and picks for the tape strip. */
namespace corvan
{
class Engine;

/** Makes the label's editor show its digits as minutes and seconds, and locates the tape to what was entered.
    `onLocated` gets the new position in seconds of tape.
*/
void attachCounterEntry (juce::Label&, Engine&, std::function<void (double)> onLocated);

/** The last four digits as "mm:ss", after a minus sign if the text has one. */
juce::String filterCounterText (const juce::String& typed);

/** Minutes and seconds, or else seconds alone. What is no number reads as 0. */
double counterSecondsOf (const juce::String& entered);

/** No brush is the cursor. A dismissed menu answers with `current`; nothing is called once the key has gone. */
void showBrushMenu (juce::Component& brushKey, std::optional<DefectKind> current,
                    std::function<void (std::optional<DefectKind>)> onAnswer);

/** As in "Brush: Dropout". */
juce::String brushCaption (DefectKind);
} // namespace corvan
