/*
 * Builds small WAV and AIFF files in memory whose headers cannot be used as they stand, while
 * their sound chunks claim far more bytes than follow. Each is written to a scratch file, then
 * opened and read on a thread of its own against a time limit. What counts is that the attempt
 * ends soon, not what it returns.
 */
#include "harness/ScratchHome.h"
#include "support/AudioFiles.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace corvan::test
{
namespace
{
using namespace std::chrono_literals;

void put32 (juce::MemoryOutputStream& out, juce::uint32 value, bool bigEndian)
{
    bigEndian ? out.writeIntBigEndian ((int) value) : out.writeInt ((int) value);
}

/** A WAV whose format chunk the WAV reader turns down, and whose sound chunk claims far more than the file holds. */
juce::MemoryBlock wavRefusedByItsReader (juce::uint16 channels, juce::uint16 bits, juce::uint32 claimedSound,
                                         juce::uint16 encoding = 1)
{
    juce::MemoryOutputStream out;
    out.write ("RIFF", 4);
    // The tag, the format chunk, the sound chunk's header and 64 bytes of sound make 100, so this
    // outer size is true and only the sound chunk's own size lies.
    out.writeInt (4 + 24 + 8 + 64);
    out.write ("WAVEfmt ", 8);
    out.writeInt (16);
    out.writeShort ((short) encoding);
    out.writeShort ((short) channels);
    out.writeInt (48000);
    // With no channels or 0 bits the product is 0, and the floor of 1 keeps these two fields from
    // being zero as well.
    out.writeInt (48000 * std::max (1, channels * bits / 8));
    out.writeShort ((short) std::max (1, channels * bits / 8));
    out.writeShort ((short) bits);
    out.write ("data", 4);
    put32 (out, claimedSound, false);

    for (int i = 0; i < 64; ++i)
        out.writeByte (0);

    return out.getMemoryBlock();
}

juce::MemoryBlock aiffRefusedByItsReader (juce::uint32 claimedSound)
{
    juce::MemoryOutputStream out;
    out.write ("FORM", 4);
    out.writeIntBigEndian (4 + 26 + 16 + 64);
    out.write ("AIFFCOMM", 8);
    // Two bytes of channels, four of frames, two of bits and ten of rate make the 18.
    out.writeIntBigEndian (18);
    out.writeShortBigEndian (0); // no channels
    out.writeIntBigEndian (1000);
    out.writeShortBigEndian (16);
    const unsigned char rate[10] = { 0x40, 0x0e, 0xbb, 0x80, 0, 0, 0, 0, 0, 0 };
    out.write (rate, 10);
    out.write ("SSND", 4);
    put32 (out, claimedSound, true);
    out.writeIntBigEndian (0);
    out.writeIntBigEndian (0);

    for (int i = 0; i < 64; ++i)
        out.writeByte (0);

    return out.getMemoryBlock();
}

/** True when opening and reading the file ended within the time, refused or not. */
bool endsWithin (const juce::File& file, std::chrono::seconds limit)
{
    // The thread may still be running when the wait gives up, so it shares ownership of the
    // promise and copies the file instead of referring to this frame.
    auto promise = std::make_shared<std::promise<void>>();
    auto done = promise->get_future();

    // Detached, since joining a reader that is stuck would hang the test instead of failing it.
    std::thread (
        [file, promise]
        {
            [[maybe_unused]] const auto reader = openAudioFile (file);
            [[maybe_unused]] const auto clip = readAudioFile (file);
            promise->set_value();
        })
        .detach();

    return done.wait_for (limit) == std::future_status::ready;
}
} // namespace

TEST (RefusedSound, AFileThatItsOwnReaderTurnsDownIsRefusedAtOnceWhateverItsSoundChunkClaims)
{
    const struct
    {
        const char* kind;
        juce::MemoryBlock bytes;
    } cases[] = {
        { "wav of no channels", wavRefusedByItsReader (0, 16, 0xfffff000u) },
        { "wav of 64-bit samples", wavRefusedByItsReader (1, 64, 0xfffff000u) },
        { "wav of 0-bit samples", wavRefusedByItsReader (1, 0, 0x7fff0000u) },
        { "mu-law wav cut short", wavRefusedByItsReader (1, 8, 48000, 7) },
        { "aiff of no channels", aiffRefusedByItsReader (0x7fff0000u) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.kind);
        // The AIFF bytes get the .wav ending too, so in that case name and content disagree.
        const auto file = scratchFile (juce::String (c.kind).replaceCharacter (' ', '_') + ".wav");
        ASSERT_TRUE (file.replaceWithData (c.bytes.getData(), c.bytes.getSize()));
        EXPECT_TRUE (endsWithin (file, 3s));
    }
}
} // namespace corvan::test
