#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
inline constexpr int middleC = 60;
inline constexpr int numMidiNotes = 128;

/** The time constant with which the sound follows a knob or the pitch wheel. */
inline constexpr double controlSmoothingMs = 8.0;

inline float ratioOfSemitones (float semitones) noexcept
{
    return std::exp2 (semitones * (1.0f / 12.0f));
}

inline float hzOfNote (float note) noexcept
{
    return 440.0f * ratioOfSemitones (note - 69.0f);
}

/** Every instrument's pitch wheel reaches two semitones either way. */
inline float bendSemitonesOf (const juce::MidiMessage& wheel) noexcept
{
    return 2.0f * (float) (wheel.getPitchWheelValue() - 8192) / 8192.0f;
}

/** The sine of a phase from 0 to 1, pure to 95 dB. Takes a float or a SIMD register. */
template <typename Value>
Value sineOfTurn (Value phase) noexcept
{
    const auto x = phase * -2.0f + 1.0f;
    const auto square = x * x;
    return (x - x * square) * (((square * -0.0636716f + 0.5174527f) * square - 2.0247538f) * square + 3.1415191f);
}

/** The share of the remaining distance that a lag with this time constant covers in each sample. */
inline float approachRate (double timeConstantMs, double sampleRate) noexcept
{
    return timeConstantMs > 0.0 ? (float) -std::expm1 (-1000.0 / (timeConstantMs * sampleRate)) : 1.0f;
}

template <typename Value>
Value approach (Value& value, Value target, float rate) noexcept
{
    return value += (target - value) * rate;
}
} // namespace corvan
