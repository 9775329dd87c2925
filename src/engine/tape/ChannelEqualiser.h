#pragma once

#include "support/Biquad.h"

#include <span>

namespace corvan
{
/** The three bands of a channel strip. Costs nothing while they are flat. */
class ChannelEqualiser
{
public:
    /** Gains are linear factors. */
    struct Settings
    {
        float highGain = 1.0f, midGain = 1.0f, midHz = 1000.0f, lowGain = 1.0f;

        bool isFlat() const noexcept { return highGain == 1.0f && midGain == 1.0f && lowGain == 1.0f; }
        bool operator== (const Settings&) const = default;
    };

    /** Leaves the bands flat. */
    void prepare (double sampleRate) noexcept;

    void set (const Settings&) noexcept;
    void process (std::span<float> samples) noexcept;

private:
    double sampleRate = 0.0;
    Settings settings;
    std::array<Biquad, 3> filters;

    /** Filters that have just been set flat still have to ring out. */
    std::int64_t samplesToRun = 0;
};
} // namespace corvan
