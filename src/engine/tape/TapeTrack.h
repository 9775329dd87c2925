#pragma once

#include "engine/tape/ChannelEqualiser.h"
#include "engine/tape/ElasticWrite.h"
#include "engine/tape/TapeBuffer.h"
#include "engine/tape/TapeModel.h"
#include "engine/tape/TrackMeter.h"

namespace corvan
{
/** Tape that is any faster is being wound, or is still running down from a wind. */
inline constexpr float fastestPlayingSpeed = 2.5f;

/** Whether tape at this speed plays rather than winds, and goes the same way as the other speed. */
inline bool isPlayingSpeed (double speed, double otherSpeed) noexcept
{
    return speed * otherSpeed >= 0.0 && std::abs (speed) <= fastestPlayingSpeed;
}

/** How the tape moves during one sample, which is the same for every track. */
struct TapeStep
{
    /** In samples, once the tape has moved. */
    double position = 0.0;

    /** In samples per sample; negative backwards. */
    double speed = 0.0;

    /** How far flutter moves the play head, in samples. */
    float flutterOffset = 0.0f;

    /** Dips to 0 at the ends of the loop. */
    float loopFade = 1.0f;

    bool wrapped = false;
};

/** Whether the tape stands, and its heads with it, throughout these steps. */
bool isStill (std::span<const TapeStep>) noexcept;

/** What holds for a track during one block. */
struct TrackSettings
{
    TapeCharacter character;
    ChannelEqualiser::Settings eq;
    bool eqBeforeTape = false;
    float inputGain = 1.0f, drive = 1.0f;
    bool useLogCoshSaturator = true;

    /** How far the play head trails the record head. It glides there. */
    float headGapMs = 0.0f;

    /** Otherwise the input is monitored, unless that is muted. */
    bool monitorTape = false, inputMonitorMuted = false;

    /** Recording needs the track to be armed as well. */
    bool recordEnabled = false;

    float recordFadeSeconds = 0.05f;
    bool elastic = true, soundOnSound = false;

    /** Playback gives way where the record head writes. */
    bool punchMode = false;

    bool operator== (const TrackSettings&) const = default;
};

/** One track of the reel: its tape, the electronics between its input and its output, and its meter. */
class TapeTrack
{
public:
    /** The most that process() takes at once. */
    static constexpr int maxStretch = 128;

    /** Tracks with the same seed make the same noise. */
    explicit TapeTrack (Random48::Seed seed = Random48::systemSeed()) : model (seed), logCosh (seed + 3) {}

    /** Clears the electronics and disarms the track. Tape and defects stay as they are. */
    void prepare (double sampleRate) noexcept;

    /** Clears the electronics and shuts the record gate. The next block's settings hold at once. */
    void reset() noexcept;

    /** Any thread. */
    void setArmed (bool shouldBeArmed) noexcept { armed = shouldBeArmed; }
    bool isArmed() const noexcept { return armed; }

    TapeBuffer& getBuffer() noexcept { return tape; }
    const TapeBuffer& getBuffer() const noexcept { return tape; }
    DefectMap& getDefects() noexcept { return model.defects; }
    const DefectMap& getDefects() const noexcept { return model.defects; }
    const TrackMeter& getMeter() const noexcept { return meter; }

    /** Audio thread, like all that follows. Values glide to these, except in the first block after prepare(). */
    void beginBlock (const TrackSettings&) noexcept;

    /** Whether the record head is on, or still fading out. */
    bool isWriting() const noexcept { return gate.getTargetValue() > 0.0f || gate.isSmoothing(); }

    /** For when the tape has jumped: the end of a take must not fade out over whatever lies at the new place. */
    void cutFadeOut() noexcept;

    /** Records and plays one sample for each step. `writes` has the record head's places, if isWriting(). */
    void process (std::span<const TapeStep> steps, std::span<const ElasticWrite> writes, const float* input,
                  float* output) noexcept;

    /** The two halves of process(). In between, the deck may take the stretch's amplifier away to run it beside
        those of other tracks, and finishStretch() then leaves it out.
    */
    void playStretch (std::span<const TapeStep> steps, std::span<const ElasticWrite> writes,
                      const float* input) noexcept;
    void finishStretch (float* output) noexcept;

    struct SteadyPlayback
    {
        PlaybackAmplifier* amplifier;
        float* samples;
        const float* hissShares;
    };

    /** Between the halves: the amplifier and what it is to amplify, while nothing in it glides or bumps. */
    std::optional<SteadyPlayback> takeSteadyPlayback() noexcept;

    /** Whether the track may leave out a stretch of tape that isStill(). It has given nothing but silence there for a while,
        over tape that reads as silence, and nothing that it would do now could change that: it does not record, its
        input is silent, nothing glides, and neither the tape nor its defects have changed.
    */
    bool canRest (const float* input, std::size_t numSamples) const noexcept;

    /** In place of process(), once canRest(). Gives silence, and keeps the hiss and the wander where they would be. */
    void rest (std::span<const TapeStep> steps, float* output) noexcept;

    /** rest() for several tracks at once, each with its output. */
    static void restSideBySide (std::span<TapeTrack* const>, std::span<const TapeStep> steps,
                                std::span<float* const> outputs) noexcept;

    /** Whether a track that rested over the whole of the last block may go on without being looked at: its meter has
        fallen to nothing, and nobody has armed it or changed its tape or defects since. Any thread may do those.
    */
    bool staysAtRest() const noexcept;

    /** In place of a block of rest() for tracks that stay at rest, whose outputs are silent already: only the hiss
        and the wander move on.
    */
    static void coastSideBySide (std::span<TapeTrack* const>, std::size_t numSamples) noexcept;

    float getLastOutput() const noexcept { return lastOutput; }
    float getDragAmount() const noexcept { return model.head.getDragAmount(); }

private:
    /** What the stages of process() hand on to each other, a value for each step. */
    struct Stretch
    {
        using Values = std::array<float, maxStretch>;

        std::size_t size() const noexcept { return steps.size(); }
        std::span<float> used (Values& values) const noexcept { return { values.data(), size() }; }

        std::span<const TapeStep> steps;
        Values input, drive, headGapMs, saturated, played, playedGain, hissShares;

        /** Where the play head is, in samples. */
        std::array<double, maxStretch> playPosition;

        bool wraps = false, amplified = false;

        /** The tape did not move, and nothing came in. */
        bool still = false;
    };

    using Ramp = juce::SmoothedValue<float>;

    static void walkSideBySide (std::span<TapeTrack* const>, std::size_t numSamples) noexcept;
    void restAfterHead (std::span<const TapeStep> steps, float* output) noexcept;
    void followTake (std::span<const TapeStep>) noexcept;
    void takeInput (Stretch&, const float* input) noexcept;
    void saturate (Stretch&) noexcept;
    void placePlayHead (Stretch&) const noexcept;
    void recordAndPlay (Stretch&, std::span<const ElasticWrite>) noexcept;

    /** `tapeAt` is called before each step's read, and gives the tape as it then is. */
    template <typename TapeAt>
    void play (Stretch&, TapeAt tapeAt) noexcept;

    void shareHiss (Stretch&) const noexcept;
    void amplify (Stretch&) noexcept;
    void monitor (const Stretch&, std::span<float> output) noexcept;
    void countQuiet (const Stretch&, std::span<const float> output) noexcept;

    TapeBuffer tape;
    TapeModel model;
    LogCoshSaturator logCosh;
    ChannelEqualiser equaliser;
    TrackMeter meter;
    Relaxed<bool> armed;

    TrackSettings settings;
    Stretch current;
    Ramp headGapMs, drive, tapeShare, gate;
    double takeSpeed = 0.0;
    bool justPrepared = false;

    double sampleRate = 0.0, secondsPerSample = 0.0;
    float lastOutput = 0.0f;

    /** How long the track has given silence over still, silent tape with the same settings, and the revisions of
        its tape and defects all that time.
    */
    std::int64_t quietSamples = 0, samplesToRest = 0;
    TapeBuffer::Revision quietTape = 0;
    unsigned quietDefects = 0;
};
} // namespace corvan
