#pragma once

#include "engine/automation/AutomationLanes.h"

/** The AUTOMATION element: a TRACK with mode and lane for each channel that the reel has. Not for the audio thread. */
namespace corvan
{
std::unique_ptr<juce::XmlElement> writeAutomation (const AutomationLanes&, int numTracks);

/** The same element as a whole document. JUCE would write the same bytes, but up to 50 MB of them one at a time. */
void writeAutomationDocument (const AutomationLanes&, int numTracks, juce::OutputStream&);

/** What a document holds for a channel: the mode, and the lane when its data could be read. */
struct StoredChannel
{
    int channel = 0;
    int mode = 0;
    std::optional<juce::MemoryBlock> lane;
};

using StoredAutomation = std::vector<StoredChannel>;

struct AutomationFile
{
    /** Each channel that the document names, with the mode and lane that restoring its elements in turn would leave.
        Nothing when the file is missing or refused.
    */
    std::optional<StoredAutomation> channels;

    /** Why a file that is there was refused: it is not XML, or holds more than any reel's automation. */
    juce::Result status = juce::Result::ok();
};

/** Any thread. However large the file, the work is bounded by what a reel's lanes hold. A link in its place is not
    followed.
*/
[[nodiscard]] AutomationFile readAutomationFile (const juce::File&);

/** The most that readAutomationFile() reads. */
juce::int64 largestAutomationFileBytes();

/** Clears every channel, then restores those that the element names. */
void readAutomation (AutomationLanes&, const juce::XmlElement&);
void readAutomation (AutomationLanes&, const StoredAutomation&);

/** Leaves alone the channels that the element does not name, and a lane beyond the end of its data. */
void mergeAutomation (AutomationLanes&, const juce::XmlElement&);
} // namespace corvan
