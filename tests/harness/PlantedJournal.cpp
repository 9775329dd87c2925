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
    return juce::String::toHexString ((juce::int64) crc).paddedLeft ('0', 8);
}

juce::String stagedName()
{
    return ".unfinished-" + juce::Uuid().toString();
}
} // namespace

void plantStallingJournal (const juce::File& folder, int numStalls)
{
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

    for (int index = 0; index < numStalls; ++index)
        text << stall.getFileName() << "\ttrack_" << index + 1 << ".wav\t" << stallingFileBytes << "\t"
             << hexOf (0x12345678) << "\r\n";

    ASSERT_TRUE (folder.getChildFile (".corvan-commit-" + id).replaceWithText (text));
}

void plantJournalOntoSettings (const juce::File& folder, int numFiles, juce::int64 bytes)
{
    const std::vector<char> zeros (1 << 20);
    auto crc = crc32 (0, nullptr, 0);

    for (juce::int64 done = 0; done < bytes; done += (juce::int64) zeros.size())
        crc = crc32 (crc, reinterpret_cast<const Bytef*> (zeros.data()),
                     (uInt) std::min<juce::int64> ((juce::int64) zeros.size(), bytes - done));

    const auto id = juce::Uuid().toString();
    auto text = "QVZ Corvan commit journal, format 1\r\n" + id + "\r\n";

    for (int index = 0; index < numFiles; ++index)
    {
        const auto staged = folder.getChildFile (stagedName());
        ASSERT_TRUE (staged.create());
        ASSERT_EQ (truncate (staged.getFullPathName().toRawUTF8(), bytes), 0);
        text << staged.getFileName() << "\tsettings.xml\t" << bytes << "\t" << hexOf ((juce::uint32) crc) << "\r\n";
    }

    ASSERT_TRUE (folder.getChildFile (".corvan-commit-" + id).replaceWithText (text));
}
} // namespace corvan::test
