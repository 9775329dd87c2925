/*
 * Paints the fixed face of the mixing console: the name rail, the master column and the channel
 * strips, with their meters, scales, slots and key wells. Positions come from the geometry
 * functions as whole-number rectangles local to the console or strip, and the onFace helpers move
 * them onto the face. drawConsole cuts one plate after another from the left of the area and hands
 * each to drawMasterColumn or drawStrip. Within a plate the slab goes down first, and wells,
 * scales and screws are laid on it.
 */
#include "Hardware.h"
#include "Machine.h"
#include "appearance/geometry/ConsoleGeometry.h"
#include "appearance/geometry/FaceGeometry.h"

namespace corvan::artwork
{
namespace
{
using geometry::MeterSwing;

/** The cap stops this far short of either end of a fader's bounds. */
constexpr auto capReach = 33.0f;

// Draws the arc and figures with the MeterSwing angles, so a change to the swing moves the scale
// with it. Everything is measured from the pivot that the window's bounds give.
void drawMeterScale (Canvas& canvas, const Shape& window)
{
    constexpr auto ink = rgb (0x2b241c), red = rgb (0xc8321e);
    const MeterSwing swing (window.bounds);
    const auto zero = MeterSwing::tickAngle (MeterSwing::firstRedTick);
    const auto band = [&] (float width, float from, float to)
    { return within (arc (swing.pivot, swing.tickInnerRadius - width / 2, width, from, to), window); };

    canvas.fill (band (0.8f, -MeterSwing::halfSweep, zero), ink);
    // Starts a hair past zero, which leaves a small gap between the dark band and the red one.
    canvas.fill (band (2.2f, zero + 0.02f, MeterSwing::halfSweep), red);

    for (const auto decibels : { -12, -6, -3, 0, 2 })
    {
        // Turns decibels into the amplitude ratio that needleAngle takes: -6 becomes about 0.5, 0
        // becomes 1 and 2 becomes about 1.26.
        const auto angle = MeterSwing::needleAngle (std::pow (10.0f, (float) decibels / 20));
        const auto place = swing.pivot.getPointOnCircumference (swing.tickInnerRadius - 6, angle);
        // The sign is dropped, so -3 reads "3", and colour tells the sides apart: figures from 0
        // up are red. The box has no size, which centres the figure on its place.
        canvas.print (juce::String (std::abs (decibels)), boxAround (place, 0, 0), { 6, decibels < 0 ? ink : red, 0 });
    }

    canvas.print ("VU", window.bounds.withTrimmedTop (24), { 10, ink * 1.6f });
}

// Builds the meter from back to front: raised frame, lit dial, scale, wall shading, glare. The
// glare comes last so that it lies over the ink as a reflection in the glass would.
void drawMeter (Canvas& canvas, const Palette& palette, Box face)
{
    const auto window = box (face, 2);
    const Point bulb (face.getCentreX(), face.getBottom() - 6);
    const auto colour = palette.meterFace;
    // Squaring darkens a channel below one, and the weaker channels lose the larger share, so the
    // dial deepens in colour away from the bulb: 0.8 in red falls to 0.60, while 0.6 in blue falls
    // to 0.31.
    const Rgb farFromBulb { colour.r * colour.r * 0.94f, colour.g * colour.g * 0.92f, colour.b * colour.b * 0.86f };

    canvas.raise (box (face.expanded (3.2f), 4), blackPlastic, 1.6f, { 2, 1.2f });
    canvas.cover (window, [&] (Point p, float)
                  { return Paint { mix (mix (colour, white, 0.45f), farFromBulb, ramp (0, 48, length (p - bulb))) }; });

    drawMeterScale (canvas, window);
    canvas.shadeWalls (window, 2.6f, 0.45f);

    // Negative above a slanting line, which makes that part the inside of the shape. The line
    // crosses the left edge 19 units down and rises 3 units for every 10 to the right.
    const auto glare = [&] (Point p) { return p.y - face.getY() + 0.3f * (p.x - face.getX()) - 19; };
    canvas.fill (within ({ face, glare }, window), white, 0.13f);
}

void drawFaderScale (Canvas& canvas, const Palette& palette, Box fader, geometry::FaderLaw law,
                     std::initializer_list<int> marks)
{
    // Marks are placed along the cap's travel rather than the whole fader, so a fader 300 high has
    // its scale within the middle 234.
    const auto travel = fader.reduced (0, capReach);

    for (const auto decibels : marks)
    {
        // Positions count up from the bottom while y counts down from the top, hence the
        // subtraction: a position of 1 is the top of the travel.
        const auto level = travel.getRelativePoint (0.5f, 1 - law.positionOf ((float) decibels));
        const auto unity = decibels == 0;

        // The ticks start 7 units from the centre line, which leaves the middle free for the slot.
        for (const auto side : { -1.0f, 1.0f })
            canvas.fill (line (level.translated (side * 7, 0), level.translated (side * 17, 0), unity ? 1.5f : 0.8f),
                         palette.panelInk, unity ? 0.9f : 0.5f);

        // Wherever the look draws the knobs' ticks, the console writes its own "0".
        if (unity && ! palette.printsKnobScales)
            continue;

        canvas.print (juce::String (std::abs (decibels)), boxAround (level.translated (24, 0), 0, 0),
                      { 7.5f, mix (palette.panel.colour, palette.panelInk, 0.8f), 0 });
    }
}

void drawFaderModule (Canvas& canvas, const Palette& palette, Box plate, Box fader)
{
    canvas.slab (box (plate, 1.5f), palette.panel.dimmed (0.9f));
    drawFaderScale (canvas, palette, fader, geometry::channelFaderLaw, { 6, 3, 0, -3, -6, -10, -15, -20, -30, -50 });

    // Longer than the cap's travel by 27 units, 13.5 at either end: a fader 300 high has 234 of
    // travel and a slot of 261.
    const auto slot = fader.withSizeKeepingCentre (5, fader.getHeight() - capReach - 6);
    canvas.recess (box (slot, 2.5f), darkness, 1);
    canvas.fill (box (slot.reduced (1.9f, 3).translated (0.4f, 0), 0.5f), steel.colour, 0.22f);

    for (const auto y : { plate.getY() + 7.5f, plate.getBottom() - 10 })
        drawScrew (canvas, { fader.getCentreX(), y }, 2.8f);
}

/** A block of darker paint with a coloured edge sets a group of knobs apart. */
void drawKnobGroup (Canvas& canvas, Box plate, Box firstKnob, Box nextGroup, Rgb colour)
{
    // The block runs from just above its first knob to just short of the group below, so the
    // caller passes the first knob of the next group, not the last of this one.
    const auto block = plate.withTop (firstKnob.getY() - 1).withBottom (nextGroup.getY() - 2).reduced (3.5f, 0);
    canvas.fill (box (block, 3), mix (black, colour, 0.3f), 0.13f);
    // The edge is a square-cornered bar cut by the rounded block, so it follows the block's
    // corners instead of sticking out of them.
    canvas.fill (within (box (block, 3), box (block.withWidth (2), 0)), colour, 0.9f);
}

void drawKnobSeat (Canvas& canvas, const Palette& palette, Box knob)
{
    const auto radius = knob.getWidth() / 2;

    if (palette.printsKnobScales)
        drawKnobScale (canvas, knob.getCentre(), 0.83f * radius, 0.96f * radius, palette.panelInk);
}

void drawStrip (Canvas& canvas, const Palette& palette, Box plate, juce::Rectangle<int> strip)
{
    // The layout is local to the strip, so its parts need onFace before they are painted.
    const auto layout = geometry::stripLayout (strip.getWidth(), strip.getHeight(), geometry::skinnedStrip);
    const auto onFace = [&] (juce::Rectangle<int> part) { return (part + strip.getPosition()).toFloat(); };
    const auto fader = onFace (layout.fader);

    // Below the record lamp, which sits under the arm key.
    const auto split = fader.getY() + 5;

    // The upper plate stops one seam short of the split and the fader module starts at it, which
    // leaves the gap between the two.
    canvas.slab (box (plate.withBottom (split - seam), 1.5f), palette.panel);
    drawScrew (canvas, { fader.getCentreX(), plate.getY() + 7.5f }, 2.8f);
    drawMeter (canvas, palette, onFace (layout.meter));

    // Knobs 1 to 4 and 5 to 6 get a coloured block; knob 0 and those from 7 on stay on the bare
    // panel. The blocks go down before the seats, or they would tint the printed scales.
    drawKnobGroup (canvas, plate, onFace (layout.knobs[1]), onFace (layout.knobs[5]), palette.accent);
    drawKnobGroup (canvas, plate, onFace (layout.knobs[5]), onFace (layout.knobs[7]), palette.secondAccent);

    for (const auto knob : layout.knobs)
        drawKnobSeat (canvas, palette, onFace (knob));

    // Each pair of keys shares one well, as large as the union of both.
    for (const auto keys : { layout.printEq.getUnion (layout.inserts), layout.automation.getUnion (layout.arm) })
        canvas.recess (box (onFace (keys), 4), darkness, 1);

    drawFaderModule (canvas, palette, plate.withTop (split), fader);
}

void drawMasterColumn (Canvas& canvas, const Palette& palette, Box plate, const geometry::ConsoleLayout& layout)
{
    const auto face = geometry::skinnedFaceLayout();
    const auto onFace = [&] (juce::Rectangle<int> part) { return (part + face.console.getPosition()).toFloat(); };
    const auto rack = onFace (layout.rack);
    // The rack's place divides the column: the master panel ends 2.5 units above it and the
    // returns start 2.5 below, with the bay filling what lies between, less a seam at each end.
    const auto master = plate.withBottom (rack.getY() - 2.5f), returns = plate.withTop (rack.getBottom() + 2.5f);

    canvas.slab (box (master, 1.5f), palette.panel);
    drawScrew (canvas, master.getTopLeft().translated (12, 9), 3.2f);
    drawScrew (canvas, master.getTopRight().translated (-10, 9), 3.2f);
    drawBezel (canvas, onFace (layout.masterMeter), 4);
    drawFaderScale (canvas, palette, onFace (layout.masterFader), geometry::masterFaderLaw,
                    { 12, 6, 0, -10, -20, -40 });

    const auto bay = box (plate.withTop (master.getBottom() + seam).withBottom (returns.getY() - seam), 1);
    canvas.slab (bay, palette.bay.dimmed (0.6f));
    canvas.shadeWalls (bay, 8, 0.7f);
    canvas.slab (box (bay.bounds.withRight (rack.getX() - 1).reduced (1, 2), 1), palette.trim.dimmed (0.55f));

    // Holes every 12.4 units, centred on the trim beside the rack: a rack 40 high gets three, at
    // 8, 20.4 and 32.8. They must follow the trim's slab, which would cover them.
    for (auto y = rack.getY() + 8; y < rack.getBottom(); y += 12.4f)
        canvas.recess (disc ({ (plate.getX() + rack.getX() - 1) / 2, y }, 2), darkness, 1);

    drawPlate (canvas, returns, palette.panel);

    for (const auto& aux : layout.auxReturns)
    {
        drawFaderScale (canvas, palette, onFace (aux.fader), geometry::channelFaderLaw, { 0, -10, -30 });
        drawKnobSeat (canvas, palette, onFace (aux.pan));
        drawJack (canvas, { onFace (aux.pan).getCentreX(), returns.getBottom() - 28 }, 11);
    }

    // The legend spans the first two returns, so the layout must have at least two.
    drawLegend (canvas, "PHONES", onFace (layout.auxReturns[0].fader).getX(),
                onFace (layout.auxReturns[1].fader).getRight(), returns.getBottom() - 53, palette.panelInk);
    drawVents (canvas, { returns.getRight() - 31, returns.getY() + 76, 20, 104 }, 7);
}
} // namespace

void drawConsole (Canvas& canvas, const Palette& palette, Box area)
{
    const auto console = geometry::skinnedFaceLayout().console;
    const auto layout = geometry::consoleLayout (console.getWidth(), console.getHeight(), false);
    const auto faderBottom = (float) (console.getBottom() - geometry::skinnedStrip.nameBand);

    // The rail starts one seam below the plates, which end 2 units under the faders. Both sums use
    // faderBottom + 2 and have to change together.
    const auto rail = area.withTop (faderBottom + 2 + seam);
    canvas.slab (box (rail, 2), palette.scribbleRail, { 2.5f, 1.2f });
    drawScrew (canvas, rail.getTopLeft().translated (10, 12), 3.8f);
    drawScrew (canvas, rail.getBottomLeft().translated (10, -10), 3.8f);
    canvas.print (palette.model, rail.withWidth (200).withHeight (32), { 14, palette.trimInk, 0.14f });
    // Both lines start from the rail's top and are centred in boxes of different heights, so their
    // middles fall 16 and 29 units down.
    canvas.print ("RECORDING CONSOLE", rail.withWidth (200).withHeight (58), { 8, palette.trimInk, 0.2f });

    // The strips are not quite evenly spaced, so each plate reaches halfway to its neighbours.
    auto plates = area.withBottom (faderBottom + 2).withTrimmedRight (-seam);
    // Each call uses up part of the plates, so the cuts must run from left to right. x is where
    // the next plate begins, and this one ends a seam before it.
    const auto cutAt = [&] (float x) { return plates.removeFromLeft (x - plates.getX()).withTrimmedRight (seam); };
    drawMasterColumn (canvas, palette, cutAt ((float) (console.getX() + layout.strips[0].getX()) - 0.5f), layout);

    for (std::size_t i = 0; i < layout.strips.size(); ++i)
    {
        const auto strip = layout.strips[i] + console.getPosition();
        const auto gap = i + 1 < layout.strips.size() ? layout.strips[i + 1].getX() - layout.strips[i].getRight() : 6;
        // Half the seam is added so that both neighbours get the same margin: with a gap of 4 and
        // a seam of 1, this plate ends 1.5 past its strip and the next starts 1.5 before its own.
        drawStrip (canvas, palette, cutAt ((float) strip.getRight() + ((float) gap + seam) / 2), strip);

        const auto divider = rail.withX ((float) strip.getX() - 1.6f).withWidth (1).reduced (0, 8);
        canvas.fill (box (divider, 0), palette.trimInk, 0.3f);
    }
}
} // namespace corvan::artwork
