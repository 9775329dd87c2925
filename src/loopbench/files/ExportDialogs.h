#pragma once

#include "loopbench/LoopPrinter.h"

namespace corvan
{
/** The questions that come before a bench's loop is printed or exported. Message thread.

    Each answer arrives only for the confirming key and a length that will do; a length that will not is explained
    first. The dialogs may answer after the bench's window has gone.
*/
struct WavExportAnswer
{
    juce::String name;
    bool stereo = true;
    double seconds = 0.0;
    bool chooseLocation = false;
};

/** "Print To Tape": an entry of the printer's track choices, and the seconds to print. */
void askWhereToPrint (const LoopPrinter&, double loopSeconds, std::function<void (int trackChoice, double seconds)>);

/** "Export WAV", with the channels preset to the bench's. */
void askHowToExportWav (const juce::String& defaultName, bool benchIsMono, double loopSeconds,
                        std::function<void (const WavExportAnswer&)>);

/** "Export Loop File". */
void askHowToExportLoopFile (const juce::String& defaultName,
                             std::function<void (const juce::String& name, bool chooseLocation)>);
} // namespace corvan
