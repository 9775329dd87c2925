/*
 * Averages the channels of an audio file into one signal for each track and brings them to the
 * rate asked for. read() settles the number of samples first, then takes the file piece by piece
 * and hands each piece to one RateConverter for each entry of the channel list, which must not be
 * empty. The converters get pieces of equal length, so they fill up together and the first one
 * tells when to stop. Beyond the file's end the pieces are silent, which pushes the last samples
 * out.
 */
#include "reels/render/PrintSource.h"

namespace corvan
{
namespace
{
// A relative difference: a file at 44102 Hz is only 0.000045 off a 44100 Hz tape, so its samples
// are copied as they are.
constexpr double sameRateWithin = 0.0001;
constexpr int framesPerRead = 1 << 15;

/** Follows a file that needs no conversion. */
constexpr int trailingSilence = 4;

/** Takes a signal piece by piece, and gives a set number of samples at another rate. */
class RateConverter
{
public:
    // The ratio is above 1 when the file has the higher rate: 48000 Hz onto a 44100 Hz tape takes
    // about 1.088 inputs for each output.
    RateConverter (double inputsPerOutput, int numOutputs) : ratio (inputsPerOutput), total ((std::size_t) numOutputs)
    {
        output.reserve (total);
    }

    bool isFull() const noexcept { return output.size() == total; }

    // Input that is not used yet waits for the next call. At a ratio of 2, a first piece of 32768
    // samples allows (32768 - 1) / 2, cut to 16383 outputs, and the few samples left over go in
    // front of the next piece.
    void add (std::span<const float> samples)
    {
        waiting.insert (waiting.end(), samples.begin(), samples.end());

        // The interpolator can ask for one sample more than its steps add up to.
        const auto possible = ((double) waiting.size() - 1.0) / ratio;
        const auto count = (int) std::min (possible, (double) (total - output.size()));

        output.resize (output.size() + (std::size_t) count);
        auto* const destination = output.data() + output.size() - count;
        auto numUsed = count;

        if (ratio == 1.0)
            std::copy_n (waiting.begin(), count, destination);
        else
            numUsed = interpolator.process (ratio, waiting.data(), destination, count);

        // The interpolator remembers the last inputs that it needs, so those it has used can go.
        waiting.erase (waiting.begin(), waiting.begin() + numUsed);
    }

    std::vector<float> output;

private:
    const double ratio;
    const std::size_t total;
    juce::LagrangeInterpolator interpolator;
    std::vector<float> waiting;
};

// Each channel is added at 1 / n, so a stereo pair counts half each and a range of one channel
// comes through unchanged.
std::vector<float> averageOf (const juce::AudioBuffer<float>& audio, juce::Range<int> channels)
{
    std::vector<float> average ((std::size_t) audio.getNumSamples());

    for (auto channel = channels.getStart(); channel < channels.getEnd(); ++channel)
        juce::FloatVectorOperations::addWithMultiply (average.data(), audio.getReadPointer (channel),
                                                      1.0f / (float) channels.getLength(), average.size());

    return average;
}
} // namespace

std::optional<PrintSource> PrintSource::read (juce::AudioFormatReader& reader, const Channels& channels,
                                              double sampleRate, int maxSamples)
{
    const auto converts = std::abs (reader.sampleRate / sampleRate - 1.0) >= sameRateWithin;
    const auto ratio = converts ? reader.sampleRate / sampleRate : 1.0;
    // A length in output samples: 96000 samples at 48000 Hz become 88200 at 44100 Hz. The limit is
    // applied before the cast, so that a very long file cannot overflow an int.
    const auto wholeFile = (double) reader.lengthInSamples / ratio + (converts ? 0 : trailingSilence);
    const auto numSamples = (int) std::min<double> (wholeFile, maxSamples);

    // The file's own length is tested too, as the trailing silence would otherwise make four
    // samples out of an empty file.
    if (reader.lengthInSamples < 1 || numSamples < 1)
        return std::nullopt;

    std::vector<RateConverter> converters;

    while (converters.size() < channels.size())
        converters.emplace_back (ratio, numSamples);

    PrintSource source;
    juce::AudioBuffer<float> piece ((int) reader.numChannels, framesPerRead);

    for (juce::int64 position = 0; ! converters.front().isFull(); position += framesPerRead)
    {
        // A file of 40000 frames gives 32768, then 7232, then none for as long as the converters
        // still need input.
        const auto numFrames = (int) std::clamp<juce::int64> (reader.lengthInSamples - position, 0, framesPerRead);
        // The whole piece is averaged, however few frames are read, so what the last read left in
        // it must be gone.
        piece.clear();

        if (! reader.read (piece.getArrayOfWritePointers(), piece.getNumChannels(), position, numFrames))
            return std::nullopt;

        source.peak = std::max (source.peak, piece.getMagnitude (0, numFrames));

        for (std::size_t i = 0; i < channels.size(); ++i)
            converters[i].add (averageOf (piece, channels[i]));
    }

    for (auto& converter : converters)
        source.tracks.push_back (std::move (converter.output));

    return source;
}
} // namespace corvan
