#pragma once

#include "support/Relaxed.h"

#include <array>

namespace corvan
{
enum class LoopTransport
{
    stop = 0,
    play = 1,
    record = 2,
    soundOnSound = 3
};

constexpr bool isRecording (LoopTransport transport) noexcept
{
    return transport == LoopTransport::record || transport == LoopTransport::soundOnSound;
}

inline constexpr int minLoopFrames = 64;
inline constexpr double maxLoopSeconds = 120.0;

/** One of the MULTI TAPS heads. */
struct LoopTap
{
    Relaxed<bool> on;
    Relaxed<float> gapMs { 250.0f }, level, pan;
    Relaxed<float> lowDb, midDb, highDb;
};

/** The knobs and switches of a loop bench. Any thread; each is held to its range where it is used. */
struct LoopSettings
{
    static constexpr std::size_t numTaps = 3;

    Relaxed<float> inputGain { 1.0f }, outputGain { 1.0f }, drive { 1.0f };
    Relaxed<float> age, autoAge, noise { 0.3f }, wow { 0.4f }, flutter { 0.3f };
    Relaxed<float> headGapMs;

    /** SPEED, and the factor of the 0.5x and 2x keys. */
    Relaxed<float> speed { 1.0f }, speedFactor { 1.0f };

    /** DUB VOL: how much of the loop survives a lap of sound on sound. */
    Relaxed<float> feedback { 1.0f };

    /** From the taps back to the record head. */
    Relaxed<float> echoFeedback;

    /** The indices of the tape machine's FORMAT and CALIBRATION choices. */
    Relaxed<int> tapeFormat { 2 }, calibration;

    Relaxed<bool> mono, reverse, seam { true };

    /** A recording turns to play at the join. */
    Relaxed<bool> autoStop;

    /** The bench starts with the tape machine. */
    Relaxed<bool> dawSync;

    /** What a hand on a reel adds to the speed. */
    Relaxed<float> handSpeed;

    std::array<LoopTap, numTaps> taps;
};
} // namespace corvan
