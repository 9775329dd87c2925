#pragma once

#include "Shape.h"

namespace corvan::artwork
{
struct Paint
{
    Rgb colour;
    float alpha = 1;
};

/** How an edge rolls off: over `width` units, to `steepness` at the outline. A negative steepness makes a dish. */
struct Bevel
{
    float width = 1.2f, steepness = 1.3f;
};

/** Capitals of a bold sans, `height` units high with their leading. */
struct Lettering
{
    float height;
    Rgb colour;

    /** Extra space between letters, as a share of the height. */
    float tracking = 0.08f;
    float width = 1;
    juce::Justification placing = juce::Justification::centred;
};

/** A picture in the making, clear at first. Parts are laid on it from the bottom up, in design units. */
class Canvas
{
public:
    Canvas (int pixelsWide, int pixelsHigh)
        : Canvas (pixelsWide, pixelsHigh, Box ((float) pixelsWide, (float) pixelsHigh))
    {
    }

    /** The picture shows `view`. */
    Canvas (int pixelsWide, int pixelsHigh, Box view);

    Box getBounds() const noexcept { return view; }

    /** Lays `shader (point, distanceToOutline)` over the inside of a shape. */
    template <typename Shader>
    void cover (const Shape& shape, Shader&& shader)
    {
        forEachPixel (shape.bounds.expanded (1 / scale.x),
                      [&] (Pixel& pixel, Point p)
                      {
                          const auto distance = shape.distance (p);

                          if (const auto coverage = saturate (0.5f - distance * scale.x); coverage > 0)
                              pixel.blend (shader (p, distance), coverage);
                      });
    }

    void fill (const Shape&, Rgb, float alpha = 1);

    /** What a part that stands this high throws on what is there already. */
    void shadow (const Shape&, float height, float strength = 0.6f);
    void glow (const Shape&, Rgb, float reach, float strength);

    void slab (const Shape&, const Material&, Bevel = {});

    /** A slab with its shadow. */
    void raise (const Shape&, const Material&, float height, Bevel = {});

    /** A hole whose upper wall shades its floor and whose lower lip catches the light. */
    void recess (const Shape&, const Material& floor, float depth);
    void shadeWalls (const Shape& hole, float depth, float strength);

    void print (const juce::Path&, Rgb, float alpha = 1);
    void print (const juce::String&, Box, const Lettering&);

    /** The lamp's fall-off over all that has been painted: brightest at `centre`, down by `loss` a picture away. */
    void lightFrom (Point centre, float loss);

    /** Puts another picture of the same width underneath, as the next frame of a filmstrip. */
    void append (const Canvas&);

    juce::MemoryBlock toPng() const;

private:
    /** The colour is premultiplied. */
    struct Pixel
    {
        Rgb colour;
        float alpha = 0;

        void blend (Paint paint, float coverage) noexcept
        {
            coverage *= paint.alpha;
            colour = mix (colour, paint.colour, coverage);
            alpha += (1 - alpha) * coverage;
        }
    };

    juce::Rectangle<int> pixelsIn (Box) const;

    template <typename Visitor>
    void forEachPixel (Box area, Visitor&& visit)
    {
        const auto range = pixelsIn (area);

        for (int y = range.getY(); y < range.getBottom(); ++y)
            for (int x = range.getX(); x < range.getRight(); ++x)
                visit (pixels[(std::size_t) (y * width + x)], Point ((float) x + 0.5f, (float) y + 0.5f) / scale);
    }

    int width, height;
    Box view;
    Point scale;
    std::vector<Pixel> pixels;
};
} // namespace corvan::artwork
