/*
 * The tracks' outputs are run through their inserts and then through one ChannelStrip each, which
 * adds them to the mix and the send buses. Outputs routed to device channels other than the master
 * pair are added here directly, without pan. Strip settings are cached until the parameters'
 * revision or the number of tracks changes.
 */
#include "engine/mix/TrackMixer.h"

#include <bit>

namespace corvan
{
TrackMixer::TrackMixer (const Parameters& parametersToFollow, const Routing& trackRouting, EffectRack& effectRack)
    : parameters (parametersToFollow),
      routing (trackRouting),
      effects (effectRack)
{
}

void TrackMixer::prepare (double sampleRate, int maxBlockSize)
{
    for (int track = 0; track < maxTracks; ++track)
    {
        // Solo can be left out, since the strip's prepare() doesn't look at whether it is
        // silenced; the next sum() settles that.
        const auto settings = StripSettings::of (parameters.track (track), false);
        strips[(std::size_t) track].prepare (sampleRate, maxBlockSize, settings, Glide::everything);
    }
}

void TrackMixer::sum (Block& block, int numTracks) noexcept
{
    followParameters (numTracks);
    effects.runTrackInserts (block, numTracks);
    // The strips add to the send buses, so the last block has to be gone before the first strip
    // runs.
    block.buses.auxSends.clear (0, block.numSamples);

    for (int track = 0; track < numTracks; ++track)
    {
        const auto& wanted = settings[(std::size_t) track];
        auto& strip = strips[(std::size_t) track];

        strip.process (block.buses.trackOutputs.getReadPointer (track), block.numSamples, wanted,
                       StripOutputs::of (block.buses, routing, track), mayRest);

        // A silenced strip's post-fader buffer may be an old block, and its pre-fader outputs are
        // to be silent too. A resting strip has only silence to give.
        if (! wanted.silenced && ! strip.isResting())
            addDirectOutputs (block, track);
    }
}

bool TrackMixer::isIdle (int numTracks) const noexcept
{
    // With another number of tracks the cached settings are out of date, so the next sum() has
    // work to do.
    return numTracks == settingsTracks
           && std::ranges::all_of (std::span (strips).first ((std::size_t) numTracks), &ChannelStrip::isStill);
}

void TrackMixer::followParameters (int numTracks) noexcept
{
    const auto revision = parameters.getRevision();

    // The count matters as well as the revision, because a solo only counts among the first
    // numTracks tracks.
    if (revision == settingsRevision && numTracks == settingsTracks)
        return;

    const auto anySolo = isAnyTrackSoloed (parameters, numTracks);

    for (int track = 0; track < numTracks; ++track)
        settings[(std::size_t) track] = StripSettings::of (parameters.track (track), anySolo);

    settingsRevision = revision;
    settingsTracks = numTracks;
}

void TrackMixer::addDirectOutputs (Block& block, int track) noexcept
{
    const auto& maps = routing.tracks[(std::size_t) track];
    const auto* preFader = block.buses.trackOutputs.getReadPointer (track);
    const auto* postFader = strips[(std::size_t) track].getPostFader();

    // Each turn clears the lowest set bit: 1010 in binary gives channel 1, then 1000 gives channel
    // 3, then 0 ends the loop. The master pair is masked out because the strip has already fed it
    // through the mix.
    for (auto outputs = maps.outMap & ~routing.masterBits(); outputs != 0; outputs &= outputs - 1)
    {
        const auto deviceChannel = std::countr_zero (outputs);
        const auto isPreFader = (maps.preMap & Routing::bitOf (deviceChannel)) != 0;
        block.addToOutput (deviceChannel, isPreFader ? preFader : postFader);
    }
}
} // namespace corvan
