#pragma once

#include "loopbench/LoopNotice.h"

#include <variant>

/** How long a bounce of a loop is: in laps of it, or typed as minutes and seconds. */
namespace corvan
{
inline constexpr double longestExportSeconds = 3600.0, shortestExportSeconds = 0.05;

/** "1m 30.50s" from a minute on, else "5.00s". */
juce::String formatLoopTime (double seconds);

/** "1:30" and "90" are both 90 seconds; empty text is 0. */
double parseLoopTimeText (const juce::String&);

/** The choices of an export dialog's length box, ending with "Custom". */
struct ExportLengths
{
    juce::StringArray texts;
    std::vector<int> laps;
    int customIndex = 0;
};

ExportLengths chooseExportLength (double loopSeconds);

/** The seconds of the chosen entry, or the warning that says why the typed length will not do. */
std::variant<double, LoopNotice> readExportLength (const ExportLengths&, double loopSeconds, int selectedIndex,
                                                   const juce::String& customText);
} // namespace corvan
