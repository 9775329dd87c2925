#pragma once

#include "platform/PlainFiles.h"
#include "support/AtomicFile.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <optional>

namespace corvan
{
inline constexpr double lowestSampleRate = 1000.0, highestSampleRate = 768000.0;

constexpr bool isPlausibleSampleRate (double sampleRate) noexcept
{
    return sampleRate >= lowestSampleRate && sampleRate <= highestSampleRate;
}

/** Opens a WAV, AIFF, FLAC, Ogg or MP3 file for reading piece by piece; null when its rate or channel count is absurd.
    Samples that are not finite read as 0. The length is only what the header claims: bound it before sizing anything.
*/
[[nodiscard]] std::unique_ptr<juce::AudioFormatReader> openAudioFile (const juce::File&, Links = Links::follow);

/** A WAV or AIFF file that was cut off still claims its full length, and a compressed one may claim any. This is no
    more than its size has room for: of a compressed file, as many frames as its bytes could hold at the most that its
    format packs into a byte.
*/
juce::int64 lengthOnDisk (const juce::AudioFormatReader&, const juce::File&);

struct AudioClip
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 0.0;
};

struct AudioLimits
{
    double maxSeconds = 600.0;

    /** Further channels are left out. */
    int maxChannels = 2;

    /** Whether a longer file gives its beginning instead of being refused. */
    bool truncate = false;
};

/** The whole file; nothing when it is unreadable, empty or beyond the limits. */
[[nodiscard]] std::optional<AudioClip> readAudioFile (const juce::File&, const AudioLimits& = {});

/** Writes an audio file block by block. The target stays as it was until `commit` succeeds. */
class AudioFileWriter
{
public:
    struct Format
    {
        double sampleRate = 0.0;
        int numChannels = 2;

        /** 32 means floating point. */
        int bitsPerSample = 24;

        /** An index into JUCE's Ogg Vorbis qualities; without one the file is a WAV. */
        std::optional<int> oggQuality;
    };

    /** See AtomicFile about the draft. */
    AudioFileWriter (const juce::File& target, const Format&, const juce::File& draft = {});

    /** The first thing that has gone wrong so far. */
    [[nodiscard]] juce::Result getStatus() const;

    /** False once anything has failed. */
    bool write (const float* const* channels, int numSamples);
    bool write (const juce::AudioBuffer<float>&, int startSample, int numSamples);

    /** Makes a WAV draft a valid file of all that has been written. False once anything has failed. */
    bool flush();

    /** Ends the audio, for a file that is committed together with others through `getFile`. */
    [[nodiscard]] juce::Result close();

    AtomicFile& getFile() noexcept { return file; }

    [[nodiscard]] juce::Result commit();

private:
    static constexpr int scratchFrames = 4096;

    AtomicFile file;
    std::unique_ptr<juce::AudioFormatWriter> writer;
    bool isSound = false;

    /** Whole-number samples on their way to the file, which the framework's own rounding would bias. */
    std::vector<int> scratch;
    std::vector<int*> scratchChannels;
};

[[nodiscard]] juce::Result writeWavFile (const juce::File& target, const juce::AudioBuffer<float>&, double sampleRate,
                                         int bitsPerSample = 24);
} // namespace corvan
