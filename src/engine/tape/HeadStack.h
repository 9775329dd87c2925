#pragma once

#include "engine/tape/DeckSettings.h"
#include "engine/tape/Reel.h"

#include <bitset>

namespace corvan
{
/** The signals of the deck: a channel for each track, and one for the click. */
struct DeckSignals
{
    /** The channel of a track that is fed by another track is overwritten with its feed. */
    float* const* inputs = nullptr;

    float* const* outputs = nullptr;

    /** Added to. Without it the click track does not play. */
    float* click = nullptr;
};

/** Records and plays all the tracks over a stretch of tape. Audio thread. */
class HeadStack
{
public:
    explicit HeadStack (Reel& reelToPlay) : reel (reelToPlay) {}

    /** Call before each block. The settings and signals must outlast it. */
    void beginBlock (const DeckSettings&, const DeckSignals&) noexcept;

    /** One sample for each step, from `firstSample` of the signals on. `position` is where the steps start from. */
    void process (double position, std::span<const TapeStep>, int firstSample) noexcept;

    /** Whether every track and the click rested over the whole of the last block, and stay at rest. */
    bool isResting() const noexcept;

    /** In place of a block while isResting() and the settings stand as they were: the outputs stay silent, and the
        heads walk on as reading would move them.
    */
    void coast (int numSamples) noexcept;

private:
    using TrackSet = std::bitset<maxTracks>;
    using Writes = std::array<ElasticWrite, TapeTrack::maxStretch>;

    const DeckChannel& channel (int index) const noexcept { return settings->channels[(std::size_t) index]; }
    float* inputOf (int index) const noexcept { return signals.inputs[index] + firstSample; }
    float* outputOf (int index) const noexcept { return signals.outputs[index] + firstSample; }

    /** Whether the track writes with the record offset, and so at the second set of places. */
    bool writesLate (int index) const noexcept;

    void placeWrites (double position) noexcept;
    TrackSet runWholeTracks() noexcept;
    void runSideBySide (TrackSet) noexcept;
    void runInTurns (TrackSet) noexcept;
    void takeWholeFeed (int index, const DeckChannel::Feed&) noexcept;
    void runTrack (int index, std::size_t firstStep, std::size_t numSteps) noexcept;
    void finishOutputs() noexcept;
    void addClick() noexcept;
    void ageNextTrack() noexcept;

    Reel& reel;
    const DeckSettings* settings = nullptr;
    DeckSignals signals;
    int trackToAge = 0;
    bool restedAll = false;

    std::span<const TapeStep> steps;
    int firstSample = 0;
    std::array<Writes, 2> writes;
    std::array<float, maxTracks> previousOutputs {};
};
} // namespace corvan
