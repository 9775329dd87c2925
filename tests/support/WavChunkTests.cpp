/*
 * Writes a one-second tone as a WAV file, adds XML chunks to it, and checks that the audio still
 * reads in full while the values in those chunks do not turn up in the reader's metadata. A second
 * test builds a chunk list by hand whose sizes overflow, and passes a stream that is no WAV
 * through the same filter.
 */
#include "harness/ScratchHome.h"
#include "harness/Signals.h"
#include "harness/WavChunk.h"
#include "support/AudioFiles.h"
#include "support/WavChunks.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
constexpr double rate = 48000.0;

juce::File wavOfTone (const juce::String& name)
{
    const auto file = scratchFile (name);
    const auto tone = sine (1000.0, 1.0, rate);
    juce::AudioBuffer<float> buffer (1, (int) tone.size());
    buffer.copyFrom (0, 0, tone.data(), (int) tone.size());
    EXPECT_TRUE (writeWavFile (file, buffer, rate));
    return file;
}
} // namespace

TEST (WavChunks, OfXmlReachNoParserAndTheAudioReadsAsBefore)
{
    const struct
    {
        const char* chunk;
        juce::String text;
    } cases[] {
        // What the framework would read into the metadata, declared entity or not.
        { "iXML", "<BWFXML><IXML_VERSION>3.01</IXML_VERSION></BWFXML>" },
        { "iXML", "<!DOCTYPE BWFXML [ <!ENTITY v \"3.01\"> ]><BWFXML><IXML_VERSION>&v;</IXML_VERSION></BWFXML>" },
        { "axml", "<ebucore:ebuCoreMain><ebucore:coreMetadata><ebucore:identifier><dc:identifier>ISRC:GB1234567890"
                  "</dc:identifier></ebucore:identifier></ebucore:coreMetadata></ebucore:ebuCoreMain>" },
        // Seconds and gigabytes each, were they expanded.
        { "iXML", laughingDocument ("BWFXML") },
        { "axml", laughingDocument ("ebucore:ebuCoreMain") },
    };

    for (const auto& [chunk, text] : cases)
    {
        // Written anew for each case, so that one case's chunk is not still in the file for the
        // next.
        const auto file = wavOfTone ("a.wav");
        ASSERT_TRUE (addWavChunk (file, chunk, text));

        const auto reader = openAudioFile (file);
        ASSERT_NE (reader, nullptr) << text;
        EXPECT_EQ (reader->metadataValues.getValue ("IXML_VERSION", {}), "") << text;
        EXPECT_EQ (reader->metadataValues.getValue ("ISRC", {}), "") << text;

        const auto clip = readAudioFile (file).value();
        EXPECT_EQ (clip.samples.getNumSamples(), (int) rate);
        // The level is measured as well as the length, since a reader that took the wrong bytes
        // for sound could still give 48000 samples.
        EXPECT_NEAR (amplitudeAt (channelOf (clip.samples), 1000.0, rate), 0.5, 0.01) << text;
    }
}

TEST (WavChunks, AListThatLeadsBackIsRefusedAndOtherStreamsPassAsTheyAre)
{
    // An RF64 file whose data chunk claims so much that the step past it wraps round to the start of the file.
    juce::MemoryOutputStream wav;
    wav.write ("RF64", 4);
    wav.writeInt (4);
    wav.write ("WAVEds64", 8);
    wav.writeInt (28);
    wav.writeInt64 (1000);
    // The sound starts at byte 80, so the step past it is 80 + max - 20, which is 60 more than 64
    // bits with a sign can hold.
    wav.writeInt64 (std::numeric_limits<juce::int64>::max() - 20);
    wav.writeRepeatedByte (0, 12);
    wav.write ("fmt ", 4);
    wav.writeInt (16);
    wav.writeShort (1);
    wav.writeShort (1);
    wav.writeInt (48000);
    wav.writeInt (96000);
    wav.writeShort (2);
    wav.writeShort (16);
    wav.write ("data", 4);
    // All bits set is how RF64 says that the real size stands in the ds64 chunk above.
    wav.writeInt (-1);
    wav.writeRepeatedByte (0, 64);
    // The stream copies its data, as the block it is given is a temporary.
    EXPECT_EQ (withoutXmlChunks (std::make_unique<juce::MemoryInputStream> (wav.getMemoryBlock(), true)), nullptr);

    const auto file = scratchFile ("loop.wav");
    ASSERT_TRUE (file.replaceWithData (wav.getData(), wav.getDataSize()));
    EXPECT_EQ (openAudioFile (file), nullptr);

    const juce::MemoryBlock notAWav ("iXML0000<!DOCTYPE", 17);
    // The plain pointer is kept just to compare: the very same stream must come back, not a copy
    // of it.
    auto* stream = new juce::MemoryInputStream (notAWav, false);
    EXPECT_EQ (withoutXmlChunks (std::unique_ptr<juce::InputStream> (stream)).get(), stream);
}
} // namespace corvan::test
