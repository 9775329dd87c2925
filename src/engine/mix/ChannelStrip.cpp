/*
 * A track's block goes through its fader into a buffer of its own, and from there is added,
 * panned, to the mix and, scaled, to the send buses. process() picks one of three paths: a
 * silenced strip only moves its ramps on, a strip with silent input and settled ramps rests, and
 * any other is rendered in full. The settings and destinations are worked out beforehand by
 * StripSettings::of() and StripOutputs::of(). prepare() must come first, as it sizes the buffer
 * and starts the ramps.
 */
#include "engine/mix/ChannelStrip.h"

namespace corvan
{
namespace
{
// Cosine and sine of one angle keep left² + right² at 1. A pan of -1 gives angle 0, so left 1 and
// right 0; a pan of 0 gives a quarter of pi, so about 0.707 on both sides.
struct PanGains
{
    explicit PanGains (float pan) noexcept : left (std::cos (angleOf (pan))), right (std::sin (angleOf (pan))) {}

    static float angleOf (float pan) noexcept { return (pan + 1.0f) * 0.5f * juce::MathConstants<float>::halfPi; }

    float left, right;
};
} // namespace

StripSettings StripSettings::of (const TrackParameters& track, bool anySolo) noexcept
{
    // Mute outranks solo: a track that is both muted and soloed stays silenced.
    return { .fader = { track.volume.get() },
             .pan = track.pan.get(),
             .sends = { track.aux1Send.get(), track.aux2Send.get() },
             .silenced = track.mute.isOn() || (anySolo && ! track.solo.isOn()) };
}

StripOutputs StripOutputs::of (Buses& buses, const Routing& routing, int track) noexcept
{
    const auto side = [&] (int mixChannel, int deviceChannel)
    {
        const auto routed = routing.tracks[(std::size_t) track].outMap & Routing::bitOf (deviceChannel);
        return routed != 0 ? buses.mix.getWritePointer (mixChannel) : nullptr;
    };

    return { side (0, routing.masterL),
             side (1, routing.masterR),
             { buses.auxSends.getWritePointer (0), buses.auxSends.getWritePointer (1) } };
}

bool isAnyTrackSoloed (const Parameters& parameters, int numTracks) noexcept
{
    for (int track = 0; track < numTracks; ++track)
        if (parameters.track (track).solo.isOn())
            return true;

    return false;
}

void ChannelStrip::prepare (double sampleRate, int maxBlockSize, const StripSettings& settings, Glide glide)
{
    // process() copies the whole block in here, so no block may be longer than maxBlockSize.
    postFader.setSize (1, maxBlockSize);
    fader.prepare (sampleRate, settings.fader.gain);
    pan.prepare (sampleRate, settings.pan, glide == Glide::everything);

    for (std::size_t aux = 0; aux < sends.size(); ++aux)
        sends[aux].prepare (sampleRate, settings.sends[aux], glide == Glide::everything);
}

void ChannelStrip::process (const float* input, int numSamples, const StripSettings& settings,
                            const StripOutputs& outputs, bool mayRest) noexcept
{
    // Set ahead of the branches, because canRest() and idle() use the pan ramp without giving it a
    // target.
    pan.setTarget (settings.pan);
    silenced = settings.silenced;

    if (silenced)
    {
        // The post-fader buffer is left as it was and may hold an older block, so the strip can't
        // count as resting. The next rest will then clear the buffer again.
        resting = false;
        return idle (numSamples, settings);
    }

    if (mayRest && canRest (input, numSamples, settings))
    {
        // Cleared once, on the way into rest, and over its full length, so it still reads as
        // silence if a later block is longer.
        if (! std::exchange (resting, true))
            postFader.clear();

        return;
    }

    resting = false;
    postFader.copyFrom (0, 0, input, numSamples);
    fader.scale (postFader, numSamples, settings.fader);
    addPanned (numSamples, outputs);

    for (std::size_t aux = 0; aux < sends.size(); ++aux)
        sends[aux].add (outputs.sends[aux], getPostFader(), numSamples, settings.sends[aux]);
}

bool ChannelStrip::isStill() const noexcept
{
    return resting
           || (silenced && ! fader.isMoving() && ! pan.isMoving()
               && std::ranges::none_of (sends, &LevelRamp::isMoving));
}

/** Only while nothing glides: a ramp left to itself takes other steps than it does sample by sample. */
bool ChannelStrip::canRest (const float* input, int numSamples, const StripSettings& settings) noexcept
{
    if (settings.fader.curve != nullptr)
        return false;

    fader.setTarget (settings.fader.gain);

    for (std::size_t aux = 0; aux < sends.size(); ++aux)
        sends[aux].setTarget (settings.sends[aux]);

    return ! fader.isMoving() && ! pan.isMoving() && std::ranges::none_of (sends, &LevelRamp::isMoving)
           && isSilent ({ input, (std::size_t) numSamples });
}

void ChannelStrip::idle (int numSamples, const StripSettings& settings) noexcept
{
    // Under a curve the block's last gain is the target, so the fader heads for where the
    // automation has got to. This needs at least one sample in the block.
    fader.setTarget (settings.fader.curve != nullptr ? settings.fader.curve[numSamples - 1] : settings.fader.gain);
    // The ramps keep time while nothing is heard, so a track that is let back in doesn't replay an
    // old glide.
    fader.skip (numSamples);
    pan.skip (numSamples);

    for (std::size_t aux = 0; aux < sends.size(); ++aux)
    {
        sends[aux].setTarget (settings.sends[aux]);
        sends[aux].skip (numSamples);
    }
}

void ChannelStrip::addPanned (int numSamples, const StripOutputs& outputs) noexcept
{
    const auto addSpan = [&, source = getPostFader()] (int start, int count, PanGains gains)
    {
        if (outputs.left != nullptr)
            juce::FloatVectorOperations::addWithMultiply (outputs.left + start, source + start, gains.left, count);

        if (outputs.right != nullptr)
            juce::FloatVectorOperations::addWithMultiply (outputs.right + start, source + start, gains.right, count);
    };

    int done = 0;

    // Gains are worked out for each sample only while the pan moves. With 100 steps left in a
    // block of 256, that makes 100 spans of one sample and a last one of 156.
    for (; done < numSamples && pan.isMoving(); ++done)
        addSpan (done, 1, PanGains (pan.next()));

    addSpan (done, numSamples - done, PanGains (pan.getCurrent()));
}
} // namespace corvan
