#include "support/AudioFiles.h"

#include "platform/PlainFiles.h"
#include "support/Mp3Padding.h"
#include "support/SoundChunks.h"

namespace corvan
{
namespace
{
constexpr unsigned int mostChannels = 64;

/** More than a compressed format packs into a byte of its file: a FLAC frame of silence, the densest, holds up to
    65,535 frames in about ten bytes, and a Vorbis packet of silence up to 4,096 in one. An MP3 frame holds 1,152 in
    at least 24.
*/
constexpr juce::int64 mostFramesPerByte = 8192, mostMp3FramesPerByte = 1152;

/** Over all channels: 2 GiB of memory, whatever rate a header claims. */
constexpr juce::int64 mostSamplesInClip = 1 << 29;

/** Gives a stretch of another reader's samples, all of them finite. */
class FiniteReader final : public juce::AudioFormatReader
{
public:
    FiniteReader (std::unique_ptr<juce::AudioFormatReader> reader, juce::Range<juce::int64> stretch)
        : juce::AudioFormatReader (nullptr, reader->getFormatName()),
          source (std::move (reader)),
          start (stretch.getStart())
    {
        sampleRate = source->sampleRate;
        bitsPerSample = source->bitsPerSample;
        lengthInSamples = stretch.getLength();
        numChannels = source->numChannels;
        usesFloatingPointData = source->usesFloatingPointData;
        metadataValues = source->metadataValues;

        // The MP3 reader is exact only while it does not have to seek.
        juce::AudioBuffer<float> skipped (1, (int) start);
        source->read (skipped.getArrayOfWritePointers(), 1, 0, (int) start);
    }

    bool readSamples (int* const* channels, int count, int offset, juce::int64 startInFile, int numSamples) override
    {
        const auto succeeded = source->readSamples (channels, count, offset, start + startInFile, numSamples);

        if (usesFloatingPointData)
            for (auto* channel : std::span (channels, (std::size_t) count))
                if (channel != nullptr)
                    for (auto& sample : std::span (reinterpret_cast<float*> (channel) + offset, (size_t) numSamples))
                        sample = std::isfinite (sample) ? sample : 0.0f;

        return succeeded;
    }

private:
    const std::unique_ptr<juce::AudioFormatReader> source;
    const juce::int64 start;
};

/** The nearest of the values that a whole number of that many bits holds, in the top bits of an int, where the
    writers of whole-number samples take their bits from. A file's reader divides by 2^(bits - 1), so a sample that
    was read from such a file comes back as it was; scaling by 2^31 - 1 and dropping the low bits instead would lower
    every loud positive one by a step at each rewrite, and leave every other value half a step low on average.
*/
class WholeSamples
{
public:
    explicit WholeSamples (int bitsPerSample) noexcept
        : full (std::ldexp (1.0, bitsPerSample - 1)),
          shift (32 - bitsPerSample)
    {
    }

    /** Called for every sample that a save writes, so it rounds half away from zero by truncating, which needs no
        call into the maths library.
    */
    std::int32_t operator() (float sample) const noexcept
    {
        if (sample != sample)
            return 0;

        const auto scaled = std::clamp ((double) sample * full, -full, full - 1.0);
        const auto nearest = (std::int32_t) (scaled + std::copysign (0.5, scaled));
        return (std::int32_t) ((std::uint32_t) nearest << shift);
    }

private:
    double full;
    int shift;
};

std::unique_ptr<juce::AudioFormat> codecFor (const AudioFileWriter::Format& format)
{
    if (format.oggQuality)
        return std::make_unique<juce::OggVorbisAudioFormat>();

    return std::make_unique<juce::WavAudioFormat>();
}
} // namespace

std::unique_ptr<juce::AudioFormatReader> openAudioFile (const juce::File& file, Links links)
{
    auto sound = withOnlySoundChunks (openOrdinaryFile (file, links));
    std::unique_ptr<juce::AudioFormatReader> reader;

    if (sound.container == SoundStream::Container::wav)
        reader.reset (juce::WavAudioFormat().createReaderFor (sound.stream.release(), true));
    else if (sound.container == SoundStream::Container::aiff)
        reader.reset (juce::AiffAudioFormat().createReaderFor (sound.stream.release(), true));
    else if (sound.stream != nullptr)
    {
        juce::AudioFormatManager formats;
        formats.registerBasicFormats();
        reader.reset (formats.createReaderFor (std::move (sound.stream)));
    }

    if (reader == nullptr || ! isPlausibleSampleRate (reader->sampleRate) || reader->numChannels == 0
        || reader->numChannels > mostChannels || reader->lengthInSamples < 0)
        return nullptr;

    const auto stretch = reader->getFormatName() == "MP3 file" ? findMp3Recording (file, reader->lengthInSamples)
                                                               : juce::Range<juce::int64> (0, reader->lengthInSamples);
    return std::make_unique<FiniteReader> (std::move (reader), stretch);
}

juce::int64 lengthOnDisk (const juce::AudioFormatReader& reader, const juce::File& file)
{
    if (! juce::StringArray ("WAV file", "AIFF file").contains (reader.getFormatName()))
    {
        const auto framesPerByte = reader.getFormatName() == "MP3 file" ? mostMp3FramesPerByte : mostFramesPerByte;
        return std::min (reader.lengthInSamples, file.getSize() * framesPerByte);
    }

    const auto bytesPerFrame = std::max (1u, reader.numChannels * reader.bitsPerSample / 8);
    return std::min (reader.lengthInSamples, file.getSize() / bytesPerFrame);
}

std::optional<AudioClip> readAudioFile (const juce::File& file, const AudioLimits& limits)
{
    const auto reader = openAudioFile (file);

    if (reader == nullptr)
        return std::nullopt;

    const auto numChannels = std::min ((int) reader->numChannels, limits.maxChannels);
    const auto longest = std::min (limits.maxSeconds * reader->sampleRate, (double) (mostSamplesInClip / numChannels));
    const auto claimed = (int) std::min (reader->lengthInSamples, (juce::int64) longest);

    if (claimed <= 0 || (claimed < reader->lengthInSamples && ! limits.truncate))
        return std::nullopt;

    // A header may claim far more than the file holds, and the buffer is sized before anything is read.
    const auto length = (int) std::min ((juce::int64) claimed, lengthOnDisk (*reader, file));
    AudioClip clip { juce::AudioBuffer<float> (numChannels, length), reader->sampleRate };

    if (! reader->read (clip.samples.getArrayOfWritePointers(), numChannels, 0, length))
        return std::nullopt;

    return clip;
}

AudioFileWriter::AudioFileWriter (const juce::File& target, const Format& format, const juce::File& draft)
    : file (target, draft)
{
    begin (format);
}

AudioFileWriter::AudioFileWriter (const OpenFolder& folder, const juce::String& name, const Format& format,
                                  const juce::String& draftName)
    : file (folder, name, draftName)
{
    begin (format);
}

void AudioFileWriter::begin (const Format& format)
{
    if (file.getStatus().failed() || ! isPlausibleSampleRate (format.sampleRate) || format.numChannels < 1)
        return;

    auto stream = file.lendStream();
    writer.reset (codecFor (format)->createWriterFor (stream.get(), format.sampleRate, (unsigned) format.numChannels,
                                                      format.bitsPerSample, {}, format.oggQuality.value_or (0)));
    isSound = writer != nullptr;

    // A writer that came to be has taken the stream over.
    if (! isSound)
        return;

    stream.release();

    const auto numChannels = (std::size_t) writer->getNumChannels();
    scratch.assign (numChannels * (std::size_t) scratchFrames, 0);
    scratchChannels.assign (numChannels + 1, nullptr);

    for (std::size_t channel = 0; channel < numChannels; ++channel)
        scratchChannels[channel] = scratch.data() + channel * (std::size_t) scratchFrames;
}

bool AudioFileWriter::write (const float* const* channels, int numSamples)
{
    if (! isSound)
        return false;

    // JUCE wants the list of channels to end in a null, which a buffer sees to.
    const juce::AudioBuffer<float> view (const_cast<float* const*> (channels), writer->getNumChannels(), numSamples);
    return write (view, 0, numSamples);
}

bool AudioFileWriter::write (const juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    if (! isSound || numSamples <= 0)
        return isSound;

    if (writer->isFloatingPoint())
    {
        isSound = writer->writeFromAudioSampleBuffer (buffer, startSample, numSamples) && file.getStatus().wasOk();
        return isSound;
    }

    const WholeSamples wholeSampleOf (writer->getBitsPerSample());

    for (int done = 0; isSound && done < numSamples; done += scratchFrames)
    {
        const auto count = std::min (scratchFrames, numSamples - done);

        for (int channel = 0; channel < (int) writer->getNumChannels(); ++channel)
        {
            auto* whole = scratchChannels[(std::size_t) channel];

            // As the framework's writer does, the channels that a buffer lacks are silent.
            if (channel >= buffer.getNumChannels())
            {
                std::fill (whole, whole + count, 0);
                continue;
            }

            const auto* source = buffer.getReadPointer (channel, startSample + done);
            std::transform (source, source + count, whole, wholeSampleOf);
        }

        isSound = writer->write (const_cast<const int**> (scratchChannels.data()), count) && file.getStatus().wasOk();
    }

    return isSound;
}

bool AudioFileWriter::flush()
{
    return isSound && writer->flush() && file.getStatus().wasOk();
}

juce::Result AudioFileWriter::getStatus() const
{
    if (isSound || file.getStatus().failed())
        return file.getStatus();

    return juce::Result::fail ("The audio could not be written in that format.");
}

juce::Result AudioFileWriter::close()
{
    // The writer completes the header as it goes.
    writer.reset();

    const auto status = getStatus();
    isSound = false;
    return status;
}

juce::Result AudioFileWriter::commit()
{
    const auto closed = close();
    return closed.wasOk() ? file.commit() : closed;
}

juce::Result writeWavFile (const juce::File& target, const juce::AudioBuffer<float>& samples, double sampleRate,
                           int bitsPerSample)
{
    AudioFileWriter writer (target, { sampleRate, samples.getNumChannels(), bitsPerSample });
    writer.write (samples, 0, samples.getNumSamples());
    return writer.commit();
}
} // namespace corvan
