#pragma once

#include "engine/Block.h"
#include "engine/Routing.h"
#include "engine/tape/HeadStack.h"
#include "engine/tape/SpeedControl.h"
#include "engine/tape/TapePager.h"

namespace corvan
{
/** The stage of the callback that moves the tape, and records and plays its tracks. */
class TapeDeck
{
public:
    TapeDeck (const Parameters&, TransportStatus&, const Routing&, Reel&);

    /** With the callback kept out, whenever the reel has been prepared or its tape replaced. Starts from rest. */
    void prepare() noexcept;

    /** Round an offline render: nothing that still moves, glides or rings is carried into it or out of it. */
    void reset() noexcept;

    /** Any thread. Takes the shuttle knob as it stands, so that restoring it does not count as a turn. */
    void rememberScrubPosition() noexcept { speedControl.rememberScrubPosition(); }

    /** Audio thread, before the punch decisions. Settles the speed that this block aims for. */
    void aim (const Block&) noexcept;

    /** Audio thread, after them. From `trackInputs` to `trackOutputs`, and adds the click track to `click`. */
    void run (Block&) noexcept;

    /** What run() does, with settings and signals of the caller's, who keeps the callback out. Any length. */
    void render (const DeckSettings&, const DeckSignals&, int numSamples) noexcept;

    /** Audio thread. Whether the last block left the deck at rest, so that another with the same settings and silent
        inputs would only walk the heads on: the tape stands, and every track and the click rest.
    */
    bool isIdle() const noexcept;

    /** Audio thread, in place of aim() and run() while isIdle() and the settings stand as they were. */
    void coast (const Block&) noexcept;

    /** Any thread. Off, the deck does all its work at rest as well, which sounds the same. */
    void setMayRest (bool shouldRest) noexcept { mayRest = shouldRest; }

    /** Any thread, as of the last block. 1 is playing speed, and backwards is negative. */
    double getSpeed() const noexcept { return speed; }

    /** The speed that the motor is being given, which is free of wow and of the tension arm. */
    double getSmoothedTarget() const noexcept { return smoothedTarget; }

    /** In radians: the reels from 0 to 2 pi, the tension arm from -0.6 to 0.6. */
    double getReelAngle() const noexcept { return reelAngle; }
    double getArmPosition() const noexcept { return armPosition; }

private:
    /** The parameters that the live settings add to those of playback. */
    struct LiveParameters
    {
        float headGapMs = 0.0f, recordFadeSeconds = 0.0f, punchMonitorGain = 0.0f;
        float armAngle = 0.0f, wearRate = 0.0f, clickVolume = 0.0f, cueLevel = 0.0f;
        int recordOffsetSamples = 0;
        bool punchMode = false, directMonitor = false, elastic = true, soundOnSound = false;
        bool punchMuteMonitor = false, armGrabbed = false;
        std::array<bool, maxTracks> inverted {};
    };

    void followParameters() noexcept;
    bool isAtRecordingSpeed() const noexcept;
    void setLiveMotion (MotionSettings&, bool writing) const noexcept;
    void setLiveChannel (DeckChannel&, int index, bool writing) const noexcept;
    float headGapMs (bool armed, bool writing) const noexcept;
    float feedGain (int from, int to) const noexcept;

    const Parameters& parameters;
    const TransportStatus& status;
    const Routing& routing;
    Reel& reel;

    Capstan capstan { reel };
    HeadStack heads { reel };
    SpeedControl speedControl;
    double targetSpeed = 0.0;

    /** Where the last block left the tape, in samples. */
    double position = 0.0;

    std::array<TapeStep, TapeTrack::maxStretch> steps;

    /** What the parameters alone ask for, read again only once they have moved, and what this block adds to it. The
        heads keep to the latter until the next block, and a coasting one.
    */
    DeckSettings playback, blockSettings;
    LiveParameters live;
    std::optional<std::uint32_t> playbackRevision;

    Relaxed<double> speed, smoothedTarget, reelAngle, armPosition;
    Relaxed<bool> mayRest { true };
    bool restedLastBlock = false;
    TapePager pager { reel, status };
};
} // namespace corvan
