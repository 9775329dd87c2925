#pragma once

#include "instruments/dsp/Waves.h"

#include <array>
#include <optional>

namespace corvan
{
enum class Waveform
{
    sawtooth = 0,
    pulse = 1,
    triangle = 2,
    sine = 3
};

/** An oscillator free of aliasing, under hard sync and pulse-width modulation too.

    It draws the plain wave and replaces each jump and corner by a band-limited one. Those begin before the event
    itself, so the output runs `latencySamples` late.
*/
class Oscillator
{
public:
    static constexpr int latencySamples = 16;

    /** From silence, at the start of a cycle. */
    void reset() noexcept;

    /** `increment` is in cycles a sample. `restartedAgo`, in samples below 1, is a master's `getCycleStart()`. */
    [[gnu::always_inline]] float next (Waveform newWave, float increment, float width,
                                       std::optional<float> restartedAgo = {}) noexcept
    {
        // As two instructions, where a clamp would take seven.
        speed = std::min (std::max (increment, slowestSpeed), fastestSpeed);
        cycleStart.reset();

        if (wave != newWave)
            changeTo (newWave, width);

        turn = *wave == Waveform::pulse ? width : 0.5f;

        if (restartedAgo)
            restart (*restartedAgo);
        else
            advance (1.0f, 0.0f);

        pending[position + latencySamples] += valueNow();
        return takeOutput();
    }

    /** How long ago a cycle began, if one did during the last sample. */
    std::optional<float> getCycleStart() const noexcept { return cycleStart; }

private:
    static constexpr std::size_t kernelSize = 2 * latencySamples;
    static constexpr float slowestSpeed = 1.0e-8f, fastestSpeed = 0.49f;

    struct Kernels;
    static const Kernels& getKernels();

    void advance (float samples, float endedAgo) noexcept
    {
        phase += speed * samples;

        if (phase >= (pastTurn ? 1.0 : turn))
            passCorners (endedAgo);
    }

    float valueNow() const noexcept
    {
        const auto at = (float) phase;

        switch (*wave)
        {
            case Waveform::sawtooth: return 1.0f - 2.0f * at;
            case Waveform::pulse: return (pastTurn ? 0.0f : 2.0f) - 2.0f * turn;
            case Waveform::triangle: return pastTurn ? 3.0f - 4.0f * at : 4.0f * at - 1.0f;
            case Waveform::sine: break;
        }

        return sineOfTurn (at);
    }

    float takeOutput() noexcept
    {
        const auto output = pending[position];

        if (++position == kernelSize)
            shiftPending();

        return output;
    }

    float slopeNow() const noexcept;
    void changeTo (Waveform, float width) noexcept;
    void restart (float ago) noexcept;
    void passCorners (float endedAgo) noexcept;
    void smooth (float jump, float bend, float ago) noexcept;
    void shiftPending() noexcept;

    std::optional<Waveform> wave;
    std::optional<float> cycleStart;
    double phase = 0.0;
    float speed = slowestSpeed;

    /** Where in its cycle a pulse falls and a triangle peaks. */
    float turn = 0.5f;
    bool pastTurn = false;

    std::size_t position = 0;
    std::array<float, 2 * kernelSize> pending {};
    const Kernels* kernels = &getKernels();
};
} // namespace corvan
