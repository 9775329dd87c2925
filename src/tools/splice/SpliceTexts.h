#pragma once

#include "tools/splice/SpliceBench.h"

namespace corvan
{
/** As in "1:05.23". */
juce::String formatBenchTime (double seconds);

/** Where the reel in hand stands: "A" for the main tape, "B" for Reel B. */
juce::String spliceTimeText (const SpliceBench&);

/** What is selected or what the tool does, whether there is a clip, and how many steps can be undone. */
juce::String spliceStatusText (const SpliceBench&);

/** As in "B REV FAST"; empty for a plain piece. */
juce::String labelOfPiece (const Segment&);
} // namespace corvan
