#pragma once

#include "engine/Block.h"
#include "engine/Parameters.h"
#include "engine/Routing.h"
#include "engine/Silence.h"
#include "engine/mix/LevelRamp.h"

namespace corvan
{
/** What a track's strip is set to for one block. */
struct StripSettings
{
    FaderSetting fader;
    float pan = 0.0f;
    std::array<float, numAuxReturns> sends {};

    /** Muted, or not soloed while another track is. */
    bool silenced = false;

    static StripSettings of (const TrackParameters&, bool anySolo) noexcept;
};

/** Where a strip adds its signal. A side of the mix that the track is not routed to is null. */
struct StripOutputs
{
    float* left = nullptr;
    float* right = nullptr;
    std::array<float*, numAuxReturns> sends {};

    /** The send buses, and the sides of the mix bus that the track's output map names. */
    static StripOutputs of (Buses&, const Routing&, int track) noexcept;
};

bool isAnyTrackSoloed (const Parameters&, int numTracks) noexcept;

/** One track's fader, constant-power pan and two post-fader sends. The callback and the offline renders share it. */
class ChannelStrip
{
public:
    /** Starts at the given settings, without a glide. */
    void prepare (double sampleRate, int maxBlockSize, const StripSettings&, Glide);

    /** With `mayRest`, a strip whose input is silent and whose controls have settled adds nothing, as it would
        add only zeros; it then rests, and its post-fader signal reads as silence.
    */
    void process (const float* input, int numSamples, const StripSettings&, const StripOutputs&,
                  bool mayRest = false) noexcept;

    /** The last block after the fader, unless the strip was silenced. */
    const float* getPostFader() const noexcept { return postFader.getReadPointer (0); }

    /** Whether the last block left the strip at rest. */
    bool isResting() const noexcept { return resting; }

    /** Whether another block like the last would change nothing: the strip rested, or it is silenced and nothing in it
        glides.
    */
    bool isStill() const noexcept;

private:
    bool canRest (const float* input, int numSamples, const StripSettings&) noexcept;
    void idle (int numSamples, const StripSettings&) noexcept;
    void addPanned (int numSamples, const StripOutputs&) noexcept;

    LevelRamp fader, pan;
    std::array<LevelRamp, numAuxReturns> sends;
    juce::AudioBuffer<float> postFader;
    bool resting = false, silenced = false;
};
} // namespace corvan
