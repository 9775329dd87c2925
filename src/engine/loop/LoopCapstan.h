#pragma once

#include "engine/loop/LoopSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
/** How a bench's tape moves: its gliding speed, and where wow, flutter and the head gap put the play head. */
class LoopCapstan
{
public:
    struct Motion
    {
        /** In frames per sample. */
        double speed;

        /** 1 or -1. */
        double direction;

        /** From the record head to the main play head, in frames. */
        double playOffset;
    };

    void prepare (double sampleRate, double capacitySeconds) noexcept;

    /** Call before each block. `forwardsOnly` overrides REVERSE, and lets a hand stop the tape but not turn it. */
    void beginBlock (const LoopSettings&, bool forwardsOnly) noexcept;

    /** Ends the glides. */
    void settle() noexcept;

    /** The size of the SPEED setting. */
    static float nominalSpeedOf (const LoopSettings& settings) noexcept
    {
        return std::clamp (std::abs (settings.speed), 0.25f, 3.0f);
    }

    forcedinline Motion next() noexcept
    {
        const auto now =
            std::max (leastSpeed, (handSpeed.getNextValue() + speed.getNextValue()) * factor.getNextValue());
        const auto direction = now >= 0.0 ? 1.0 : -1.0;
        return { now, direction, wow.next() + flutter.next() - direction * headGapFrames.getNextValue() };
    }

private:
    /** A sine made by turning a point round a circle. */
    struct Wobble
    {
        void tune (double hz, double sampleRate) noexcept;

        double next() noexcept
        {
            const auto nextCos = cos * stepCos - sin * stepSin;
            sin = sin * stepCos + cos * stepSin;
            cos = nextCos;
            return sin * depthFrames;
        }

        double depthFrames = 0.0;
        double cos = 1.0, sin = 0.0, stepCos = 1.0, stepSin = 0.0;
    };

    juce::SmoothedValue<double> speed, factor, handSpeed, headGapFrames;
    Wobble wow, flutter;
    double leastSpeed = 0.0;
    double framesPerMs = 0.0, widestGapMs = 0.0;
};
} // namespace corvan
