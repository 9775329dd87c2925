/*
 * Chooses a decoder by the first bytes of the data, never by a file name, and hands back a picture
 * in JUCE's own software image. The PNG and JPEG paths read the header first and check the size
 * with `fits` before they allocate pixels. Each path releases its codec's state on success and on
 * failure alike, and a failure of any kind comes out as an invalid image.
 */
#include "appearance/ImageFiles.h"

#include "appearance/GifFiles.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <string_view>

namespace corvan
{
namespace
{
using namespace std::string_view_literals;

bool startsWith (const void* data, std::size_t numBytes, std::string_view signature)
{
    return numBytes >= signature.size()
           && std::string_view (static_cast<const char*> (data), signature.size()) == signature;
}

bool fits (juce::int64 width, juce::int64 height, juce::int64 maxPixels)
{
    // Dividing avoids the overflow that a product could have: with 1000000 pixels allowed and a
    // height of 300, the width may be up to 3333. The height is tested first, so it is never a
    // zero divisor. The last test keeps a row of 4-byte pixels within an int.
    return width > 0 && height > 0 && width <= maxPixels / height && width <= std::numeric_limits<int>::max() / 4;
}

/** The simplified reader of libpng handles its own errors. */
juce::Image decodePng (const void* data, std::size_t numBytes, juce::int64 maxPixels)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;

    if (png_image_begin_read_from_memory (&png, data, numBytes) == 0)
        return {};

    if (! fits (png.width, png.height, maxPixels))
    {
        // Once the header has been read, libpng holds memory that must be given back on each early
        // way out.
        png_image_free (&png);
        return {};
    }

    // The byte order of JUCE's ARGB pixels on little-endian desktop machines, so libpng can write
    // straight into the image.
    png.format = PNG_FORMAT_BGRA;
    juce::Image image (juce::Image::ARGB, (int) png.width, (int) png.height, false, juce::SoftwareImageType());
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    if (pixels.pixelStride != 4 || png_image_finish_read (&png, nullptr, pixels.data, pixels.lineStride, nullptr) == 0)
    {
        png_image_free (&png);
        return {};
    }

    // libpng delivers colours independent of alpha here, while JUCE's ARGB pixels hold them
    // already multiplied by it.
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (x, y))->premultiply();

    return image;
}

struct JpegErrors
{
    // Must stay the first member: the codec knows only the address of `manager`, and the casts
    // turn that back into the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf exit;
};

// Must not return, since the codec cannot go on after an error; its own default handler ends the
// program.
[[noreturn]] void leaveJpeg (j_common_ptr info)
{
    std::longjmp (reinterpret_cast<JpegErrors*> (info->err)->exit, 1);
}

/** Nothing with a destructor lives in this frame, since an error jumps back into it from the codec. */
bool readJpeg (jpeg_decompress_struct& info, const void* data, std::size_t numBytes, juce::int64 maxPixels,
               std::vector<JSAMPLE>& rgb)
{
    // Set before the first codec call, so that an error in any of the calls below comes back here
    // with a value other than 0.
    if (setjmp (reinterpret_cast<JpegErrors*> (info.err)->exit) != 0)
        return false;

    jpeg_create_decompress (&info);
    jpeg_mem_src (&info, static_cast<const unsigned char*> (data), (unsigned long) numBytes);

    if (jpeg_read_header (&info, TRUE) != JPEG_HEADER_OK || ! fits (info.image_width, info.image_height, maxPixels))
        return false;

    // Goes between the header, which sets the default, and the start, which acts on it. Grey
    // pictures are converted too; a colour space that the codec cannot convert ends in an error.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress (&info);

    if (info.output_components != 3)
        return false;

    rgb.resize ((std::size_t) info.output_width * info.output_height * 3);

    while (info.output_scanline < info.output_height)
    {
        JSAMPROW row = rgb.data() + (std::size_t) info.output_scanline * info.output_width * 3;

        if (jpeg_read_scanlines (&info, &row, 1) != 1)
            return false;
    }

    jpeg_finish_decompress (&info);
    return true;
}

juce::Image decodeJpeg (const void* data, std::size_t numBytes, juce::int64 maxPixels)
{
    jpeg_decompress_struct info {};
    JpegErrors errors {};
    info.err = jpeg_std_error (&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    errors.manager.output_message = [] (j_common_ptr) {};
    std::vector<JSAMPLE> rgb;

    const auto isWhole = readJpeg (info, data, numBytes, maxPixels, rgb);
    const auto width = (int) info.output_width, height = (int) info.output_height;
    // Also right after a failed read: `info` began zeroed, so there is nothing to release if its
    // creation failed.
    jpeg_destroy_decompress (&info);

    if (! isWhole)
        return {};

    juce::Image image (juce::Image::RGB, width, height, false, juce::SoftwareImageType());
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto* source = rgb.data() + ((std::size_t) y * (std::size_t) width + (std::size_t) x) * 3;
            pixels.setPixelColour (x, y, juce::Colour (source[0], source[1], source[2]));
        }

    return image;
}
} // namespace

juce::Image decodeImageFile (const void* data, std::size_t numBytes, juce::int64 maxPixels)
{
    if (startsWith (data, numBytes, "\x89PNG\r\n\x1a\n"sv))
        return decodePng (data, numBytes, maxPixels);

    if (startsWith (data, numBytes, "\xff\xd8"sv))
        return decodeJpeg (data, numBytes, maxPixels);

    if (startsWith (data, numBytes, "GIF8"sv))
        return decodeGif (data, numBytes, maxPixels);

    return {};
}
} // namespace corvan
