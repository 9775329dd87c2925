#pragma once

#include "engine/Engine.h"
#include "loopbench/LoopNotice.h"

namespace corvan
{
/** Seconds of tape after the heads. */
double reelSecondsLeft (const Engine&);

/** Prints a bench's loop onto one track of the tape or two, at the counter. Message thread.

    A print under way ends with the printer: the loop is then not printed, and its file is deleted. A bounce that
    fails or comes up short is reported, and prints nothing.
*/
class LoopPrinter
{
public:
    LoopPrinter (Engine&, const LoopBenchState&, LoopNoticeCallback tell);

    /** "Track 3 (Bass)  [Mono]", then "Track 3 (Bass) + Track 4  [Stereo]", and so on. */
    juce::StringArray getTrackChoices() const;

    /** What the print dialog says about where the print goes. */
    juce::String describePlace() const;

    /** An entry of the track choices, for a loop of that many seconds. Bounces the loop for as much as there is tape,
        prints it, and tells how it went; nothing after a cancel.
    */
    void print (int trackChoice, double seconds);

    /** Where the bounce goes on its way to the tape. */
    static juce::File getBounceFile();

private:
    struct Job
    {
        int track = 0;
        bool stereo = false;
        double requestedSeconds = 0.0, printedSeconds = 0.0;
    };

    void printBounce (const Job&);
    juce::String describePrint (const Job&, double counterSeconds) const;

    Engine& engine;
    const LoopBenchState& bench;
    const LoopNoticeCallback tell;

    JUCE_DECLARE_WEAK_REFERENCEABLE (LoopPrinter)
};
} // namespace corvan
