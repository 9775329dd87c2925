/*
 * Feeds picture files held in memory to decodeImageFile and looks at the size and colours that
 * come back. The PNG and JPEG files are written by JUCE from one plain picture, the GIF is given
 * as bytes, and damaged files are made from these by changing a byte or cutting the end off. A
 * refusal shows as an invalid image.
 */
#include "appearance/ImageFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
// Ample for these pictures of 96 and 6 pixels, so a refusal under this limit has to come from
// damage.
constexpr juce::int64 anySize = 1 << 20;

juce::Image plainImage()
{
    juce::Image image (juce::Image::ARGB, 12, 8, true);
    // The temporary Graphics ends with this statement, so the drawing is complete before the image
    // is returned.
    juce::Graphics (image).fillAll (juce::Colours::orange);
    return image;
}

juce::MemoryBlock encoded (juce::ImageFileFormat&& format)
{
    juce::MemoryOutputStream out;
    format.writeImageToStream (plainImage(), out);
    return out.getMemoryBlock();
}

/** Three pixels by two: red, green, blue above, and clear, red, green below. Coded by hand. */
juce::MemoryBlock gif()
{
    constexpr unsigned char bytes[] = { 'G', 'I', 'F', '8', '9', 'a', 3, 0, 2, 0, 0x81, 0, 0,
                                        // Red, green, blue and white, which is the clear colour.
                                        255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, '!', 0xf9, 4, 1, 0, 0, 3, 0,
                                        ',', 0, 0, 0, 0, 3, 0, 2, 0, 0,
                                        // Clear, 0, 1 and 2 in three bits, then 3, 0, 1 and the end in four.
                                        2, 4, 0x44, 0x34, 0x10, 0x05, 0, ';' };
    return { bytes, sizeof (bytes) };
}

// Works on its own copy, so the caller's file stays whole for the next case. XOR with a value
// other than zero changes the byte whatever it held; the position must lie inside the file.
juce::MemoryBlock spoiled (juce::MemoryBlock file, std::size_t at)
{
    static_cast<char*> (file.getData())[at] ^= 0x55;
    return file;
}

juce::MemoryBlock cut (const juce::MemoryBlock& file, std::size_t length)
{
    return { file.getData(), std::min (length, file.getSize()) };
}
} // namespace

TEST (ImageFiles, DecodeEachFormatAtItsSize)
{
    // JPEG loses a little colour, hence the tolerance of 3 around orange, which is 255, 165, 0.
    for (auto file : { encoded (juce::PNGImageFormat()), encoded (juce::JPEGImageFormat()) })
    {
        const auto image = decodeImageFile (file.getData(), file.getSize(), anySize);
        ASSERT_EQ (image.getBounds(), plainImage().getBounds());

        const auto pixel = image.getPixelAt (5, 5);
        EXPECT_NEAR (pixel.getRed(), 255, 3);
        EXPECT_NEAR (pixel.getGreen(), 165, 3);
        EXPECT_NEAR (pixel.getBlue(), 0, 3);
    }

    const auto picture = gif();
    const auto image = decodeImageFile (picture.getData(), picture.getSize(), anySize);
    ASSERT_EQ (image.getBounds(), juce::Rectangle (3, 2));

    // A clear pixel must come back as transparent black, not as the palette's white with no alpha.
    const std::pair<juce::Point<int>, juce::Colour> expected[] = {
        { { 0, 0 }, juce::Colour (255, 0, 0) }, { { 1, 0 }, juce::Colour (0, 255, 0) },
        { { 2, 0 }, juce::Colour (0, 0, 255) }, { { 0, 1 }, juce::Colour() },
        { { 1, 1 }, juce::Colour (255, 0, 0) }, { { 2, 1 }, juce::Colour (0, 255, 0) },
    };

    for (const auto& [at, colour] : expected)
        EXPECT_EQ (image.getPixelAt (at.x, at.y), colour) << at.toString();
}

/** JUCE's own readers crash on several of these. */
TEST (ImageFiles, RefuseWhatIsDamagedOrTooLarge)
{
    const auto png = encoded (juce::PNGImageFormat()), jpeg = encoded (juce::JPEGImageFormat());

    // A PNG ends with a 12-byte end chunk, preceded by the 4-byte checksum of the chunk before it,
    // so 20 bytes from the end falls on picture data. The cuts stop within the headers or within
    // the pixels, and the 64 zero bytes belong to no format.
    for (const auto& file : { spoiled (png, png.getSize() - 20), cut (png, png.getSize() / 2), cut (png, 30),
                              cut (jpeg, jpeg.getSize() / 2), cut (jpeg, 4), cut (gif(), 20), cut (gif(), 40),
                              juce::MemoryBlock (64, true) })
        EXPECT_FALSE (decodeImageFile (file.getData(), file.getSize(), anySize).isValid());

    // The same files undamaged: a limit of 5 alone must refuse them, even the GIF of 3 by 2.
    for (const auto& file : { png, jpeg, gif() })
        EXPECT_FALSE (decodeImageFile (file.getData(), file.getSize(), 5).isValid());
}
} // namespace corvan::test
