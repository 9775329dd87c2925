/*
 * Paints shapes, lettering and lighting into a grid of float pixels, then encodes the grid as a
 * PNG. Shapes reach the pixels through signed distances, negative inside the outline, which the
 * shaders also use to roll edges and soften shadows. Positions are in design units and are
 * multiplied by the scale to find pixels. Painting calls work over what is there already, so
 * callers go from the bottom up, call lightFrom after the parts it should dim, and join finished
 * frames with append before toPng.
 */
#include "Canvas.h"

#include <png.h>
#include <zlib.h>

namespace corvan::artwork
{
namespace
{
/** Where the shadow of a point one unit above the surface falls. */
constexpr Point shadowDirection { 0.4f, 0.8f };

png_byte toByte (float value) noexcept
{
    // The cast cuts off the fraction, so the added half rounds to the nearest byte: 0.5 gives 128,
    // and 1 gives 255.5, cut to 255.
    return (png_byte) (saturate (value) * 255 + 0.5f);
}

void appendToBlock (png_structp png, png_bytep bytes, std::size_t size)
{
    // The pointer is the stream that toPng hands to png_set_write_fn, so the cast must match the
    // type used there.
    static_cast<juce::MemoryOutputStream*> (png_get_io_ptr (png))->write (bytes, size);
}
} // namespace

Canvas::Canvas (int pixelsWide, int pixelsHigh, Box viewed)
    : width (pixelsWide),
      height (pixelsHigh),
      view (viewed),
      scale ((float) width / view.getWidth(), (float) height / view.getHeight()),
      pixels ((std::size_t) (width * height))
{
}

juce::Rectangle<int> Canvas::pixelsIn (Box area) const
{
    // Rounds outwards so that partly covered edge pixels are visited, then clips to the picture.
    // The loops index the pixels with no check of their own, so this clip keeps them in range.
    return (area * scale).getSmallestIntegerContainer().getIntersection ({ width, height });
}

void Canvas::fill (const Shape& shape, Rgb colour, float alpha)
{
    cover (shape, [=] (Point, float) { return Paint { colour, alpha }; });
}

void Canvas::shadow (const Shape& shape, float standing, float strength)
{
    const auto offset = shadowDirection * standing;
    const auto blur = 0.6f + standing, contact = 0.6f + 0.3f * standing;

    // Twice the blur leaves room for the offset too: at a height of 10 the shadow reaches 8 + 10.6
    // units down, within the 21.2 allowed.
    forEachPixel (shape.bounds.expanded (2 * blur),
                  [&] (Pixel& pixel, Point p)
                  {
                      const auto cast = ramp (blur, -blur, shape.distance (p - offset));
                      const auto ambient = 0.6f * ramp (contact, -contact, shape.distance (p));
                      // The two are joined as overlapping covers rather than summed, so the result
                      // stays within one: 0.5 and 0.6 make 0.8, not 1.1.
                      pixel.blend ({ black, strength }, cast + ambient - cast * ambient);
                  });
}

void Canvas::glow (const Shape& shape, Rgb colour, float reach, float strength)
{
    forEachPixel (shape.bounds.expanded (reach),
                  [&] (Pixel& pixel, Point p) {
                      // Full strength inside, where the distance is negative, then a squared fall:
                      // a quarter is left at half the reach.
                      pixel.blend ({ colour, strength }, juce::square (saturate (1 - shape.distance (p) / reach)));
                  });
}

void Canvas::slab (const Shape& shape, const Material& material, Bevel bevel)
{
    cover (shape,
           [&] (Point p, float distance)
           {
               const auto colour = texture (material, p, shape.bounds);
               // Zero on the flat top and one at the outline: with a width of 1.2, a point 0.6
               // inside gets 0.5.
               const auto roll = saturate (1 + distance / bevel.width);

               if (roll <= 0)
                   return Paint { colour };

               const auto slope = bevel.steepness * roll * (0.35f + 0.65f * roll * roll);
               return Paint { shade (material, colour, shape.outwards (p) * slope) };
           });
}

void Canvas::raise (const Shape& shape, const Material& material, float standing, Bevel bevel)
{
    // The shadow falls beneath the shape as well, so the slab has to come second and cover it.
    shadow (shape, standing);
    slab (shape, material, bevel);
}

void Canvas::recess (const Shape& hole, const Material& floor, float depth)
{
    // A ring 1.8 wide astride the outline. The floor laid next hides its inner half, which leaves
    // the lip just outside the hole.
    const Shape lip { hole.bounds.expanded (1), [&] (Point p) { return std::abs (hole.distance (p)) - 0.9f; } };

    cover (lip,
           [&] (Point p, float)
           {
               const auto facing = hole.outwards (p).getDotProduct (shadowDirection);
               return facing > 0 ? Paint { white, 0.3f * facing } : Paint { black, -0.5f * facing };
           });

    slab (hole, floor, { 0.8f, -1.2f });
    shadeWalls (hole, depth, 0.6f);
}

void Canvas::shadeWalls (const Shape& hole, float depth, float strength)
{
    cover (hole,
           [&] (Point p, float distance)
           {
               // Samples the hole one depth back towards the light. Near the upper left wall that
               // point lies outside the hole, which puts the floor there in shadow.
               const auto cast = ramp (-depth, depth, hole.distance (p - shadowDirection * depth));
               return Paint { black, strength * std::max (cast, 0.6f * ramp (-depth, 0.5f * depth, distance)) };
           });
}

void Canvas::print (const juce::Path& path, Rgb colour, float alpha)
{
    const auto range = pixelsIn (path.getBounds());

    if (range.isEmpty())
        return;

    juce::Image mask (juce::Image::SingleChannel, range.getWidth(), range.getHeight(), true);
    // Scales to pixels, then moves the range's corner to the mask's origin: if the range starts at
    // column 40, column 45 is mask column 5. The Graphics is a temporary, so it is gone before the
    // mask is read.
    juce::Graphics (mask).fillPath (path,
                                    juce::AffineTransform::scale (scale.x, scale.y).translated (-range.getPosition()));
    const juce::Image::BitmapData coverage (mask, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < range.getHeight(); ++y)
        for (int x = 0; x < range.getWidth(); ++x)
            pixels[(std::size_t) ((range.getY() + y) * width + range.getX() + x)].blend (
                { colour, alpha }, (float) *coverage.getPixelPointer (x, y) / 255);
}

void Canvas::print (const juce::String& text, Box area, const Lettering& style)
{
    juce::GlyphArrangement glyphs;
    const juce::Font font ("Liberation Sans", style.height, juce::Font::bold);
    glyphs.addLineOfText (font.withExtraKerningFactor (style.tracking).withHorizontalScale (style.width), text, 0, 0);

    // Placed by the ink itself, so that neither leading nor the last letter's tracking pulls it off centre.
    juce::Path path;
    glyphs.createPath (path);
    const auto ink = path.getBounds();
    // An area of no size works too: centred lettering then sits around that point.
    const auto placed = style.placing.appliedToRectangle (ink, area);
    path.applyTransform (juce::AffineTransform::translation (placed.getPosition() - ink.getPosition()));
    print (path, style.colour, 0.94f);
}

void Canvas::lightFrom (Point centre, float loss)
{
    // The loss grows with the square of the distance: half a view's width from the centre, a loss
    // of 0.4 takes off 0.1.
    const auto lossPerUnitSquared = loss / juce::square (view.getWidth());

    forEachPixel (view, [&] (Pixel& pixel, Point p)
                  { pixel.colour = pixel.colour * (1.06f - lossPerUnitSquared * p.getDistanceSquaredFrom (centre)); });
}

void Canvas::append (const Canvas& frame)
{
    // Rows are stored top to bottom, so adding at the end places the frame below. The view and
    // scale stay those of the first frame.
    pixels.insert (pixels.end(), frame.pixels.begin(), frame.pixels.end());
    height += frame.height;
}

// The framework's writer takes five times as long, searching grain for repeats that it does not have.
juce::MemoryBlock Canvas::toPng() const
{
    juce::MemoryOutputStream stream;
    auto* png = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    auto* info = png_create_info_struct (png);

    // The empty flush function keeps libpng from using its default, which would treat the stream
    // as a C FILE.
    png_set_write_fn (png, &stream, appendToBlock, [] (png_structp) {});
    png_set_filter (png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_set_compression_strategy (png, Z_RLE);
    png_set_IHDR (png, info, (png_uint_32) width, (png_uint_32) height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                  PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info (png, info);

    std::vector<std::array<png_byte, 4>> row ((std::size_t) width);

    for (auto pixel = pixels.begin(); pixel != pixels.end();)
    {
        for (auto& bytes : row)
        {
            const auto [premultiplied, alpha] = *pixel++;
            // PNG wants colour that is not premultiplied: 0.3 at an alpha of 0.5 is written as
            // 0.6. Nearly clear pixels become black, which avoids dividing by zero.
            const auto colour = alpha > 0.002f ? premultiplied * (1 / alpha) : black;
            bytes = { toByte (colour.r), toByte (colour.g), toByte (colour.b), toByte (alpha) };
        }

        png_write_row (png, row.front().data());
    }

    png_write_end (png, info);
    png_destroy_write_struct (&png, &info);
    return stream.getMemoryBlock();
}
} // namespace corvan::artwork
