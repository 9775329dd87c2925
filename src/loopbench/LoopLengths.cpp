/*
 * Turns loop lengths into text and back for the export dialogs. chooseExportLength builds the list
 * of laps, and readExportLength takes the index picked from that same list, or the custom text,
 * and gives seconds or a warning.
 */
#include "loopbench/LoopLengths.h"

namespace corvan
{
namespace
{
constexpr std::array lapCounts { 1, 2, 4, 8, 16, 32 };
} // namespace

juce::String formatLoopTime (double seconds)
{
    // Rounded first, so that 119.999 s reads 2m 0.00s and not 1m 60.00s.
    const auto hundredths = (juce::int64) std::round (std::max (0.0, seconds) * 100.0);
    // 90.5 s is 9050 hundredths: 1 minute, and 3050 left over for "30.50s".
    const auto minutes = hundredths / 6000;
    const auto rest = juce::String ((double) (hundredths % 6000) / 100.0, 2) + "s";
    return minutes > 0 ? juce::String (minutes) + "m " + rest : rest;
}

double parseLoopTimeText (const juce::String& typed)
{
    const auto text = typed.trim();

    if (! text.containsChar (':'))
        return text.getDoubleValue();

    return text.upToFirstOccurrenceOf (":", false, false).getDoubleValue() * 60.0
           + text.fromFirstOccurrenceOf (":", false, false).getDoubleValue();
}

ExportLengths chooseExportLength (double loopSeconds)
{
    ExportLengths lengths;

    for (const auto laps : lapCounts)
    {
        // One lap stays whatever its length, so the list of laps is not empty and readExportLength
        // has an entry to fall back on. A 400 s loop offers 1, 2, 4 and 8 laps (3200 s); 16 would
        // pass 3600 s.
        if (laps > 1 && laps * loopSeconds > longestExportSeconds)
            continue;

        lengths.texts.add (juce::String (laps) + (laps == 1 ? " lap" : " laps") + "   ("
                           + formatLoopTime (laps * loopSeconds) + ")");
        lengths.laps.push_back (laps);
    }

    lengths.customIndex = lengths.texts.size();
    lengths.texts.add ("Custom");
    return lengths;
}

std::variant<double, LoopNotice> readExportLength (const ExportLengths& lengths, double loopSeconds, int selectedIndex,
                                                   const juce::String& customText)
{
    // An index of -1, for no selection, is held to 0 and so means one lap.
    if (selectedIndex != lengths.customIndex)
        return loopSeconds * lengths.laps[(std::size_t) juce::jlimit (0, (int) lengths.laps.size() - 1, selectedIndex)];

    const auto seconds = parseLoopTimeText (customText);

    // Negated so that NaN is refused too. Text without a number parses as 0 and ends here.
    if (! (seconds >= shortestExportSeconds))
        return LoopNotice::warning (exportLoopTitle, "Couldn't read that length. Try \"5:00\" or \"90\".");

    if (seconds > longestExportSeconds)
        return LoopNotice::warning (exportLoopTitle, "That is longer than the " + formatLoopTime (longestExportSeconds)
                                                         + " export limit.");

    return seconds;
}
} // namespace corvan
