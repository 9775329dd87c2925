#include "loopbench/LoopLengths.h"

namespace corvan
{
namespace
{
constexpr std::array lapCounts { 1, 2, 4, 8, 16, 32 };
} // namespace

juce::String formatLoopTime (double seconds)
{
    const auto seconds2 = juce::String (std::fmod (seconds, 60.0), 2) + "s";

    if (seconds < 60.0)
        return juce::String (seconds, 2) + "s";

    return juce::String ((int) (seconds / 60.0)) + "m " + seconds2;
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
    if (selectedIndex != lengths.customIndex)
        return loopSeconds * lengths.laps[(std::size_t) juce::jlimit (0, (int) lengths.laps.size() - 1, selectedIndex)];

    const auto seconds = parseLoopTimeText (customText);

    if (! (seconds >= shortestExportSeconds))
        return LoopNotice::warning (exportLoopTitle, "Couldn't read that length. Try \"5:00\" or \"90\".");

    if (seconds > longestExportSeconds)
        return LoopNotice::warning (exportLoopTitle, "That is longer than the " + formatLoopTime (longestExportSeconds)
                                                         + " export limit.");

    return seconds;
}
} // namespace corvan
