/*
 * Checks that ZeroedMemory takes up real memory only for pages in use, clears exactly the range
 * asked for, and can be prefaulted while another thread writes to it. The first test judges by the
 * resident size of the whole process, so it compares with a starting value and leaves some margin.
 */
#include "platform/ZeroedMemory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace corvan::test
{
namespace
{
constexpr std::size_t megabyte = 1 << 20;

// The first two numbers in statm count pages, so with pages of 4096 bytes 256 of them make one
// megabyte.
long residentMegabytes()
{
    long pagesInAll = 0, residentPages = 0;
    std::ifstream ("/proc/self/statm") >> pagesInAll >> residentPages;
    return residentPages * getpagesize() / (long) megabyte;
}
} // namespace

TEST (ZeroedMemory, CostsOnlyWhatIsInUse)
{
    const auto before = residentMegabytes();
    std::vector<ZeroedMemory> tapes;

    // Together 16800 MB, far more than may become resident. Clearing memory that was never touched
    // must therefore not write to it.
    for (int i = 0; i < 24; ++i)
    {
        ASSERT_EQ (tapes.emplace_back (700 * megabyte).size(), 700 * megabyte);
        tapes.back().clear();
    }

    EXPECT_LT (residentMegabytes() - before, 16);
    tapes[0].prefault (12345, 64 * megabyte);
    EXPECT_GT (residentMegabytes() - before, 48);
    tapes[0].clear();
    EXPECT_LT (residentMegabytes() - before, 16);
}

TEST (ZeroedMemory, ClearsExactlyTheRange)
{
    constexpr std::size_t size = 20000;
    using Range = std::pair<std::size_t, std::size_t>;

    // With pages of 4096 bytes these lie within one page, across a boundary, over whole pages with
    // ragged ends, and on exactly two pages. Then come a count far past the end, a start beyond
    // the end and an empty range.
    for (const auto& [offset, count] : { Range { 10, 20 },
                                         { 4000, 200 },
                                         { 100, 15000 },
                                         { 4096, 8192 },
                                         { 19000, SIZE_MAX },
                                         { size + 1, 5 },
                                         { 77, 0 } })
    {
        ZeroedMemory memory (size);
        std::fill_n (memory.as<char>(), size, 1);
        memory.clear (offset, count);

        // Compares i - offset with count because offset + count would wrap round for SIZE_MAX.
        for (std::size_t i = 0; i < size; ++i)
            ASSERT_EQ (memory.as<char>()[i], i >= offset && i - offset < count ? 0 : 1) << offset << " at " << i;
    }
}

TEST (ZeroedMemory, KeepsWhatAnotherThreadWritesWhileItIsPrefaulted)
{
    constexpr std::ptrdiff_t count = 1 << 20;
    const ZeroedMemory memory (count * sizeof (float));
    auto* samples = memory.as<float>();

    // Prefaulting runs alongside the writer, so it must bring pages in without putting back a
    // value it read earlier.
    std::thread recorder ([&] { std::fill_n (samples, count, 0.3f); });
    memory.prefault (0, memory.size());
    recorder.join();

    EXPECT_EQ (std::count (samples, samples + count, 0.3f), count);
}
} // namespace corvan::test
