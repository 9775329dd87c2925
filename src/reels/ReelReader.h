#pragma once

#include "engine/Engine.h"
#include "reels/ReelFolder.h"

namespace corvan
{
/** Brings one copy of a reel into the engine, in steps, so that all that can fail comes before the first change.
    Message thread.
*/
class ReelReader
{
public:
    /** Reads and checks the settings. A main copy without any is a blank reel. */
    ReelReader (const juce::File& reelFolder, ReelSaveSlot);

    /** The rest is only for a reader whose status is good. */
    const juce::Result& getStatus() const noexcept { return status; }

    /** The rate of the main copy, which a save would overwrite, or this copy's own where there is no other. */
    double getReelSampleRate() const;

    /** Under a ScopedTapeAccess. Blank tape of the reel's size, at the device's rate. A failure changes nothing. */
    [[nodiscard]] juce::Result putOnBlankTape (Engine&, double deviceRate) const;

    /** After that, and under the same access: audio, defects, parameters, counter, loop, rack and automation.
        A notice tells of the files that are there but damaged.
    */
    void restore (Engine&) const;

private:
    juce::Result readSettings();
    juce::Result checkFilesAreOrdinary() const;
    juce::Result refusalOf (const juce::File&) const;
    juce::StringArray restoreTapes (Reel&, float age) const;
    juce::String restoreTrack (Reel&, int index) const;
    void restoreCounter (Engine&) const;

    const juce::File reelFolder;
    const ReelSaveSlot slot;
    const juce::File folder = slotFolderOf (reelFolder, slot);

    juce::XmlElement settings { reelKeys::root };
    const juce::Result status = readSettings();
};
} // namespace corvan
