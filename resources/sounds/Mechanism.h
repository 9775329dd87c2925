#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

/** The noises of a machine, made by striking its parts and letting them ring. */
namespace corvan::sounds
{
inline constexpr double sampleRate = 44100.0;

struct Mode
{
    double hz, decaySeconds, level;
};

struct Body
{
    std::vector<Mode> modes;

    /** How long the surfaces grind on each other: short for steel, long for felt. */
    double contactSeconds = 0.001;

    /** How much of that grinding is heard directly. */
    double rattle = 0.0;
};

struct Strike
{
    const Body& body;
    double atSeconds, force, pan;
};

/** Stereo, with its peak a little below full scale and its end faded to nothing. The same on every build. */
juce::AudioBuffer<float> render (double seconds, const std::vector<Strike>&);
} // namespace corvan::sounds
