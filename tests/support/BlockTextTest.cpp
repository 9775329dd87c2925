/*
 * Holds the program's own reader and writer of JUCE's block text, a size, a dot and six bits to
 * the character, to what JUCE itself gives. Sound text, damaged text and parts of a block are each
 * compared with JUCE's result. The last test covers sizes that are refused.
 */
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

    // Three bytes fill four characters, so these lengths end in each of the possible remainders,
    // among short blocks and long ones.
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

TEST (BlockText, GivesAnyPartOfABlockAsJuceReadsTheWhole)
{
    for (const auto* text : { "9.ABCDE\r\nFGHIJK-LM", "12.abcdefghijklmnop", "23040000.AB", "5." })
    {
        juce::MemoryBlock whole;
        ASSERT_TRUE (whole.fromBase64Encoding (text));

        for (std::size_t from = 0; from < 12; ++from)
        {
            for (const std::size_t length : { 1, 2, 5 })
            {
                // The part starts out filled with 0xaa, so a byte past the block's end that is
                // left unwritten shows up against the expected zero.
                std::vector<std::uint8_t> part (length, 0xaa), expected (length, 0);
                decodeBlockText (text, from, part);

                for (std::size_t at = from; at < std::min (from + length, whole.getSize()); ++at)
                    expected[at - from] = (std::uint8_t) whole[at];

                EXPECT_EQ (part, expected) << text << " from " << from << ", " << length;
            }
        }
    }
}

TEST (BlockText, RefusesSizesThatCannotBeRight)
{
    for (const auto* text : { "", "ABCD", ".ABCD", "-4.ABCD", "2000000000.ABCD", "99999999999999999999999.A" })
        EXPECT_FALSE (fromBlockText (text).has_value()) << text;

    // The claimed size of 4 is sound in itself but over the caller's limit of 3.
    EXPECT_FALSE (fromBlockText ("4.ABCDEF", 3).has_value());
}
} // namespace corvan
