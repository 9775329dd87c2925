#pragma once

#include "engine/Engine.h"
#include "support/Progress.h"

#include <bitset>

namespace corvan
{
using TrackSet = std::bitset<maxTracks>;

/** Plays a stretch of the reel through the deck, the track inserts, the strips and the aux returns, as fast as it can.

    It holds the tapes and keeps the callback out for as long as it lives, and then leaves the tape where it stood.
    Any thread but the audio thread; it never waits for the message thread.
*/
class OfflineRenderer
{
public:
    enum class Purpose
    {
        /** The machine as it is set, so a track that monitors its input is silent. */
        mixdown,

        /** Every track from its tape, which wears as it does in playback. */
        stems,

        /** Every track from its tape, forwards at normal speed and without the head gap. */
        bounce
    };

    /** What becomes of the strips and the returns. */
    struct Destination
    {
        virtual ~Destination() = default;

        virtual StripOutputs outputsOf (Buses&, int track) = 0;

        /** Called with the returns in `auxReturns`. Only `frames` lie in the range, and during the run-up there are
            none. False gives up.
        */
        virtual bool take (Block&, juce::Range<int> frames) = 0;
    };

    /** The range is in seconds of tape. */
    OfflineRenderer (Engine&, Purpose, juce::Range<double> range, TrackSet excluded = {});
    ~OfflineRenderer();

    /** Call once. Fails only when `progress` cancels it: a destination that gives up knows why. */
    [[nodiscard]] juce::Result run (Destination&, const ProgressCallback& progress);

private:
    struct Channel
    {
        ChannelStrip strip;
        bool silenced = false, inverted = false, monitorsTape = false;
    };

    void prepareChannels (TrackSet excluded);
    DeckSettings deckSettings() const noexcept;
    int playTape (Block&) noexcept;
    void mix (Block&, Destination&);
    float automatedGainAt (int channel, double counterSeconds) const noexcept;
    const float* faderCurve (int channel, const Block&) noexcept;

    Engine& engine;
    const ScopedTapeAccess access { engine.locks };

    const Purpose purpose;
    const juce::Range<double> range;
    const double speed;
    const double sampleRate = engine.reel.getSampleRate();
    const double formerPositionSamples = engine.reel.getPositionSamples();
    const int blockSize = engine.rack.host.blockSize;
    const int numTracks = engine.reel.getNumTracks();

    /** Where the tape stands at the first frame of the range; nothing once it has been there. */
    std::optional<double> firstPositionSamples;

    Buses buses;
    std::array<Channel, maxTracks> channels;
    AuxReturns returns { engine.parameters, engine.rack.effects };
    std::vector<float> curve;

    JUCE_DECLARE_NON_COPYABLE (OfflineRenderer)
};
} // namespace corvan
