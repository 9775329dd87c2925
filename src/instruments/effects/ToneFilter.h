#pragma once

namespace corvan
{
/** A two-pole filter in state-variable form, which stays quiet while its settings move. */
class ToneFilter
{
public:
    enum class Shape
    {
        lowPass,
        highPass,
        lowShelf,
        peak,
        highShelf
    };

    struct Design
    {
        Shape shape = Shape::peak;
        float hz = 1000.0f, q = 0.7071f, gainDb = 0.0f;

        bool operator== (const Design&) const = default;
    };

    /** Costs nothing while the design and the rate stay the same. */
    void set (const Design&, double sampleRate) noexcept;
    void reset() noexcept { band = low = 0.0f; }

    /** The gain that a steady tone meets. */
    double magnitudeAt (double hz) const noexcept;

    float process (float input) noexcept
    {
        const auto drive = input - low;
        const auto bandOut = a1 * band + a2 * drive;
        const auto lowOut = low + a2 * band + a3 * drive;

        band = 2.0f * bandOut - band;
        low = 2.0f * lowOut - low;
        return inputShare * input + bandShare * bandOut + lowShare * lowOut;
    }

private:
    Design design;
    double designRate = 0.0;

    /** The warped corner, and the damping. */
    double g = 1.0, k = 1.0;

    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    float inputShare = 1.0f, bandShare = 0.0f, lowShare = 0.0f;
    float band = 0.0f, low = 0.0f;
};
} // namespace corvan
