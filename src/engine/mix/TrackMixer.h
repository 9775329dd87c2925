#pragma once

#include "engine/mix/ChannelStrip.h"
#include "engine/rack/EffectRack.h"

namespace corvan
{
/** Takes the tracks' outputs through their inserts and strips to the mix bus, the sends and the direct outputs. */
class TrackMixer
{
public:
    TrackMixer (const Parameters&, const Routing&, EffectRack&);

    void prepare (double sampleRate, int maxBlockSize);

    /** Audio thread. Adds to the mix bus and the device's outputs, and starts the send buses afresh. */
    void sum (Block&, int numTracks) noexcept;

    /** Any thread. Off, every strip does its work over silence too, which sounds the same. */
    void setMayRest (bool shouldRest) noexcept { mayRest = shouldRest; }

    /** Audio thread. Whether the track's strip rested during the last block. */
    bool isResting (int track) const noexcept { return strips[(std::size_t) track].isResting(); }

    /** Audio thread. Whether another block like the last would change nothing in any strip. */
    bool isIdle (int numTracks) const noexcept;

private:
    void followParameters (int numTracks) noexcept;
    void addDirectOutputs (Block&, int track) noexcept;

    const Parameters& parameters;
    const Routing& routing;
    EffectRack& effects;
    std::array<ChannelStrip, maxTracks> strips;

    /** Read again only once the parameters have moved, or the reel has another number of tracks to solo among. */
    std::array<StripSettings, maxTracks> settings;
    std::optional<std::uint32_t> settingsRevision;
    int settingsTracks = 0;

    Relaxed<bool> mayRest { true };
};
} // namespace corvan
