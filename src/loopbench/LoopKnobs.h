#pragma once

#include "engine/loop/LoopControls.h"
#include "engine/loop/LoopSettings.h"

#include <juce_core/juce_core.h>

namespace corvan
{
/** One of the knobs of a bench's face, which a loop preset also stores under `presetAttribute`. */
struct LoopKnobSpec
{
    const char* caption;

    /** Also names it in MIDI learn. */
    LoopControl control;

    const char* presetAttribute;
    juce::NormalisableRange<float> range;
    float defaultValue;
    Relaxed<float> LoopSettings::*field;

    float limit (double value) const noexcept { return (float) juce::jlimit<double> (range.start, range.end, value); }
};

/** In the order in which the face shows them. */
const std::array<LoopKnobSpec, 11>& loopKnobs();

/** The knobs of the MULTI TAPS heads. */
namespace loopTapRanges
{
inline constexpr float shortestGapMs = 10.0f, longestGapMs = 5000.0f, defaultGapMs = 250.0f;
inline constexpr float defaultLevel = 0.5f;
inline constexpr float equaliserDb = 12.0f;
} // namespace loopTapRanges

/** The largest ECHO FEEDBACK. */
inline constexpr float mostEchoFeedback = 0.5f;

/** The FORMAT and CALIBRATION choices, from 0. */
inline constexpr int lastTapeFormat = 3, lastCalibration = 2, defaultTapeFormat = 2;
} // namespace corvan
