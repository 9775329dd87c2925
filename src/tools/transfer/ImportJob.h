#pragma once

#include "reels/render/TapePrint.h"
#include "support/Progress.h"

#include <atomic>

namespace corvan
{
/** What the import panel tells of a file before it is printed. */
struct FileAnalysis
{
    /** Any thread but the audio thread. A batch counts as stereo, without a peak. Nothing once `report`, which is told
        how far it has come, has answered false.
    */
    static std::optional<FileAnalysis> of (const juce::Array<juce::File>&, const ProgressCallback& report = {});

    /** For tests: a pause after each piece of the file, to stand for a slow disk. */
    static inline std::atomic<int> pauseMsForTests { 0 };

    /** Turns a loud file down to where the tape does not squash it. */
    double suggestedLevelDb() const noexcept;

    int numChannels = 1;

    /** Nothing for a file that is silent or unreadable. */
    std::optional<float> peakDb;
};

struct ImportJob
{
    juce::Array<juce::File> files;

    /** For every file. Its track is where the first one goes. */
    PrintRequest print;

    bool groupPairs = true;
};

/** Prints the files onto consecutive tracks. For a worker thread.

    A file that cannot be printed takes no track and does not stop the others; the failure names it.
*/
[[nodiscard]] juce::Result runImport (Engine&, const ImportJob&, const ProgressCallback&);
} // namespace corvan
