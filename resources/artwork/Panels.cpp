/*
 * Paints four backgrounds: two device panels built on a common plate, and two scenes of a fixed
 * pixel size. Each painter makes its own Canvas, lays parts on from back to front, sets the light
 * last and returns the canvas, so the order of the calls is the order of the layers. Device panels
 * are measured in the units of devicePanel whatever their width in pixels. Nothing is kept between
 * calls, and the one random generator has a fixed seed, so the tape boxes fall the same way each
 * time.
 */
#include "Panels.h"

#include "Hardware.h"

namespace corvan::artwork
{
namespace
{
// Device panels are laid out at half their pictures' size, so that their grain matches the chassis.
const Box devicePanel { 960, 485.5f };
// deviceSide sets the width of the ears and cheeks and also where the plate ends, so the two still
// meet if it changes.
constexpr auto deviceSide = 66.0f, deviceRail = 24.0f;

/** The plate that the controls land on, between two rails. The sides are left dark. */
Canvas devicePlate (const Material& plate, const Material& rails, Rgb stripe, int pixelsWide)
{
    // The height follows from the width: 1200 pixels give 1200 * 485.5 / 960 = 606.9, rounded to
    // 607.
    Canvas canvas (pixelsWide, juce::roundToInt ((float) pixelsWide / devicePanel.getAspectRatio()), devicePanel);
    // Reaches 2 units past the panel, so that the fill's own edge falls outside the picture.
    canvas.fill (box (devicePanel.expanded (2), 0), darkness.colour);

    // Runs from 62 to 898, which puts 4 units of plate beneath each 66-wide side. The caller
    // raises the sides afterwards, over those ends, so no dark seam is left between them.
    const auto middle = devicePanel.reduced (deviceSide - 4, 0);
    canvas.slab (box (middle, 0), plate);

    for (const auto y : { 0.0f, devicePanel.getBottom() - deviceRail })
    {
        const auto rail = middle.withY (y).withHeight (deviceRail);
        canvas.raise (box (rail, 1), rails, 2, { 3, 1.1f });
        // Trimming 11.2 from the top and bottom of a 24-high rail leaves a stripe 1.6 high. It
        // starts 44 in from the rail's ends, clear of the screws centred at 24.
        canvas.fill (box (rail.reduced (44, deviceRail / 2 - 0.8f), 0), stripe);
        drawScrew (canvas, { rail.getX() + 24, rail.getCentreY() }, 3.6f);
        drawScrew (canvas, { rail.getRight() - 24, rail.getCentreY() }, 3.6f);
    }

    return canvas;
}

std::array<Box, 2> sidesOf (Box panel, float width)
{
    // withLeft keeps the right edge where it is, so the second box shrinks to the given width: 894
    // to 960 for a width of 66.
    return { panel.withWidth (width), panel.withLeft (panel.getRight() - width) };
}

void drawStrumCaptions (Canvas& canvas, Rgb ink)
{
    struct Caption
    {
        const char* text;
        Point centre;
        float height = 20;
    };

    constexpr Caption captions[] = { { "QVZ STRUM PLATE", { 672, 64 }, 36 },
                                     { "NOTE LENGTH", { 360, 250 } },
                                     { "SHORT", { 280, 442 }, 15 },
                                     { "LONG", { 438, 442 }, 15 },
                                     { "OCTAVE RANGE", { 682, 250 } },
                                     { "STRUM ONLY MODE", { 1002, 326 } },
                                     { "POWER", { 1229, 166 } } };

    for (const auto& caption : captions)
        canvas.print (caption.text, boxAround (caption.centre, 0, 0), { caption.height, ink, 0.12f });

    drawKnobScale (canvas, { 360, 360 }, 66, 77, ink);

    // Spreads the digits evenly over the knob's sweep, clockwise from straight up: 1 sits at
    // -knobSweep, 8 at +knobSweep, and 4 at a seventh of the sweep left of the top.
    for (int octaves = 1; octaves <= 8; ++octaves)
    {
        const auto angle = juce::jmap ((float) octaves, 1.0f, 8.0f, -knobSweep, knobSweep);
        canvas.print (juce::String (octaves), boxAround (Point (682, 362).getPointOnCircumference (78, angle), 0, 0),
                      { 20, ink });
    }
}

// Takes the generator by reference so that each shelf carries on the sequence; a copy would fill
// every shelf alike. An added or reordered draw changes all the boxes after it.
void drawTapeBoxes (Canvas& canvas, Box shelf, juce::Random& random)
{
    constexpr std::array spines { 0xcfc4a8u, 0x8c3b2eu, 0x2f4858u, 0x2a2725u, 0xb98a3cu, 0xddd8ccu };

    // Each pass sets a run of one to four matching boxes, 16, 28 or 40 thick. The edge is tested
    // only between runs, so the last run may pass it.
    for (auto x = shelf.getX(); x < shelf.getRight();)
    {
        const Material card { rgb (spines[(std::size_t) random.nextInt ((int) spines.size())]), Finish::paint, 0.15f };
        const auto thickness = 16.0f + 12.0f * (float) random.nextInt (3);

        for (auto count = 1 + random.nextInt (4); count > 0; --count, x += thickness + 1.5f)
        {
            // The thinnest boxes are also the shortest: on a shelf 230 high they stand 168 tall,
            // the others 200.
            const auto spine = shelf.withX (x).withWidth (thickness).withTrimmedTop (thickness < 20 ? 62 : 30);
            canvas.raise (box (spine, 1.5f), card, 4, { 2.5f, 1 });
            canvas.fill (box (spine.reduced (4, 0).withTrimmedTop (18).withHeight (76), 1), rgb (0xece5d0));
        }

        // About one run in six is followed by a gap.
        x += random.nextInt (6) == 0 ? 46 : 0;
    }
}
} // namespace

Canvas paintEffectPanel (const Palette& palette, int pixelsWide)
{
    auto canvas = devicePlate (palette.panel.dimmed (0.88f), palette.bay, palette.secondAccent, pixelsWide);

    for (const auto ear : sidesOf (devicePanel, deviceSide))
    {
        canvas.raise (box (ear, 4), palette.trim.dimmed (0.9f), 3, { 2.5f, 1.2f });
        // A corner of 7.5 is half the width of 15, which makes the ends fully round.
        canvas.raise (box (ear.withSizeKeepingCentre (15, 250), 7.5f), steel, 9, { 7.5f, 1.8f });

        for (const auto y : { 50.0f, ear.getBottom() - 50 })
        {
            canvas.recess (box (boxAround ({ ear.getCentreX(), y }, 32, 15), 7.5f), darkness, 1);
            drawScrew (canvas, { ear.getCentreX(), y }, 9);
        }
    }

    // Comes after all the parts, once everything to be lit is on the canvas.
    canvas.lightFrom ({ 380, 100 }, 0.45f);
    return canvas;
}

Canvas paintInstrumentPanel (const Palette& palette, int pixelsWide)
{
    auto canvas = devicePlate (palette.panel.dimmed (0.88f), palette.trim, palette.accent, pixelsWide);

    for (const auto cheek : sidesOf (devicePanel, deviceSide))
        canvas.raise (box (cheek, 7), palette.cheeks, 5, { 13, 1.3f });

    canvas.lightFrom ({ 380, 100 }, 0.45f);
    return canvas;
}

// The coordinates belong to this one canvas size. Of the palette only the cheeks are used; the
// other colours are the same for every machine.
Canvas paintStrumPlateFace (const Palette& palette)
{
    constexpr Material gold { rgb (0xcfa955), Finish::brushed };
    const Box touchPlate (255, 540, 835, 110);
    Canvas canvas (1344, 768);
    const auto panel = canvas.getBounds().reduced (30, 26);

    canvas.slab (box (canvas.getBounds(), 26), palette.cheeks, { 18, 1.3f });
    canvas.recess (box (panel, 14), { rgb (0x352a24), Finish::paint }, 6);
    drawCornerScrews (canvas, panel, 22, 7);
    drawStrumCaptions (canvas, rgb (0xe9dfca));

    for (const auto y : { 226.0f, 492.0f })
        canvas.fill (line ({ 70, y }, { 1274, y }, 1.5f), gold.colour, 0.6f);

    drawBezel (canvas, touchPlate, 10);
    canvas.slab (box (touchPlate, 2), gold);

    // Starts 8 in and steps by 9, from 263 to 1082, which cuts 92 grooves. The bound keeps the
    // last one, 1.6 wide, inside the plate's right edge at 1090.
    for (auto x = touchPlate.getX() + 8; x < touchPlate.getRight() - 4; x += 9)
        canvas.recess (box ({ x, touchPlate.getY() + 8, 1.6f, touchPlate.getHeight() - 16 }, 0.8f), gold.dimmed (0.5f),
                       1);

    drawVents (canvas, { 92, 540, 120, 110 }, 14);
    drawVents (canvas, { 1134, 540, 120, 110 }, 14);
    // Shares its x of 1229 with the POWER caption, so move both together.
    canvas.raise (disc ({ 1229, 120 }, 17), steel, 2, { 6, 1.3f });
    canvas.lightFrom ({ 520, 180 }, 0.5f);
    return canvas;
}

Canvas paintTapeRoom (const Palette& palette)
{
    Canvas canvas (1536, 1024);
    auto wall = canvas.getBounds().expanded (8, 0);
    juce::Random random (7);
    canvas.fill (box (wall, 0), palette.cheeks.colour * 0.25f);

    // Each pass takes 230 for the boxes and 26 for the board off the top of what is left. Four
    // passes use up the 1024 exactly; at another height removeFromTop would take just the
    // remainder, so the loop still ends.
    while (! wall.isEmpty())
    {
        const auto shelf = wall.removeFromTop (230);
        drawTapeBoxes (canvas, shelf, random);
        canvas.shadeWalls (box (shelf, 0), 40, 0.7f);
        canvas.slab (box (wall.removeFromTop (26), 2), palette.cheeks, { 4, 1.1f });
    }

    canvas.lightFrom ({ 700, 380 }, 1.4f);
    return canvas;
}
} // namespace corvan::artwork
