#pragma once

#include "support/Relaxed.h"

#include <juce_core/juce_core.h>

namespace corvan
{
/** How long a clip lamp stays lit, by the number that the theme file stores. */
enum class ClipHoldMode
{
    momentary = 0,
    threeSeconds = 1,
    untilCleared = 2
};

/** What the windows share with one another for the length of a run. The engine reads none of it. */
struct ViewState
{
    Relaxed<float> mainUiTextScale { 1.0f }, mainUiZoom { 1.0f };
    Relaxed<ClipHoldMode> clipHoldMode;

    /** The track whose waveform the tape strip shows, from 0. */
    Relaxed<int> waveformTrackIndex;

    /** Playing notes on the computer's keyboard. */
    Relaxed<bool> typingWindowOpen, globalTyping;
    Relaxed<int> typingOctave { 4 };
    Relaxed<float> typingVelocity { 0.8f };

    /** Message thread. Empty until the update check has found another version. */
    juce::String updateNotes;
};
} // namespace corvan
