/*
 * Paints the large pictures of the machine: the chassis, the tape strip, the glass cover, a reel
 * flange and the backdrop. Each paint function makes its own canvas, lays shapes on it from back
 * to front and returns it. The chassis is put together by slicing one rectangle into rail,
 * armrest, console and deck, with a seam of dark ground between them. Irregular outlines are given
 * as distance functions, negative inside the shape and zero on its edge.
 */
#include "Machine.h"

#include "Hardware.h"
#include "appearance/geometry/FaceGeometry.h"

namespace corvan::artwork
{
namespace
{
const Box body { 54, 2, 1595, 1110 };
// The rail's height and the console's width include the seam that follows them; paintChassis takes
// it off again.
constexpr auto cheekWidth = 57.0f, topRailHeight = 66.0f, armrestHeight = 70.0f, consoleWidth = 772.0f;

Canvas faceCanvas (int pixelsWide)
{
    // Drawing is done in design units whatever the pixel size. The height is two thirds of the
    // width, rounded down: 2040 gives 1360, and 1000 gives 666.
    return { pixelsWide, pixelsWide * 2 / 3, Box (geometry::canvasWidth, geometry::canvasHeight) };
}

void drawTopRail (Canvas& canvas, const Palette& palette, Box rail)
{
    const auto face = geometry::skinnedFaceLayout();
    canvas.slab (box (rail, 2), palette.bay, { 4, 1.1f });
    canvas.raise (box (rail.withTop (rail.getBottom() - 7), 1), palette.trim, 1, { 3, 1.2f });

    const Box badge (rail.getX() + 26, 16, 62, 29);
    canvas.raise (box (badge, 4), palette.trim, 1.5f);
    canvas.slab (box (badge.reduced (2.2f), 2.5f), { palette.accent }, { 1, -1 });
    canvas.print ("QVZ", badge, { 21, white, 0.04f, 1.1f });
    canvas.print ("CORVAN", badge.translated (78, 0),
                  { 27, palette.plateInk, 0.26f, 1.2f, juce::Justification::centredLeft });

    drawVents (canvas, { 440, 18, 320, 26 }, 9);
    drawVents (canvas, { 946, 18, 400, 26 }, 9);
    canvas.recess (box (face.eject.getUnion (face.midiLearn).toFloat().expanded (2), 5), darkness, 1);
}

void drawArmrest (Canvas& canvas, const Palette& palette, Box pad)
{
    // The pad runs 42 units past either side, beneath the cheeks that paintChassis raises
    // afterwards, so its rounded ends stay hidden.
    canvas.raise (box (pad.expanded (42, 0), 6), palette.armrest, 3, { pad.getHeight() / 2, 1.25f });

    for (const auto y : { pad.getY() + 11, pad.getBottom() - 11 })
    {
        canvas.fill (line ({ pad.getX(), y }, { pad.getRight(), y }, 2), black, 0.3f);

        for (auto x = pad.getX(); x < pad.getRight(); x += 7)
            canvas.fill (line ({ x, y + 0.3f }, { x + 4, y - 0.3f }, 0.9f),
                         mix (palette.armrest.colour, rgb (0xd8c8a8), 0.4f));
    }
}

/** Three windows, each a slice of a ring with rounded corners. */
float flangeWindowDistance (Point fromCentre, float radius)
{
    constexpr auto third = juce::MathConstants<float>::twoPi / 3;
    const auto out = length (fromCentre);
    // The remainder folds the bearing into -60 to 60 degrees, so one box, bent along the arc,
    // serves for three windows. It spans 0.635 - 0.235 = 0.4 to 0.87 of the radius and widens
    // outwards: at 0.635 its half width is 0.72 * 0.635 - 0.1 = 0.357 of the radius.
    const auto sideways = std::remainder (bearing (fromCentre), third) * out;
    return boxDistance ({ sideways, out - 0.635f * radius }, { 0.72f * out - 0.1f * radius, 0.235f * radius },
                        0.09f * radius);
}

void drawReelHub (Canvas& canvas, const Palette& palette, Point centre, float radius)
{
    constexpr auto sixth = juce::MathConstants<float>::pi / 3;
    canvas.recess (disc (centre, 0.265f * radius), darkness, 1);
    canvas.slab (disc (centre, 0.25f * radius), blackPlastic, { 0.06f * radius, 1.2f });

    for (const auto angle : { sixth, 3 * sixth, 5 * sixth })
    {
        const auto at = [&] (float share) { return centre.getPointOnCircumference (share * radius, angle); };
        drawScrew (canvas, at (0.345f), 0.03f * radius);
        canvas.raise (line (at (0.1f), at (0.235f), 0.07f * radius), steel, 1, { 0.03f * radius, 1.2f });
    }

    // Drawn after the three steel bars, this cap covers their inner ends, from 0.1 to 0.15 of the
    // radius.
    canvas.raise (disc (centre, 0.15f * radius), { rgb (0xd0d1d2), Finish::turned }, 1);
    canvas.slab (disc (centre, 0.06f * radius), { palette.accent }, { 0.05f * radius, 0.7f });
}
} // namespace

Canvas paintChassis (const Palette& palette, int pixelsWide)
{
    auto canvas = faceCanvas (pixelsWide);
    const auto frame = body.reduced (cheekWidth, 3);
    canvas.shadow (box (body.reduced (3), 14), 12, 0.75f);
    // The dark ground must come before the plates, since it is what shows in the seams.
    canvas.fill (box (frame.expanded (8, 0), 0), darkness.colour);

    // Slicing shrinks this rectangle, so the order counts: rail, armrest, a seam off top and
    // bottom, then the console. The console is 772 - 1.6 = 770.4 wide, and the deck starts 772
    // from the same left edge.
    auto plates = frame.reduced (seam, 0);
    drawTopRail (canvas, palette, plates.removeFromTop (topRailHeight - seam));
    const auto pad = plates.removeFromBottom (armrestHeight);
    plates.reduce (0, seam);

    drawConsole (canvas, palette, plates.removeFromLeft (consoleWidth - seam));
    drawDeck (canvas, palette, plates.withTrimmedLeft (seam));
    drawArmrest (canvas, palette, pad);

    for (const auto x : { body.getX(), frame.getRight() })
        canvas.raise (box (body.withX (x).withWidth (cheekWidth), 11), palette.cheeks, 6, { 15, 1.35f });

    canvas.lightFrom ({ 640, 280 }, 0.42f);
    return canvas;
}

Canvas paintMaskingTape (int pixelsWide)
{
    // High and long enough to stay under the names when a skin's framing lifts and shrinks it.
    const Box strip (300, 981, 594, 52);
    auto canvas = faceCanvas (pixelsWide);

    const auto outline = [&] (Point p)
    {
        // The tear shifts x by up to 3.5 + 1.6 = 5.1 units and the sag shifts y by up to 1.1; the
        // shape's bounds, 7 units beyond the strip, hold both. Dividing x by 300 gives 1 at the
        // left end and about 3 at the right, so the two ends tear differently.
        const auto torn = 3.5f * noise (p.x / 300, p.y * 0.11f) + 1.6f * noise (9, p.y * 0.6f);
        const auto sag = 1.1f * noise (p.x * 0.006f, 40);
        return boxDistance (p.translated (torn, sag) - strip.getCentre(), strip.getCentre() - strip.getTopLeft(), 0);
    };

    const Shape tape { strip.expanded (7), outline };
    canvas.shadow (tape, 0.7f, 0.5f);

    canvas.cover (tape,
                  [] (Point p, float distance)
                  {
                      const auto crepe =
                          0.022f * noise (p.x * 1.2f, p.y * 0.16f) + 0.02f * noise (p.x * 0.03f, p.y * 0.05f);
                      // A crease appears only where the noise exceeds 0.7. The last term of the
                      // colour darkens the outer 2 units of the tape.
                      const auto crease = 0.06f * ramp (0.7f, 1, noise (p.x * 0.2f + p.y * 0.05f, p.y * 0.02f));
                      return Paint { rgb (0xe9d9ab) * (1 + crepe - crease - 0.07f * ramp (-2, 0, distance)), 0.97f };
                  });

    return canvas;
}

Canvas paintGlassCover (const Palette& palette)
{
    auto canvas = faceCanvas (2040);
    const auto pane = geometry::glassCoverArea.toFloat().reduced (13, 14).translated (-3, -1);
    const auto shape = box (pane, 12);
    // Folding the distance about -2 turns the solid pane into a band 4 units wide along its edge:
    // distances of 0 and -4 both give 0, and -2 gives -2.
    const Shape wall { pane, [&] (Point p) { return std::abs (shape.distance (p) + 2) - 2; } };
    canvas.shadow (wall, 5, 0.4f);

    // The lamp's soft box and a window bar, mirrored aslant.
    canvas.cover (
        shape,
        [&] (Point p, float)
        {
            const auto down = (p.y - pane.getY()) / pane.getHeight();
            const auto aslant = (p.x - pane.getX()) / pane.getWidth() + 0.24f * down;
            const auto softBox = ramp (0.02f, 0.36f, aslant) * ramp (0.385f, 0.375f, aslant);
            const auto bar = ramp (0.405f, 0.415f, aslant) * ramp (0.46f, 0.445f, aslant);
            // The reflections fade downwards: where the soft box is full, opacity falls from 0.02
            // + 0.17 = 0.19 at the top to 0.02 + 0.17 * 0.15 = 0.0455 at the bottom.
            return Paint { rgb (0xe6f2ff), 0.02f + (0.13f * softBox + 0.08f * bar + 0.04f) * (1 - 0.85f * down) };
        });

    canvas.cover (
        wall,
        [&] (Point p, float distance)
        {
            // The absolute value lights opposite walls alike. The straight top and bottom edges
            // get a factor of 0.3 + 0.7 * 0.866 = 0.906, the sides 0.65.
            const auto facing = std::abs (shape.outwards (p).getDotProduct ({ 0.5f, 0.866f }));
            return Paint { rgb (0xdff1f2), (0.08f + 0.42f * ramp (-1.4f, -0.2f, distance)) * (0.3f + 0.7f * facing) };
        });

    for (const auto x : { pane.getX() + 90, pane.getRight() - 90 })
    {
        const auto hinge = boxAround ({ x, pane.getY() + 2 }, 54, 13);
        canvas.raise (box (hinge, 3), palette.trim, 2, { 4, 1.2f });

        for (const auto side : { -17.0f, 17.0f })
            drawScrew (canvas, hinge.getCentre().translated (side, 0), 2.6f);
    }

    const auto handle = boxAround ({ pane.getCentreX(), pane.getBottom() - 3 }, 96, 9);
    canvas.raise (box (handle, 4.5f), palette.trim, 3, { 4.5f, 1.4f });
    return canvas;
}

Canvas paintReelFlange (const Palette& palette)
{
    constexpr auto radius = geometry::DeckGeometry::flangeRadius;
    Canvas canvas (400, 400, Box (2 * radius, 2 * radius));
    const auto centre = canvas.getBounds().getCentre();
    const auto outline = disc (centre, radius - 0.5f);
    const Shape windows { outline.bounds, [=] (Point p) { return flangeWindowDistance (p - centre, radius); } };

    // The picture turns, so its shadow must fall on no side in particular.
    canvas.cover (windows, [] (Point, float distance) { return Paint { black, 0.5f * ramp (-5, 1.5f, distance) }; });
    // With the windows cut out of it, the slab leaves them see-through but for the shadow painted
    // just before.
    canvas.slab (without (outline, windows), palette.flange, { 1.3f, 1 });
    canvas.fill (ring (centre, 0.945f * radius, 0.5f), black, 0.2f);
    canvas.fill (ring (centre, 0.953f * radius, 0.5f), white, 0.35f);

    const auto label = centre.translated (0, 0.64f * radius);
    canvas.print ("QVZ", boxAround (label, 0, 0), { 13, palette.trimInk });
    canvas.print ("MASTER", boxAround (label.translated (0, 10), 0, 0), { 5.5f, palette.trimInk, 0.2f });
    drawReelHub (canvas, palette, centre, radius);
    return canvas;
}

Canvas paintBackdrop (const Palette& palette)
{
    Canvas canvas (1200, 750);
    // The slab is 4 units larger than the picture on each side, so its outer edge falls outside.
    canvas.slab (box (canvas.getBounds().expanded (4), 0), palette.backdrop);
    canvas.lightFrom ({ 480, 220 }, 0.9f);
    return canvas;
}
} // namespace corvan::artwork
