#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>
#include <vector>

/** Test signals, and measurements of rendered audio that share no code with what they measure. */
namespace corvan::test
{
using Samples = std::span<const float>;

std::vector<float> sine (double hz, double seconds, double sampleRate, float amplitude = 0.5f);

Samples channelOf (const juce::AudioBuffer<float>&, int channel = 0);
Samples between (Samples, double startSeconds, double endSeconds, double sampleRate);

float peakOf (Samples);
double rmsOf (Samples);
bool allFinite (Samples);

/** The largest jump from one sample to the next, which gives a click away. */
float largestStepOf (Samples);

/** The amplitude of the sine at `hz` within the signal. */
double amplitudeAt (Samples, double hz, double sampleRate);

/** The frequency of the strongest partial between the limits, to a small fraction of a cent on a steady tone. */
double pitchOf (Samples, double sampleRate, double lowestHz = 20.0, double highestHz = 20000.0);

double centsBetween (double hz, double referenceHz);
double decibels (double gain);
} // namespace corvan::test
