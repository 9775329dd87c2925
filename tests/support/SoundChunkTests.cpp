#include "harness/HostileAudio.h"
#include "harness/ScratchHome.h"
#include "harness/Signals.h"
#include "harness/WavChunk.h"
#include "support/AudioFiles.h"
#include "support/SoundChunks.h"

#include <gtest/gtest.h>

#include <future>
#include <sys/resource.h>
#include <thread>

namespace corvan::test
{
namespace
{
using namespace std::chrono_literals;

constexpr double rate = 48000.0;

/** Far more than the tone's few milliseconds take, far less than what the framework's parsers took on the same. */
constexpr auto readingTime = 3s;

juce::File wavOfTone (const juce::String& name)
{
    const auto file = scratchFile (name);
    const auto tone = sine (1000.0, 1.0, rate);
    juce::AudioBuffer<float> buffer (1, (int) tone.size());
    buffer.copyFrom (0, 0, tone.data(), (int) tone.size());
    EXPECT_TRUE (writeWavFile (file, buffer, rate));
    return file;
}

struct Reading
{
    std::optional<AudioClip> clip;
    int metadataValues = 0;
};

/** Opens and reads the file on a thread of its own, which is left behind if it does not end in time, as a reader that
    goes round for ever would.
*/
std::optional<Reading> readWithin (const juce::File& file, std::chrono::seconds limit)
{
    auto promise = std::make_shared<std::promise<Reading>>();
    auto reading = promise->get_future();

    std::thread (
        [file, promise]
        {
            Reading result;

            if (const auto reader = openAudioFile (file))
                result.metadataValues = reader->metadataValues.size();

            result.clip = readAudioFile (file);
            promise->set_value (std::move (result));
        })
        .detach();

    if (reading.wait_for (limit) != std::future_status::ready)
        return std::nullopt;

    return reading.get();
}

juce::int64 peakMemoryKB()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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
        const auto file = wavOfTone ("a.wav");
        ASSERT_TRUE (addWavChunk (file, chunk, text));

        const auto started = std::chrono::steady_clock::now();
        const auto reader = openAudioFile (file);
        ASSERT_NE (reader, nullptr) << text;
        EXPECT_EQ (reader->metadataValues.getValue ("IXML_VERSION", {}), "") << text;
        EXPECT_EQ (reader->metadataValues.getValue ("ISRC", {}), "") << text;

        const auto clip = readAudioFile (file).value();
        EXPECT_LT (std::chrono::steady_clock::now() - started, readingTime) << text;
        EXPECT_EQ (clip.samples.getNumSamples(), (int) rate);
        EXPECT_NEAR (amplitudeAt (channelOf (clip.samples), 1000.0, rate), 0.5, 0.01) << text;
    }
}

TEST (HostileAudio, MetadataThatClaimsTooMuchCostsNothingAndTheSoundReadsAsItIs)
{
    const auto memoryBefore = peakMemoryKB();

    for (const auto& [kind, extension, bytes, holdsTone] : hostileAudioFiles())
    {
        const auto file = scratchFile (juce::String (kind).replaceCharacter (' ', '_') + extension);
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));

        const auto reading = readWithin (file, readingTime);

        if (! reading || (! reading->clip && holdsTone))
        {
            ADD_FAILURE() << kind << (reading ? " is refused" : " is still being read");
            continue;
        }

        if (! holdsTone)
            continue;

        EXPECT_EQ (reading->metadataValues, 0) << kind;
        EXPECT_EQ (reading->clip->samples.getNumSamples(), (int) hostileToneRate) << kind;
        EXPECT_NEAR (amplitudeAt (channelOf (reading->clip->samples), 1000.0, hostileToneRate), 0.5, 0.01) << kind;
    }

    EXPECT_LT (peakMemoryKB() - memoryBefore, 100'000) << "kilobytes more at the peak";
}

TEST (SoundChunks, ASoundChunkThatClaimsTooMuchGivesWhatTheFileHoldsAndOtherStreamsPassAsTheyAre)
{
    // An RF64 file whose data chunk claims so much that the step past it would wrap round to the start of the file,
    // which had the framework's reader go round for ever.
    juce::MemoryOutputStream wav;
    wav.write ("RF64", 4);
    wav.writeInt (4);
    wav.write ("WAVEds64", 8);
    wav.writeInt (28);
    wav.writeInt64 (1000);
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
    wav.writeInt (-1);
    wav.writeRepeatedByte (0, 64);

    const auto file = scratchFile ("loop.wav");
    ASSERT_TRUE (file.replaceWithData (wav.getData(), wav.getDataSize()));
    const auto clip = readAudioFile (file, { .truncate = true });
    ASSERT_TRUE (clip.has_value());
    EXPECT_LE (clip->samples.getNumSamples(), file.getSize() / 2);

    // Without a format chunk there is nothing to read.
    const juce::MemoryBlock noFormat ("RIFF\x10\0\0\0WAVEdata\0\0\0\0", 20);
    EXPECT_EQ (withOnlySoundChunks (std::make_unique<juce::MemoryInputStream> (noFormat, false)).stream, nullptr);

    const juce::MemoryBlock notAWav ("iXML0000<!DOCTYPE", 17);
    auto* stream = new juce::MemoryInputStream (notAWav, false);
    EXPECT_EQ (withOnlySoundChunks (std::unique_ptr<juce::InputStream> (stream)).stream.get(), stream);
}
} // namespace corvan::test
