#pragma once

#include "engine/Limits.h"
#include "engine/tape/TapeTrack.h"
#include "support/Constants.h"

namespace corvan
{
/** The seconds of tape that a choice of the TAPE_LENGTH parameter stands for. */
double reelSecondsForChoice (int tapeLengthIndex) noexcept;

/** The tape in memory: its tracks, the click track beside them, and the place where it stands under the heads.

    Tracks never move in memory, so a reference to one stays good. Whatever changes their number, rate or length
    needs a ScopedTapeAccess; the rest is for any thread unless it says otherwise.
*/
class Reel
{
public:
    /** Has the default number of tracks, and no tape on them until it is prepared. */
    Reel();

    static int lengthSamplesFor (double seconds, double sampleRate) noexcept;

    /** For a device that starts. Keeps the audio when isLaidOutFor() the rate, else only the length and position
        in seconds. `defaultSeconds` is for a reel with no tape yet. False, and no change, when there is no memory.
    */
    [[nodiscard]] bool prepare (double sampleRate, double defaultSeconds);

    /** Whether prepare() would keep the audio. */
    bool isLaidOutFor (double otherSampleRate) const noexcept;

    /** Puts on blank tape without defects, wound to its start. False, and no change, when there is no memory. */
    [[nodiscard]] bool replaceTape (int numTracks, double sampleRate, int lengthSamples);

    /** Under a ScopedTapeAccess. Takes the tracks, tapes, defects and rate of another reel, which was filled beside
        the engine, and winds to the start. The click track comes blank, at the new length. The other reel is left with
        the tapes given up, to be freed once the access has ended. False, and no change, when there is no memory.
    */
    [[nodiscard]] bool exchangeTapesWith (Reel&);

    /** Keeps the tracks that remain, and adds blank ones. False, and no change, when there is no memory. */
    [[nodiscard]] bool setNumTracks (int);

    int getNumTracks() const noexcept { return numTracks; }
    double getSampleRate() const noexcept { return sampleRate; }
    int getLengthSamples() const noexcept { return track (0).getBuffer().getLength(); }
    double getLengthSeconds() const noexcept { return getLengthSamples() / getSampleRate(); }

    /** Just past the last sample that any track holds. */
    int getLongestExtent() const noexcept;

    bool hasTrack (int index) const noexcept { return juce::isPositiveAndBelow (index, getNumTracks()); }

    /** Any index below `maxTracks`. A track that the reel does not have has no tape. */
    TapeTrack& track (int index) noexcept { return allTracks[(std::size_t) index]; }
    const TapeTrack& track (int index) const noexcept { return allTracks[(std::size_t) index]; }

    std::span<TapeTrack> tracks() noexcept { return { allTracks.data(), (std::size_t) getNumTracks() }; }
    std::span<const TapeTrack> tracks() const noexcept { return { allTracks.data(), (std::size_t) getNumTracks() }; }

    /** nullptr while the click is off. */
    TapeTrack* getClickTrack() noexcept { return hasClickTrack() ? &clickTrack : nullptr; }
    const TapeTrack* getClickTrack() const noexcept { return hasClickTrack() ? &clickTrack : nullptr; }
    bool hasClickTrack() const noexcept { return clickOn; }

    /** Under a ScopedSuspension. The click track comes blank, and is blanked along with the other tapes. */
    [[nodiscard]] bool addClickTrack();
    void removeClickTrack();

    /** Where the record heads are, on every track alike. */
    double getPositionSamples() const noexcept { return position.load (std::memory_order_relaxed); }
    double getPositionSeconds() const noexcept { return getPositionSamples() / getSampleRate(); }
    void setPositionSamples (double) noexcept;
    void locateAllTracks (double seconds) noexcept { setPositionSamples (seconds * getSampleRate()); }

    /** For the deck. Does nothing when somebody has located the tape since it stood at `from`. */
    void advance (double from, double to) noexcept { position.compare_exchange_strong (from, to); }

    bool anyTrackArmed() const noexcept;

    /** Ignores a track that the reel does not have. */
    void toggleArmed (int index) noexcept;

    /** Whether any track has audio that the main copy of the reel lacks. */
    bool anyTrackDirty() const noexcept;
    void clearDirtyFlags() noexcept;

    /** Under a ScopedTapeAccess. */
    void clearTrack (int index);

    /** 0 for a track that the reel does not have. */
    float getPeak (int index) const noexcept { return hasTrack (index) ? track (index).getMeter().getPeak() : 0.0f; }
    float getPeakHold (int index) const noexcept;
    int getClipCount (int index) const noexcept;

    /** `fraction` is the place within the 30 seconds of the defect map. */
    void stampDefectOnAllTracks (float fraction, int band, DefectKind, float radiusSeconds, float strength) noexcept;
    void clearAllDefects() noexcept;

private:
    bool blankTapes (int firstTrack, int newNumTracks, int lengthSamples);
    void prepareTracks (double newSampleRate) noexcept;

    std::vector<TapeTrack> allTracks;
    TapeTrack clickTrack;

    Relaxed<int> numTracks { defaultTracks };
    Relaxed<bool> clickOn;
    Relaxed<double> sampleRate { fallbackSampleRate };
    std::atomic<double> position { 0.0 };
};
} // namespace corvan
