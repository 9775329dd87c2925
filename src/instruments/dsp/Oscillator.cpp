/*
 * Adds to the plain wave a correction for each jump and corner, read from tables of an integrated
 * windowed sinc. Changes of wave, restarts and passed corners all lead to smooth(), which lays the
 * correction into the pending buffer from the current position on. The plain sample goes in 16
 * places later, where the tables switch from before the event to after it.
 */
#include "instruments/dsp/Oscillator.h"

#include <juce_dsp/juce_dsp.h>

namespace corvan
{
/** What a band-limited jump and corner differ by from sharp ones, for each fraction of a sample since they passed. */
struct Oscillator::Kernels
{
    static constexpr std::size_t fractions = 128;
    using Table = std::array<std::array<float, kernelSize>, fractions + 1>;

    Kernels()
    {
        // Summed once, the impulse gives a smooth jump; summed twice, a smooth corner. Dividing by
        // the last sum makes the jump end at 1, so its correction fades to nothing.
        const auto step = integrate (impulse());
        const auto ramp = integrate (step);

        for (std::size_t fraction = 0; fraction <= fractions; ++fraction)
        {
            for (std::size_t tap = 0; tap < kernelSize; ++tap)
            {
                const auto point = tap * fractions + fraction;
                jump[fraction][tap] = (float) (step[point] / step.back() - (tap >= latencySamples ? 1.0 : 0.0));
                bend[fraction][tap] = (float) (ramp[point] / step.back() - std::max (0.0, timeOf (point)));
            }
        }
    }

    static double timeOf (std::size_t point) { return (double) point / fractions - latencySamples; }

    static std::vector<double> impulse()
    {
        constexpr double cutoffPerSample = 0.43, kaiserBeta = 8.0;
        using Window = juce::dsp::WindowingFunction<double>;

        std::vector<double> points (kernelSize * fractions + 1);
        Window::fillWindowingTables (points.data(), points.size(), Window::kaiser, false, kaiserBeta);

        // The window's centre is left alone, since sin (angle) / angle tends to 1 there.
        for (std::size_t point = 0; point < points.size(); ++point)
            if (const auto angle = juce::MathConstants<double>::twoPi * cutoffPerSample * timeOf (point); angle != 0.0)
                points[point] *= std::sin (angle) / angle;

        return points;
    }

    static std::vector<double> integrate (const std::vector<double>& points)
    {
        std::vector<double> sums (points.size());

        for (std::size_t point = 1; point < points.size(); ++point)
            sums[point] = sums[point - 1] + 0.5 * (points[point - 1] + points[point]) / fractions;

        return sums;
    }

    static void add (const Table& table, float size, float ago, float* destination) noexcept
    {
        if (size == 0.0f)
            return;

        // An event 0.3 samples ago gives place 38.4: 60% of row 38 and 40% of row 39. At 1, row
        // stays at 127 and all the weight falls on the extra row 128.
        const auto place = juce::jlimit (0.0f, 1.0f, ago) * fractions;
        const auto row = std::min ((std::size_t) place, fractions - 1);
        const auto later = size * (place - (float) row);

        juce::FloatVectorOperations::addWithMultiply (destination, table[row].data(), size - later, kernelSize);
        juce::FloatVectorOperations::addWithMultiply (destination, table[row + 1].data(), later, kernelSize);
    }

    Table jump, bend;
};

const Oscillator::Kernels& Oscillator::getKernels()
{
    static const Kernels shared;
    return shared;
}

void Oscillator::reset() noexcept
{
    *this = {};
}

float Oscillator::slopeNow() const noexcept
{
    switch (*wave)
    {
        case Waveform::sawtooth: return -2.0f * speed;
        case Waveform::pulse: return 0.0f;
        case Waveform::triangle: return (pastTurn ? -4.0f : 4.0f) * speed;
        case Waveform::sine: break;
    }

    return juce::MathConstants<float>::twoPi * speed * std::cos (juce::MathConstants<float>::twoPi * (float) phase);
}

// The phase still stands at the previous sample, so the jump is dated one whole sample ago. A
// first wave jumps from 0.
void Oscillator::changeTo (Waveform newWave, float width) noexcept
{
    const auto before = wave ? valueNow() : 0.0f;

    wave = newWave;
    turn = newWave == Waveform::pulse ? width : 0.5f;
    pastTurn = phase >= turn;
    smooth (valueNow() - before, 0.0f, 1.0f);
}

// With `ago` at 0.25, the old cycle runs on for 0.75 of a sample, the break to phase 0 is
// smoothed, and the new cycle runs for 0.25.
void Oscillator::restart (float ago) noexcept
{
    advance (1.0f - ago, ago);
    const auto value = valueNow(), slope = slopeNow();

    phase = 0.0;
    pastTurn = false;
    smooth (valueNow() - value, slopeNow() - slope, ago);
    advance (ago, 0.0f);
}

void Oscillator::passCorners (float endedAgo) noexcept
{
    while (phase >= (pastTurn ? 1.0 : turn))
    {
        const auto endsCycle = pastTurn;
        // At speed 0.4, a phase of 1.25 with the turn at 0.9 has passed two corners, 0.875 and
        // 0.625 samples ago. The limit of 1 matters when a shrinking width puts the turn well
        // behind the phase.
        const auto ago = std::min (1.0f, endedAgo + (float) (phase - (endsCycle ? 1.0 : turn)) / speed);
        const auto direction = endsCycle ? 1.0f : -1.0f;

        if (*wave == Waveform::pulse || (*wave == Waveform::sawtooth && endsCycle))
            smooth (2.0f * direction, 0.0f, ago);
        else if (*wave == Waveform::triangle)
            smooth (0.0f, 8.0f * speed * direction, ago);

        pastTurn = ! endsCycle;

        if (endsCycle)
        {
            phase -= 1.0;
            cycleStart = ago;
        }
    }
}

void Oscillator::smooth (float jump, float bend, float ago) noexcept
{
    Kernels::add (kernels->jump, jump, ago, &pending[position]);
    Kernels::add (kernels->bend, bend, ago, &pending[position]);
}

// The upper half holds the tails of corrections begun in the lower. As position stays below 32, a
// kernel of 32 taps fits the 64 places.
void Oscillator::shiftPending() noexcept
{
    std::copy_n (pending.begin() + kernelSize, kernelSize, pending.begin());
    std::fill_n (pending.begin() + kernelSize, kernelSize, 0.0f);
    position = 0;
}
} // namespace corvan
