#pragma once

#include "engine/Engine.h"
#include "engine/automation/AutomationXml.h"
#include "reels/ReelFolder.h"
#include "reels/TrackFiles.h"
#include "support/Progress.h"

#include <atomic>

namespace corvan
{
/** Brings one copy of a reel into the engine, in steps, so that all that can fail comes before the first change.
    The settings and the tapes are read on any thread but the audio thread; what the engine is given, on the message
    thread.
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

    /** The rate that the tapes are read at for a device that runs at this one. */
    double getTapeSampleRate (double deviceRate) const;

    /** The audio, defects and automation, read beside the engine. */
    struct Tapes
    {
        Reel reel;

        /** A sentence for each file that is there but damaged. */
        juce::StringArray damage;

        AutomationFile automation;
    };

    /** Onto blank tape of the reel's size at that rate. Fails, saying why, for lack of memory or once `report`
        answers false, which it is asked as the tracks are read.
    */
    [[nodiscard]] juce::Result readTapes (Tapes&, double sampleRate, const ProgressCallback& report = {}) const;

    /** Message thread, under a ScopedTapeAccess. Puts those tapes on, which takes the engine's old ones away. A failure
        changes nothing.
    */
    [[nodiscard]] juce::Result putOnTape (Engine&, Tapes&) const;

    /** After that, and under the same access: parameters, counter, loop, rack and automation. A notice tells of the
        files that are there but damaged.
    */
    void restore (Engine&, const Tapes&) const;

    /** For tests: a pause after each piece of a track, to stand for a slow disk. */
    static inline std::atomic<int> pauseMsForTests { 0 };

private:
    juce::Result readSettings();
    juce::Result checkFilesAreOrdinary() const;
    juce::Result refusalOf (const juce::File&) const;
    juce::String restoreTrack (Reel&, int index, const TrackPieceRead&) const;
    void restoreCounter (Engine&) const;

    const juce::File reelFolder;
    const ReelSaveSlot slot;
    const juce::File folder = slotFolderOf (reelFolder, slot);

    juce::XmlElement settings { reelKeys::root };
    const juce::Result status = readSettings();
};
} // namespace corvan
