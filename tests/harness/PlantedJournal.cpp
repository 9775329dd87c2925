/*
 * Writes commit journals into a reel's folder, with the staged files that they name, for tests of
 * how such journals are completed. A journal is text: a format line, an id that its file name
 * repeats, then a line per move with staged name, target, byte count and CRC-32, parted by tabs.
 * Each function makes its staged files first, as the lines need their names, sizes and sums, and
 * writes the journal last. Large files are sparse, and their sums are worked out without reading
 * them. ASSERT leaves a void function at its first failure; functions that return a value use
 * EXPECT and go on.
 */
#include "harness/PlantedJournal.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

namespace corvan::test
{
namespace
{
juce::String hexOf (juce::uint32 crc)
{
    // Eight lower-case digits at any value: a sum of 0x1a2b gives 00001a2b.
    return juce::String::toHexString ((juce::int64) crc).paddedLeft ('0', 8);
}

juce::String stagedName()
{
    return ".unfinished-" + juce::Uuid().toString();
}

/** Of so many zero bytes, worked out by doubling rather than by reading them. */
juce::uint32 crcOfZeros (juce::int64 bytes)
{
    const Bytef zero = 0;
    // `doubled` is the sum of a run of `length` zeros, so it starts as the sum of one.
    auto crc = crc32 (0, nullptr, 0), doubled = crc32 (crc, &zero, 1);

    // Each set bit of the count appends a run of that many zeros. For 5 bytes, binary 101, the
    // loop takes one zero, skips the run of two and appends four. 4,000,000,000 bytes need 32
    // rounds.
    for (juce::int64 length = 1; bytes > 0; length *= 2, bytes >>= 1)
    {
        if ((bytes & 1) != 0)
            crc = crc32_combine (crc, doubled, (z_off_t) length);

        // Joins the run to itself, which keeps it in step with the doubling of `length`.
        doubled = crc32_combine (doubled, doubled, (z_off_t) length);
    }

    return (juce::uint32) crc;
}

juce::File sparseFileIn (const juce::File& folder, juce::int64 bytes)
{
    const auto file = folder.getChildFile (stagedName());
    EXPECT_TRUE (file.create());
    // Lengthens the empty file without writing to it. What was never written reads as zeros, which
    // is why crcOfZeros gives the sum of such a file.
    EXPECT_EQ (truncate (file.getFullPathName().toRawUTF8(), bytes), 0);
    return file;
}

/** The header of a 16-bit mono WAV file at that rate, whose silence fills the rest of a file of `bytes`. */
juce::MemoryBlock trackHeader (double sampleRate, juce::int64 bytes)
{
    // 12 bytes up to "WAVE", 24 for the format chunk and 8 that open the data chunk.
    constexpr int headerBytes = 44;
    juce::MemoryOutputStream header;
    header.write ("RIFF", 4);
    // Through uint32, as a size above 2 GiB doesn't fit an int: only the bit pattern has to reach
    // the file. The field has 32 bits, so `bytes` has to stay below 4 GiB.
    header.writeInt ((int) (juce::uint32) (bytes - 8));
    header.write ("WAVEfmt ", 8);
    header.writeInt (16);
    // PCM, then the number of channels.
    header.writeShort (1);
    header.writeShort (1);
    header.writeInt ((int) sampleRate);
    // Bytes per second, at two bytes a sample: 768,000 Hz gives 1,536,000.
    header.writeInt ((int) sampleRate * 2);
    header.writeShort (2);
    header.writeShort (16);
    header.write ("data", 4);
    header.writeInt ((int) (juce::uint32) (bytes - headerBytes));
    return header.getMemoryBlock();
}

/** A staged track of that rate that takes no room on the disk, and the sum of its bytes. */
std::pair<juce::File, juce::uint32> sparseTrackIn (const juce::File& folder, double sampleRate, juce::int64 bytes)
{
    const auto header = trackHeader (sampleRate, bytes);
    const auto file = folder.getChildFile (stagedName());
    EXPECT_TRUE (file.replaceWithData (header.getData(), header.getSize()));
    EXPECT_EQ (truncate (file.getFullPathName().toRawUTF8(), bytes), 0);

    const auto headerCrc =
        crc32 (crc32 (0, nullptr, 0), static_cast<const Bytef*> (header.getData()), (uInt) header.getSize());
    // Joins the sum of the 44 header bytes to that of the zeros after them. crc32_combine needs
    // the length of the second part, not of the whole.
    const auto silence = bytes - (juce::int64) header.getSize();
    return { file, (juce::uint32) crc32_combine (headerCrc, crcOfZeros (silence), (z_off_t) silence) };
}
} // namespace

void plantStallingJournal (const juce::File& folder, int numStalls)
{
    // The settings that are already in place supply the size and sum of the first move, while its
    // staged name is a fresh one with no file behind it. That is how a move looks once it has been
    // made.
    juce::MemoryBlock settings;
    ASSERT_TRUE (folder.getChildFile ("settings.xml").loadFileAsData (settings));
    const auto crc =
        crc32 (crc32 (0, nullptr, 0), static_cast<const Bytef*> (settings.getData()), (uInt) settings.getSize());

    const auto stall = folder.getChildFile (stagedName());
    ASSERT_TRUE (stall.create());
    ASSERT_EQ (truncate (stall.getFullPathName().toRawUTF8(), stallingFileBytes), 0);

    const auto id = juce::Uuid().toString();
    auto text = "QVZ Corvan commit journal, format 1\r\n" + id + "\r\n" + stagedName() + "\tsettings.xml\t"
                + juce::String ((juce::int64) settings.getSize()) + "\t" + hexOf ((juce::uint32) crc) + "\r\n";

    // Every move names the one sparse file and gives its true length, so the size doesn't rule it
    // out: only reading all of it shows that the sum differs.
    for (int index = 0; index < numStalls; ++index)
        text << stall.getFileName() << "\ttrack_" << index + 1 << ".wav\t" << stallingFileBytes << "\t"
             << hexOf (0x12345678) << "\r\n";

    ASSERT_TRUE (folder.getChildFile (".corvan-commit-" + id).replaceWithText (text));
}

void plantJournalOntoSettings (const juce::File& folder, int numFiles, juce::int64 bytes)
{
    const auto id = juce::Uuid().toString();
    auto text = "QVZ Corvan commit journal, format 1\r\n" + id + "\r\n";

    // Each move has a staged file of its own, but all share the target. Being zeros of one length,
    // the files have equal sums.
    for (int index = 0; index < numFiles; ++index)
        text << sparseFileIn (folder, bytes).getFileName() << "\tsettings.xml\t" << bytes << "\t"
             << hexOf (crcOfZeros (bytes)) << "\r\n";

    ASSERT_TRUE (folder.getChildFile (".corvan-commit-" + id).replaceWithText (text));
}

juce::File stagedFileIn (const juce::File& folder, const juce::MemoryBlock& bytes)
{
    const auto file = folder.getChildFile (stagedName());
    EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
    return file;
}

void plantJournal (const juce::File& folder, const std::vector<std::pair<juce::File, juce::String>>& moves)
{
    const auto id = juce::Uuid().toString();
    auto text = "QVZ Corvan commit journal, format 1\r\n" + id + "\r\n";

    // Size and sum are taken from the file as it is now, so a staged file that changes afterwards
    // no longer fits its line. Only its name is written, so it has to lie in `folder`. The target
    // goes in as given; a tab or a line break in it would upset the fields.
    for (const auto& [staged, target] : moves)
    {
        juce::MemoryBlock bytes;
        ASSERT_TRUE (staged.loadFileAsData (bytes));
        const auto crc =
            crc32 (crc32 (0, nullptr, 0), static_cast<const Bytef*> (bytes.getData()), (uInt) bytes.getSize());
        text << staged.getFileName() << "\t" << target << "\t" << (juce::int64) bytes.getSize() << "\t"
             << hexOf ((juce::uint32) crc) << "\r\n";
    }

    ASSERT_TRUE (folder.getChildFile (".corvan-commit-" + id).replaceWithText (text));
}

void plantLongSave (const juce::File& folder, int numTracks, juce::int64 bytes)
{
    plantLongSave (folder, numTracks, bytes, numTracks);
}

void plantLongSave (const juce::File& folder, int numTracks, juce::int64 bytes, int claimedTracks)
{
    // Builds on the reel's own settings, so the folder must already hold a "settings.xml" that
    // parses.
    const auto settings = juce::parseXML (folder.getChildFile ("settings.xml"));
    ASSERT_NE (settings, nullptr);
    // At this rate a 16-bit mono track takes 1,536,000 bytes a second, so one of 4,000,000,000
    // bytes lasts about 2604 s and stays within the 3600 s of tape.
    settings->setAttribute ("sampleRate", 768000.0);
    settings->setAttribute ("reelLength", 3600.0);
    settings->setAttribute ("numTracks", claimedTracks);

    const auto staged = folder.getChildFile (stagedName());
    ASSERT_TRUE (staged.replaceWithText (settings->toString()));
    // Read back from the disk, so that size and sum describe the bytes that were really written.
    juce::MemoryBlock written;
    ASSERT_TRUE (staged.loadFileAsData (written));

    const auto id = juce::Uuid().toString();
    auto text = "QVZ Corvan commit journal, format 1\r\n" + id + "\r\n" + staged.getFileName() + "\tsettings.xml\t"
                + juce::String ((juce::int64) written.getSize()) + "\t"
                + hexOf ((juce::uint32) crc32 (crc32 (0, nullptr, 0), static_cast<const Bytef*> (written.getData()),
                                               (uInt) written.getSize()))
                + "\r\n";

    // Counts to `numTracks`, not `claimedTracks`, so the journal can move more or fewer tracks
    // than the settings tell of.
    for (int index = 0; index < numTracks; ++index)
    {
        const auto [track, crc] = sparseTrackIn (folder, 768000.0, bytes);
        text << track.getFileName() << "\ttrack_" << index + 1 << ".wav\t" << bytes << "\t" << hexOf (crc) << "\r\n";
    }

    ASSERT_TRUE (folder.getChildFile (".corvan-commit-" + id).replaceWithText (text));
}
} // namespace corvan::test
