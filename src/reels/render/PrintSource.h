#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <optional>

namespace corvan
{
/** A file's audio at the rate of the tape, as one signal for each track that it goes onto. */
struct PrintSource
{
    /** For each track, the channels of the file that it gets the average of. */
    using Channels = std::vector<juce::Range<int>>;

    /** Reads no more of the file than gives `maxSamples`. Nothing when it is empty or reading fails. */
    static std::optional<PrintSource> read (juce::AudioFormatReader&, const Channels&, double sampleRate,
                                            int maxSamples);

    std::vector<std::vector<float>> tracks;

    /** Over all the file's channels, as far as it was read. */
    float peak = 0.0f;
};
} // namespace corvan
