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

private:
    void addDirectOutputs (Block&, int track) noexcept;

    const Parameters& parameters;
    const Routing& routing;
    EffectRack& effects;
    std::array<ChannelStrip, maxTracks> strips;
};
} // namespace corvan
