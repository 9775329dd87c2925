/*
 * Writes short clips to a scratch folder, reads them back, and compares samples, lengths, channels
 * and rates with what went in. A WAV or FLAC file that is sound when written then has numbers in
 * its header overwritten in place, so that what it claims and what it holds differ, and the reader
 * has to go by the bytes. The last test makes rewrites fail over an existing file, which must
 * still read as before. Each test writes its own files, so none needs another to have run first.
 */
#include "harness/FullDisk.h"
#include "harness/ScratchHome.h"
#include "harness/Signals.h"
#include "support/AudioFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
constexpr double rate = 48000.0;

// The same tone goes into each channel, so a test can measure any one of them and knows what to
// expect.
juce::AudioBuffer<float> oneSecondOfTone (int numChannels)
{
    const auto tone = sine (1000.0, 1.0, rate);
    juce::AudioBuffer<float> buffer (numChannels, (int) tone.size());

    for (int channel = 0; channel < numChannels; ++channel)
        buffer.copyFrom (channel, 0, tone.data(), (int) tone.size());

    return buffer;
}

/** Overwrites the number that stands `offset` bytes after the start of a chunk. */
void falsify (const juce::File& wav, std::string_view chunk, int offset, std::uint32_t value)
{
    // The bytes are counted from the chunk's four-letter name: 4 reaches the size that follows the
    // name, and 12 in "fmt " passes name, size, format and channel count to reach the sample rate.
    // The first place where the name occurs is taken, and the four bytes are copied in the
    // machine's own order.
    juce::MemoryBlock bytes;
    wav.loadFileAsData (bytes);
    bytes.copyFrom (&value, (int) std::string_view (bytes.begin(), bytes.getSize()).find (chunk) + offset, 4);
    ASSERT_TRUE (writeFile (wav, bytes));
}
} // namespace

TEST (AudioFiles, ComeBackAsTheyWereWritten)
{
    for (const auto& [name, quality] : { std::pair { "a.wav", std::optional<int>() }, { "a.ogg", 8 } })
    {
        const auto tone = oneSecondOfTone (2);
        AudioFileWriter writer (scratchFile (name), { .sampleRate = rate, .bitsPerSample = 16, .oggQuality = quality });
        // Two calls through both overloads make one unbroken second: samples 0 to 999, then 47000
        // from sample 1000 on, which is 48000 in all. A writer that began the second call at
        // sample 0 would break the tone's phase.
        EXPECT_TRUE (writer.write (tone.getArrayOfReadPointers(), 1000));
        EXPECT_TRUE (writer.write (tone, 1000, 47000));
        ASSERT_TRUE (writer.commit());

        const auto clip = readAudioFile (scratchFile (name)).value();
        EXPECT_EQ (clip.sampleRate, rate);
        EXPECT_EQ (clip.samples.getNumSamples(), 48000);
        // The second channel is measured, and by amplitude instead of sample by sample, since Ogg
        // does not give back the exact values.
        EXPECT_NEAR (amplitudeAt (channelOf (clip.samples, 1), 1000.0, rate), 0.5, 0.01) << name;
    }
}

TEST (AudioFiles, RoundEachSampleToTheNearestWholeValueOfEitherSign)
{
    // A quarter and three quarters of a step past a whole 24-bit value, on both sides of zero, and beyond full scale.
    constexpr double step = 1.0 / (1 << 23);
    // The rows survive the cast to float: 2000000.75 takes 21 bits before the point and 2 after
    // it, within a float's 24. Full scale is lopsided, so 1.0 would be 8388608 and is held to
    // 8388607, while -1.0 is exactly -8388608.
    const struct
    {
        double sample;
        int whole;
    } cases[] { { 0.25 * step, 0 },
                { 0.75 * step, 1 },
                { -0.25 * step, 0 },
                { -0.75 * step, -1 },
                { 77.25 * step, 77 },
                { 77.75 * step, 78 },
                { -77.25 * step, -77 },
                { -77.75 * step, -78 },
                { 2000000.25 * step, 2000000 },
                { -2000000.75 * step, -2000001 },
                { 1.0, 8388607 },
                { -1.0, -8388608 },
                { 3.0, 8388607 },
                { -3.0, -8388608 } };

    std::vector<float> samples;
    std::ranges::transform (cases, std::back_inserter (samples), [] (auto row) { return (float) row.sample; });
    auto* channel = samples.data();
    const auto file = scratchFile ("a.wav");
    ASSERT_TRUE (writeWavFile (file, { &channel, 1, (int) samples.size() }, rate, 24));

    // As the file's bytes hold them, after the header.
    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes));
    // Eight bytes on from the chunk's name: four of the name itself and four of its size.
    const auto start = std::string_view (bytes.begin(), bytes.getSize()).find ("data") + 8;
    // Fourteen samples of three bytes make 42, an even number, so the chunk needs no padding byte
    // and the file ends with its last sample.
    ASSERT_EQ (bytes.getSize(), start + 3 * samples.size());
    const auto clip = readAudioFile (file).value();

    // The index moves on inside the last expectation of the body, so the stored bytes have to be
    // located before it.
    for (int index = 0; const auto& [sample, whole] : cases)
    {
        const auto* stored = bytes.begin() + start + 3 * (std::size_t) index;
        EXPECT_EQ (juce::ByteOrder::littleEndian24Bit (stored), whole) << sample / step;
        EXPECT_EQ (clip.samples.getSample (0, index++), (float) (whole * step)) << sample / step;
    }
}

TEST (AudioFiles, ReadWhatIsNotANumberAsSilence)
{
    // A 32-bit file holds floats, so -2.0 comes back past full scale, where the 24-bit file above
    // clips it. Only the two values that are no finite number turn into zeros.
    float samples[] = { NAN, INFINITY, 0.25f, -2.0f };
    auto* channel = samples;
    ASSERT_TRUE (writeWavFile (scratchFile ("a.wav"), { &channel, 1, 4 }, rate, 32));

    const auto clip = readAudioFile (scratchFile ("a.wav")).value();
    EXPECT_TRUE (std::ranges::equal (channelOf (clip.samples), std::array { 0.0f, 0.0f, 0.25f, -2.0f }));
}

TEST (AudioFiles, AreHeldToTheLimitsWhateverTheHeaderClaims)
{
    const auto file = scratchFile ("a.wav");
    ASSERT_TRUE (writeWavFile (file, oneSecondOfTone (4), rate));
    // One second is over the limit of half a second. Without truncation that refuses the file, and
    // with it the first 24000 frames are given. Four channels go in and two come out.
    EXPECT_FALSE (readAudioFile (file, { .maxSeconds = 0.5 }));

    const auto beginning = readAudioFile (file, { .maxSeconds = 0.5, .truncate = true }).value();
    EXPECT_EQ (beginning.samples.getNumSamples(), 24000);
    EXPECT_EQ (beginning.samples.getNumChannels(), 2);

    // Claiming a minute, it gives the second it holds, and takes no room for the rest. The size of the file, header
    // and all, bounds what it can hold.
    falsify (file, "data", 4, 60 * (std::uint32_t) rate * 4 * 3);
    // A frame takes 4 channels of 3 bytes, 12 in all, so the tolerance of 16 frames leaves room
    // for 192 bytes of header counted as sound.
    EXPECT_NEAR (readAudioFile (file).value().samples.getNumSamples(), rate, 16);

    // At 12 bytes a frame this claims about 179 million frames, more than an hour at 48000 Hz.
    falsify (file, "data", 4, 0x7ffffff0);
    EXPECT_FALSE (readAudioFile (file));

    falsify (file, "fmt ", 12, 2'000'000'000);
    EXPECT_EQ (openAudioFile (file), nullptr);
}

TEST (AudioFiles, ACompressedFileTakesNoMoreThanItsBytesCouldHoldWhateverItClaims)
{
    // A few hundred bytes of silent FLAC whose stream information claims 2^36 frames at 655,350 Hz: hours, and
    // gigabytes to size a clip by.
    juce::AudioBuffer<float> silence (2, 65536);
    silence.clear();
    juce::MemoryBlock bytes;
    {
        // The block ends the writer's life before the bytes are altered, since the writer finishes
        // the stream as it is destroyed.
        const std::unique_ptr<juce::AudioFormatWriter> writer (juce::FlacAudioFormat().createWriterFor (
            new juce::MemoryOutputStream (bytes, false), 96000.0, 2, 16, {}, 0));
        ASSERT_NE (writer, nullptr);
        writer->writeFromAudioSampleBuffer (silence, 0, silence.getNumSamples());
    }

    // After "fLaC" and the block's header: block and frame sizes, then 20 bits of rate, 3 of channels, 5 of bits per
    // sample and 36 of frames.
    constexpr juce::uint32 claimedRate = 655350;
    auto* info = static_cast<juce::uint8*> (bytes.getData()) + 8 + 10;
    // The rate is 0x9FFF6, so these bytes become 9F, FF and 62. The 6 is the rate's last four
    // bits, and the 2 holds the channel count less one, followed by the top bit of 15, the sample
    // size less one.
    info[0] = (juce::uint8) (claimedRate >> 12);
    info[1] = (juce::uint8) (claimedRate >> 4);
    info[2] = (juce::uint8) (((claimedRate & 0xf) << 4) | (1 << 1));
    info[3] = (juce::uint8) ((15 << 4) | 0x0f);
    std::memset (info + 4, 0xff, 4);

    const auto file = scratchFile ("claim.flac");
    ASSERT_TRUE (writeFile (file, bytes));
    const auto reader = openAudioFile (file);
    ASSERT_NE (reader, nullptr);
    // The reader has to believe the claim, or the bounds below would hold without anything having
    // limited it.
    ASSERT_GE (reader->lengthInSamples, (juce::int64) std::numeric_limits<juce::uint32>::max());

    // At 8192 frames to the byte, a file of 300 bytes has room for 2,457,600 frames.
    const auto room = file.getSize() * 8192;
    EXPECT_LE (lengthOnDisk (*reader, file), room);

    const auto start = juce::Time::getMillisecondCounterHiRes();
    const auto clip = readAudioFile (file, { .truncate = true });
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 500.0);
    ASSERT_TRUE (clip.has_value());
    EXPECT_LE (clip->samples.getNumSamples(), room);
}

TEST (AudioFiles, SurviveAFailedRewrite)
{
    const auto file = scratchFile ("a.wav");
    ASSERT_TRUE (writeWavFile (file, oneSecondOfTone (1), rate));

    // A second of two 24-bit channels takes 288,000 bytes, so the disk is full part of the way
    // through. The next line fails for another reason, a sample size of 13 bits.
    EXPECT_FALSE (onFullDisk (200000, [&] { return writeWavFile (file, oneSecondOfTone (2), rate); }));
    EXPECT_FALSE (writeWavFile (file, oneSecondOfTone (2), rate, 13));
    // The channel count tells the files apart: one in the old, two in either rewrite.
    EXPECT_EQ (readAudioFile (file).value().samples.getNumChannels(), 1);
}
} // namespace corvan::test
