#pragma once

#include "engine/Limits.h"
#include "engine/tape/ReelMotorModel.h"
#include "engine/tape/TapeTrack.h"

namespace corvan
{
class Parameters;

/** How the tape is to move during one block. */
struct MotionSettings
{
    double targetSpeed = 0.0;

    /** Otherwise the motor is given the target at once. */
    bool glidesToTarget = false;

    /** Moves the tape by exactly one sample each step, whichever way the motor turns. */
    bool wholeSteps = false;

    /** In seconds of tape. Empty for no loop. */
    juce::Range<double> loop;

    ReelMotorModel::Controls motor;

    /** Whether the tension wanders, which it does by the drag on the tape, the finger, the age and auto-wear. */
    bool tensionWanders = true;
    float digitalFinger = 0.0f;
    bool autoWear = false;

    /** The chance of a new defect in each tenth of a second of moving tape. */
    float wearRate = 0.0f;

    /** Lets the deck leave out the work of a machine at rest: the motor once it stands, and the tracks that have
        gone quiet over still tape. Nothing that can be heard depends on it.
    */
    bool mayRest = true;
};

/** What is heard of tape that is not at playing speed. */
struct ShuttleSettings
{
    bool rolling = false, heldByHand = false;
    float cueLevel = 1.0f;

    float gainAt (double speed) const noexcept;
};

/** A track, and what lies round it in the deck. */
struct DeckChannel
{
    /** Another track's output, which takes the place of the input. */
    struct Feed
    {
        int track = 0;
        float gain = 0.0f;
    };

    TrackSettings track;
    std::optional<Feed> feed;

    /** Whether the input comes from the device, and so arrives late by the record offset. */
    bool hasLatency = false;

    /** How much of the bare input is added to the output, for the player to hear during a punch. */
    float punchMonitorGain = 0.0f;

    bool inverted = false;
};

/** All that the deck needs to know for one block, whether it plays live or renders a file. */
struct DeckSettings
{
    /** Plain playback as the parameters have it. Nothing records, loops, wears, ages or is inverted. */
    static DeckSettings forPlayback (const Parameters&) noexcept;

    MotionSettings motion;
    std::array<DeckChannel, maxTracks> channels;
    int recordOffsetSamples = 0;

    /** For the tracks that are monitored from tape. Without it they are heard at full level at any speed. */
    std::optional<ShuttleSettings> shuttle;

    /** Whether the defect maps are generated again when the age has changed. */
    bool defectsFollowAge = false;

    TrackSettings click;
    float clickGain = 0.0f;
};
} // namespace corvan
