/*
 * Holds the one table that ties each bench knob to its control, preset attribute, range, default
 * and settings field. Two helpers bend a knob's travel, and the preset code walks the table to
 * save and load.
 */
#include "loopbench/LoopKnobs.h"

namespace corvan
{
namespace
{
// A skew below 1 gives the low values more of the travel: AGE, with 0.5, stands at 0.25 * 8 = 2
// when half turned.
juce::NormalisableRange<float> skewed (float start, float end, float skew)
{
    return { start, end, 0.0f, skew };
}

juce::NormalisableRange<float> centredOn (float start, float end, float centre)
{
    juce::NormalisableRange<float> range (start, end);
    range.setSkewForCentre (centre);
    return range;
}
} // namespace

// The attribute names are part of the saved format: after a rename, older presets no longer match
// and the knob loads its default.
const std::array<LoopKnobSpec, 11>& loopKnobs()
{
    using enum LoopControl;
    using S = LoopSettings;

    static const std::array<LoopKnobSpec, 11> knobs { {
        { "INPUT", input, "input", { 0.0f, 2.0f }, 1.0f, &S::inputGain },
        { "AGE", age, "age", skewed (0.0f, 8.0f, 0.5f), 0.0f, &S::age },
        { "AUTO AGE", autoAge, "autoage", { 0.0f, 1.0f }, 0.0f, &S::autoAge },
        { "NOISE", noise, "noise", { 0.0f, 1.0f }, 0.3f, &S::noise },
        { "WOW", wow, "wow", { 0.0f, 4.0f }, 0.4f, &S::wow },
        { "FLUTTER", flutter, "flutter", { 0.0f, 1.0f }, 0.3f, &S::flutter },
        { "DRIVE", drive, "drive", { 1.0f, 10.0f }, 1.0f, &S::drive },
        { "HEAD GAP", headGap, "headgap", skewed (1.0f, 900.0f, 0.5f), 2.0f, &S::headGapMs },
        { "SPEED", speed, "speed", centredOn (0.25f, 3.0f, 1.0f), 1.0f, &S::speed },

        // It reads up to 125 %, although the tape keeps no more than 105 % of a lap.
        { "DUB VOL", dubVolume, "feedback", { 0.0f, 1.25f }, 1.0f, &S::feedback },
        { "OUTPUT", output, "output", { 0.0f, 1.5f }, 0.9f, &S::outputGain },
    } };

    return knobs;
}
} // namespace corvan
