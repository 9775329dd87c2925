#pragma once

#include "instruments/sampler/PadSamplerEngine.h"

#include <juce_events/juce_events.h>

namespace corvan
{
/** Writes the working kit file after the sampler's pads change. A run of changes, such as the steps of a drag, is
    written once, when it ends or pauses; a failed write is reported once for each attempt. Message thread.
*/
class KitSaver : private juce::Timer
{
public:
    static constexpr int pauseMs = 400;

    /** `findSampler` may give nullptr, when there is nothing to save any more. */
    KitSaver (std::function<PadSamplerEngine*()> findSampler, std::function<void (const juce::Result&)> onFailure);
    ~KitSaver() override;

    /** For the steps of a drag or of typing: the file is written once they pause. */
    void saveSoon();

    /** For a finished edit. Also writes whatever was waiting. */
    void saveNow();

    /** Writes only if a change is waiting; for the end of a drag and for closing. */
    void flush();

    bool isPending() const noexcept { return isTimerRunning(); }

private:
    void timerCallback() override { saveNow(); }

    std::function<PadSamplerEngine*()> findSampler;
    std::function<void (const juce::Result&)> onFailure;
};
} // namespace corvan
