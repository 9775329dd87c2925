/*
 * Writes files through NewFileStream and checks that the sum it gives equals the one
 * sumOfPlainFile reads back from the finished file. The writes jump back, leave gaps and cross the
 * headBytes boundary, since a sum kept while writing must still describe the final bytes. The last
 * test uses the same writer to make a large file and checks how readPlainFile allocates and where
 * it refuses.
 */
#include "harness/Allocations.h"
#include "harness/ScratchHome.h"
#include "platform/DurableFiles.h"
#include "platform/PlainFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
// 65536 bytes. The cases below place their rewrites at, across and beyond this offset.
constexpr juce::int64 headBytes = 1 << 16;

/** Writes `total` bytes of a counting pattern in parts of `part`, then goes back to `rewriteAt` to write it again. */
FileSum sumOfWrite (const juce::File& file, juce::int64 total, std::size_t part, std::optional<juce::int64> rewriteAt)
{
    NewFileStream stream (file);
    std::vector<char> bytes ((std::size_t) total);

    // The second term shifts the pattern every 251 bytes, so blocks at different offsets differ
    // and a part summed in the wrong place shows.
    for (std::size_t index = 0; index < bytes.size(); ++index)
        bytes[index] = (char) (index * 7 + index / 251);

    // The last part is cut to what is left: 196613 bytes in parts of 4099 make 47 full parts and
    // one of 3960.
    for (juce::int64 done = 0; done < total; done += (juce::int64) part)
        stream.write (bytes.data() + done, (std::size_t) std::min<juce::int64> ((juce::int64) part, total - done));

    // A position past the end leaves a gap: 10 bytes and then "header" at 1000 make a file of 1006
    // bytes.
    if (rewriteAt)
    {
        stream.setPosition (*rewriteAt);
        stream.write ("header", 6);
    }

    EXPECT_TRUE (stream.finish());
    return stream.getSum();
}
} // namespace

TEST (FileSums, AreTheCrc32OfTheFileAsItEndsUpWhereverTheWriterWent)
{
    const auto file = scratchFile ("sum");

    {
        NewFileStream stream (file);
        stream.write ("123456789", 9);
        ASSERT_TRUE (stream.finish());

        // The check value that every CRC-32 is known by.
        EXPECT_EQ (stream.getSum(), (FileSum { 9, 0xcbf43926 }));
    }

    // In the third case the six bytes go from 65533 to 65539, across the boundary at 65536. In the
    // last, writing ends at 65536 and resumes at 65546, leaving a gap of ten bytes.
    const struct
    {
        const char* what;
        juce::int64 total;
        std::size_t part;
        std::optional<juce::int64> rewriteAt;
    } writes[] = {
        { "nothing", 0, 1, {} },
        { "a header rewritten at the end", 3 * headBytes + 5, 4099, 0 },
        { "a header that ends past the head", 3 * headBytes, 1 << 20, headBytes - 3 },
        { "a gap in the head", 10, 10, 1000 },
        { "a part rewritten far behind", 5 * headBytes, 1000, 2 * headBytes },
        { "a gap after the head", headBytes, 100, headBytes + 10 },
    };

    for (const auto& [what, total, part, rewriteAt] : writes)
    {
        SCOPED_TRACE (what);
        // Each case starts with no file, so no bytes of a longer earlier one can remain.
        ASSERT_TRUE (file.deleteFile());
        const auto sum = sumOfWrite (file, total, part, rewriteAt);
        EXPECT_EQ (sum, sumOfPlainFile (file));
        EXPECT_EQ (sum.bytes, file.getSize());
    }
}

TEST (PlainFiles, ReadAWholeFileIntoOneBufferOfItsSize)
{
    const auto file = scratchFile ("whole");
    // 1024 writes of 4096 bytes, which gives a file of exactly 4 MiB.
    const auto written = sumOfWrite (file, 4 << 20, 1 << 12, std::nullopt);
    std::optional<juce::MemoryBlock> contents;

    // Growing it part by part would remap it at every part, stopping every other thread of the program each time.
    EXPECT_LT (heapCallsIn ([&] { contents = readPlainFile (file, 8 << 20); }), 8);
    ASSERT_TRUE (contents.has_value());
    EXPECT_EQ ((juce::int64) contents->getSize(), written.bytes);
    EXPECT_EQ (*contents,
               [&]
               {
                   juce::MemoryBlock all;
                   file.loadFileAsData (all);
                   return all;
               }());
    // A file one byte over the limit gives nothing at all, not its first part.
    EXPECT_FALSE (readPlainFile (file, (4 << 20) - 1).has_value());
}
} // namespace corvan::test
