#include "support/BlockText.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
/** JUCE compares two empty blocks by handing memcmp a null pointer. */
std::string bytesOf (const juce::MemoryBlock& block)
{
    return { static_cast<const char*> (block.getData()), block.getSize() };
}
} // namespace

TEST (BlockText, IsTheSameTextAsJucesAtEveryLength)
{
    juce::Random random (7);

    for (const std::size_t size : { 0, 1, 2, 3, 4, 5, 6, 1000, 1001, 1002 })
    {
        juce::MemoryBlock block (size);

        for (auto& byte : block)
            byte = (char) random.nextInt (256);

        EXPECT_EQ (toBlockText (block), block.toBase64Encoding()) << size;
        EXPECT_EQ (bytesOf (fromBlockText (block.toBase64Encoding()).value()), bytesOf (block)) << size;
    }
}

TEST (BlockText, ReadsDamagedTextAsJuceDoes)
{
    for (const auto* text : { "4.AB\r\n CDEF", "4.A-B?CD", "6.++", "1.+", "2.abcdefghij", "9.ABCDE\r\nFGHIJK-LM" })
    {
        juce::MemoryBlock expected;
        ASSERT_TRUE (expected.fromBase64Encoding (text));
        EXPECT_EQ (bytesOf (fromBlockText (text, 16).value()), bytesOf (expected)) << text;
    }
}

TEST (BlockText, RefusesSizesThatCannotBeRight)
{
    for (const auto* text : { "", "ABCD", ".ABCD", "-4.ABCD", "2000000000.ABCD", "99999999999999999999999.A" })
        EXPECT_FALSE (fromBlockText (text).has_value()) << text;

    EXPECT_FALSE (fromBlockText ("4.ABCDEF", 3).has_value());
}
} // namespace corvan
