#pragma once

#include "appearance/widgets/Choosers.h"
#include "loopbench/LoopNotice.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** "Loops" in "Bounces" of the open reel's folder, or of the library itself while the reel is untitled. */
juce::File loopExportFolder (const SpoolvaneDelayAudioProcessor&);

/** The name with the extension, unless a file has it; then the name followed by " 2", " 3" and so on. */
juce::File uniqueLoopFileName (const juce::File& folder, const juce::String& name, const juce::String& extension);

/** The loop's own name when it has one, else the reel's followed by " Loop", else "Loop"; always one a file can take. */
juce::String defaultLoopExportName (const juce::String& loopName, const ReelSession&);

/** Whether `loopName` is a name the user gave the loop. */
bool isNamedLoop (const juce::String& loopName);

/** Saves a bench's loop as a WAV file, bounced through the full bench sound, or as a loop file, either into the
    reel's loop folder or wherever the user chooses. Message thread.

    It tells how each export went. Once it has gone, a bounce into the loop folder still reports; one on its way to a
    chosen place is dropped.
*/
class LoopExporter
{
public:
    /** The name is the loop's, as the Loop Bin keeps it. The chooser is the bench window's only one. */
    LoopExporter (SpoolvaneDelayAudioProcessor&, const LoopBenchState&, const juce::String& loopName, FilePicker&,
                  LoopNoticeCallback tell);

    /** What the export dialogs propose. */
    juce::String getDefaultName() const { return defaultLoopExportName (loopName, processor.session); }

    /** A name left empty, or with nothing a file can take, gives the default. */
    void exportWav (const juce::String& typedName, bool stereo, double seconds, bool chooseLocation);
    void writeLoopFile (const juce::String& typedName, bool chooseLocation);

    /** The Loop Bin's share action: a loop file, named after the loop, wherever the user chooses. */
    void shareCurrentLoop() { writeLoopFile (isNamedLoop (loopName) ? loopName : "Loop", true); }

private:
    juce::String nameFrom (const juce::String& typed) const;
    void chooseExportLocation (const juce::File& temporary, const juce::String& suggestedName);

    SpoolvaneDelayAudioProcessor& processor;
    const LoopBenchState& bench;
    const juce::String& loopName;
    FilePicker& picker;
    const LoopNoticeCallback tell;

    JUCE_DECLARE_WEAK_REFERENCEABLE (LoopExporter)
};
} // namespace corvan
