#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

namespace corvan
{
/** The longest stretch of a file that the loop import takes in; the rest of a longer one is left out. */
inline constexpr double longestLoopImportSeconds = 600.0;

/** Any thread but the audio thread. A file's first two channels at that rate, for picking a loop out of; nothing for
    a file that cannot be read or holds no audio. No more is read than the file has room for, whatever it claims.
*/
[[nodiscard]] std::optional<juce::AudioBuffer<float>> importLoopAudio (const juce::File&, double sampleRate);
} // namespace corvan
