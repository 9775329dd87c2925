/*
 * Turns the state of a splice bench into short texts for display, and changes nothing on the
 * bench. The status line begins with one piece of advice, then gains notes on the clip and on
 * undo. The clock text of either reel goes through the same formatter.
 */
#include "tools/splice/SpliceTexts.h"

namespace corvan
{
namespace
{
// The first match wins: Reel B in hand hides a selected piece, and a selected piece hides a
// region. The tool's own advice is the fallback.
juce::String adviceFor (const SpliceBench& bench)
{
    if (bench.isReelBInHand())
        return "REEL B focused  -  space plays it  |  click to cue";

    if (bench.getSelectedPiece().has_value())
        return "PIECE selected  -  Reverse / Cut / Splice In";

    if (const auto region = bench.getRegion(); ! region.isEmpty())
        return "SEL " + juce::String (bench.secondsAt (region.getStart()), 1) + "-"
               + juce::String (bench.secondsAt (region.getEnd()), 1) + "s  -  press SCRAMBLE";

    constexpr std::array byTool { "HAND  -  click a piece; drag to move", "SCISSORS  -  click to cut a splice",
                                  "SELECT  -  drag a region, then SCRAMBLE" };
    // The tool's numeric value is the index, so the texts must stay in the order of those values.
    return byTool[(std::size_t) bench.getTool()];
}
} // namespace

juce::String formatBenchTime (double seconds)
{
    // Rounded first, so that the seconds never read 60.
    const auto hundredths = juce::roundToInt (100.0 * std::max (seconds, 0.0));
    // 65.23 seconds make 6523 hundredths: 1 minute, 65 % 60 = 5 seconds and 23 over, so "1:05.23".
    return juce::String::formatted ("%d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

juce::String spliceTimeText (const SpliceBench& bench)
{
    return bench.isReelBInHand() ? "B " + formatBenchTime (bench.secondsAt (bench.getReelBPosition()))
                                 : "A " + formatBenchTime (bench.getReel().getPositionSeconds());
}

juce::String spliceStatusText (const SpliceBench& bench)
{
    auto text = adviceFor (bench);

    if (! bench.getSource().getClipboard().empty())
        text << "  |  clip ready";

    if (bench.getNumUndoSteps() > 0)
        text << "  |  undo x" << bench.getNumUndoSteps();
    else if (bench.undoRetiredNotice)
        text << "  |  undo retired (tape recorded over)";

    return text;
}

juce::String labelOfPiece (const Segment& piece)
{
    // A trait that does not apply leaves an empty word, removed before the join so that no stray
    // spaces remain.
    juce::StringArray words { piece.splicedIn ? "B" : "", piece.reversed ? "REV" : "",
                              piece.speed == Segment::Speed::fast ? "FAST" : "",
                              piece.speed == Segment::Speed::slow ? "SLOW" : "" };
    words.removeEmptyStrings();
    return words.joinIntoString (" ");
}
} // namespace corvan
