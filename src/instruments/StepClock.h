#pragma once

#include "instruments/Instrument.h"

#include <optional>

namespace corvan
{
/** Where a step number, which may be negative, falls in a pattern of that length. */
constexpr int placeInCycle (juce::int64 number, int length) noexcept
{
    return (int) ((number % length + length) % length);
}

/** Tells a sequencer on which samples its steps fall, however the audio is cut into blocks. Audio thread only.

    It either runs free from where it was started, or follows the project's tempo grid. On the grid, step numbers count
    from the sync position's zero, so all devices agree on the downbeat and a passage of tape always gets the same steps.
*/
class StepClock
{
public:
    struct Pace
    {
        bool synced = false;
        double quarterNotesPerStep = 0.25;
        double freeStepsPerSecond = 8.0;

        /** At 1, every second step comes half a step late. */
        double swing = 0.0;
    };

    struct Step
    {
        /** Negative before the sync position's zero. */
        juce::int64 number = 0;

        /** Its sample within the block. */
        int offset = 0;

        /** The time until the next step. */
        double lengthSamples = 0.0;
    };

    void prepare (double sampleRate) noexcept;

    /** The next block begins with step 0, or finds its place on the grid afresh. */
    void reset() noexcept { resetPending = true; }

    /** To be called for every block, whether or not its steps are taken. */
    void beginBlock (const Pace&, const MusicalTime&, int numSamples) noexcept;

    /** As `reset`, for a key struck within the current block. */
    void restartAt (int offset) noexcept;

    /** Takes the next step, if it falls before that sample of the block. */
    std::optional<Step> takeStepBefore (int endOffset) noexcept;

    /** The first sample at which a distance has been covered: 0 when it has been already. */
    static int samplesUntil (double distance, double distancePerSample) noexcept;

    /** How late a downbeat may still be played. Bar lines and jumps are only noticed in the block after them. */
    static double catchUpSamples (int blockLength, double sampleRate) noexcept;

private:
    double timeOf (juce::int64 step) const noexcept;
    void seek (int offset, double lateSamples) noexcept;

    double sampleRate = 0.0;
    Pace pace;

    /** In steps, at the block's first sample. */
    double position = 0.0, stepsPerSample = 0.0;

    juce::int64 nextStep = 0;
    int blockLength = 0;
    bool resetPending = true;

    /** Counted from the block's first sample, so usually negative. */
    double lastStepOffset = 0.0;
};
} // namespace corvan
