/*
 * Paints the right half of the chassis as five plates stacked from top to bottom. drawDeck slices
 * its area at heights measured from the controls in the face layout, and hands each slice to one
 * helper along with the shared canvas and palette. The helpers paint wells, seats, frames and
 * lettering round the places where controls go, but not the controls themselves. Later strokes
 * cover earlier ones, so within a helper the plate comes first.
 */
#include "Hardware.h"
#include "Machine.h"
#include "appearance/geometry/FaceGeometry.h"

namespace corvan::artwork
{
namespace
{
constexpr auto deck = geometry::skinnedDeck;

void drawReelWell (Canvas& canvas, const Palette& palette, Point centre)
{
    constexpr auto radius = geometry::DeckGeometry::flangeRadius;
    // The recess is 4 units smaller in radius than the raised disc, which leaves a turned rim
    // standing round the well.
    canvas.raise (disc (centre, radius + 11), { palette.trim.colour * 0.85f, Finish::turned }, 1.2f, { 1.6f, 1.2f });
    canvas.recess (disc (centre, radius + 7), { palette.deck.colour * 1.3f, Finish::turned }, 6);

    if (palette.bakesShadows)
        canvas.shadow (disc (centre, radius - 3), 4, 0.4f);
}

void drawTapePathSeats (Canvas& canvas, const Palette& palette)
{
    const Material washer { palette.trim.colour * 0.8f, Finish::turned };

    // Dark enough for the heads' white names, and light enough to show the tape and the black pinch roller.
    const auto block =
        deck.headPlate().withTrimmedTop (-28).withTrimmedBottom (-27).expanded (14, 0).withTrimmedRight (-30);
    // Negative trims grow a box, so the block reaches 28 above the head plate, 27 below it, 14 to
    // its left and 14 + 30 = 44 to its right.
    canvas.raise (box (block, 9), { mix (palette.deck.colour, rgb (0x4a4a4a), 0.7f), Finish::paint }, 3,
                  { 2.5f, 1.2f });
    drawScrew (canvas, block.getBottomLeft().translated (12, -12), 3);
    canvas.print ("PRECISION HEAD ASSEMBLY", deck.headPlate().translated (0, 37),
                  { 7.5f, palette.plateInk * 0.75f, 0.24f });
    canvas.recess (disc (deck.capstan(), 8), washer, 1);

    for (const auto guide : { deck.leftGuide(), deck.rightGuide() })
        canvas.raise (disc (guide, geometry::DeckGeometry::guideRadius + 5), washer, 1.5f);

    for (const auto pivot : { deck.leftArmPivot(), deck.rightArmPivot() })
        canvas.raise (disc (pivot, 12), washer, 2);
}

void drawDeckPlate (Canvas& canvas, const Palette& palette, Box plate, const geometry::FaceLayout& face)
{
    drawPlate (canvas, plate, palette.deck);
    drawReelWell (canvas, palette, deck.supplyReel());
    drawReelWell (canvas, palette, deck.takeupReel());
    drawTapePathSeats (canvas, palette);
    drawBezel (canvas, face.formatDisplay.toFloat(), 4);

    // A box of no size marks a point on the deck's centre line. Expanding it gives it a body: the
    // accent rule below is 2 * 84 = 168 wide and 1.8 high.
    const auto at = [] (float y) { return boxAround ({ deck.centre.x, y }, 0, 0); };
    // The dark copy goes down first, 1.4 units lower, so that it edges the inked name from
    // beneath. Swapped, it would cover the ink.
    canvas.print ("CORVAN", at (118.9f), { 30, palette.deck.colour * 0.35f, 0.22f, 1.15f });
    canvas.print ("CORVAN", at (117.5f), { 30, palette.plateInk, 0.22f, 1.15f });
    canvas.fill (box (at (135).expanded (84, 0.9f), 0), palette.accent);
    canvas.print ("MULTITRACK RECORDER", at (145), { 9, palette.plateInk, 0.26f });

    for (const auto& [name, reel] : { std::pair { "SUPPLY", deck.supplyReel() }, { "TAKE-UP", deck.takeupReel() } })
        canvas.print (name, boxAround (reel.translated (0, -110), 0, 0), { 8.5f, palette.plateInk, 0.24f });
}

void drawTransportPlate (Canvas& canvas, const Palette& palette, Box plate, const geometry::FaceLayout& face)
{
    const auto& keys = face.transportKeys;
    const auto counter = face.counter.toFloat();
    drawPlate (canvas, plate, palette.trim);
    drawBezel (canvas, counter, 4);
    // Keys 0 and 1 share one frame, keys 2 to 6 another. Each union is taken from the two end keys
    // alone, so it spans the group only while the keys lie in order along a row.
    drawBezel (canvas, keys[0].getUnion (keys[1]).toFloat().expanded (1), 4);
    drawBezel (canvas, keys[2].getUnion (keys[6]).toFloat().expanded (1), 4);

    canvas.print ("TAPE TIME", counter.translated (-counter.getWidth() - 14, 0),
                  { 9, palette.trimInk, 0.2f, 1, juce::Justification::centredRight });
    canvas.print ("MIN : SEC", counter.translated (counter.getWidth() + 14, 0),
                  { 9, palette.trimInk, 0.2f, 1, juce::Justification::centredLeft });

    // At a pitch of 8, a width of 78 holds ten slots, and the last ends at 72 + 3.36 = 75.36.
    // Starting the right group 34 + 76 from the edge therefore leaves nearly the same margin as on
    // the left.
    for (const auto x : { plate.getX() + 34, plate.getRight() - 34 - 76 })
        drawVents (canvas, { x, plate.getY() + 26, 78, plate.getHeight() - 52 }, 8);
}

void drawKnobPlate (Canvas& canvas, const Palette& palette, Box plate, const geometry::FaceLayout& face)
{
    drawPlate (canvas, plate, palette.panel);

    for (const auto bounds : face.tapeKnobs)
    {
        const auto knob = bounds.toFloat();
        const auto centre = knob.getCentre();
        const auto radius = knob.getWidth() / 2;
        const auto cell = knob.withSizeKeepingCentre (150, 100).translated (0, 6);

        canvas.fill (box (cell, 5), black, 0.1f);
        canvas.shadeWalls (box (cell, 5), 1.2f, 0.3f);
        canvas.fill (
            line (cell.getBottomLeft().translated (5, 0.4f), cell.getBottomRight().translated (-5, 0.4f), 0.8f), white,
            0.16f);

        if (palette.printsKnobScales)
            drawKnobScale (canvas, centre, 0.84f * radius, radius, palette.panelInk);

        // With knobSweep at 144 degrees, the pale arc runs from -144 to 79.2 and the accent arc
        // from 86.4 to 144, which marks the top of the range and leaves a small gap.
        canvas.fill (arc (centre, radius + 4, 1, -knobSweep, 0.55f * knobSweep), palette.panelInk, 0.45f);
        canvas.fill (arc (centre, radius + 4, 2, 0.6f * knobSweep, knobSweep), palette.accent);
    }
}

void drawToolBay (Canvas& canvas, const Palette& palette, Box plate, const geometry::FaceLayout& face)
{
    canvas.slab (box (plate, 2), palette.bay, { 1.8f, 1.2f });
    drawScrew (canvas, plate.getTopLeft().translated (10, 10), 3.8f);
    drawScrew (canvas, plate.getTopRight().translated (-10, 10), 3.8f);
    drawBezel (canvas, face.tapeStrip.toFloat(), 5);

    const auto defects = face.cursorTool.getUnion (face.clearDefects), loop = face.loopClear.getUnion (face.loopToggle);

    for (const auto keys : { defects, face.click.getUnion (face.wave), face.punch.getUnion (face.wear), loop })
        canvas.recess (box (keys.toFloat().expanded (1.5f), 5), darkness, 1);

    // The CUE and RECORD brackets end at other controls than their wells do, so this list can't be
    // merged with the one above.
    for (const auto& [name, keys] : { std::pair { "TAPE DEFECTS", defects },
                                      { "CUE", face.click.getUnion (face.monitor) },
                                      { "RECORD", face.punch.getUnion (face.soundOnSound) },
                                      { "LOOP", loop } })
        drawLegend (canvas, name, (float) keys.getX() + 2, (float) keys.getRight() - 2, (float) keys.getY() - 12,
                    palette.plateInk * 0.85f);

    if (palette.printsKnobScales)
        for (const auto knob : { face.zoomKnob, face.wearRateKnob })
            drawKnobScale (canvas, knob.toFloat().getCentre(), 15, 17.5f, palette.plateInk);
}

void drawFootRail (Canvas& canvas, const Palette& palette, Box rail)
{
    canvas.slab (box (rail, 2), palette.scribbleRail, { 2.5f, 1.2f });

    // Far enough in to clear the end of the masking tape.
    for (const auto x : { rail.getX() + 22, rail.getRight() - 22 })
        drawScrew (canvas, { x, rail.getCentreY() }, 3.8f);

    const auto text = rail.reduced (40, 0);
    canvas.print ("QVZ  CORVAN", text, { 15, palette.trimInk, 0.2f, 1.1f, juce::Justification::centredLeft });
    canvas.print ("SERVO CAPSTAN  /  THREE HEADS", text,
                  { 8, palette.trimInk, 0.2f, 1, juce::Justification::centredRight });

    // Reducing by half the rail's height less 1.5 leaves a stripe 3 units high whatever the rail's
    // height. The offsets put the two stripes at -4.5 to -1.5 and 1.5 to 4.5 about the centre
    // line. The trims of 158 and 202 leave room for the words at either end, so they depend on
    // that lettering.
    for (const auto& [offset, colour] : { std::pair { -3.0f, palette.accent }, { 3.0f, palette.secondAccent } })
        canvas.fill (box (text.withTrimmedLeft (158)
                              .withTrimmedRight (202)
                              .reduced (0, rail.getHeight() / 2 - 1.5f)
                              .translated (0, offset),
                          0),
                     colour);
}
} // namespace

void drawDeck (Canvas& canvas, const Palette& palette, Box area)
{
    const auto face = geometry::skinnedFaceLayout();
    // Cuts the next plate off the top of what remains, down to y, less a seam at its foot. If area
    // starts at 70 and y is 400, the plate is 330 - 1.6 = 328.4 high and area then starts at 400.
    // Since each call shrinks area, the cuts must run from top to bottom, and the foot rail takes
    // the remainder.
    const auto cutAt = [&] (int y) { return area.removeFromTop ((float) y - area.getY()).withTrimmedBottom (seam); };

    drawDeckPlate (canvas, palette, cutAt (face.counter.getY() - 13), face);
    drawTransportPlate (canvas, palette, cutAt (face.transportKeys[0].getBottom() + 20), face);
    drawKnobPlate (canvas, palette, cutAt (face.zoomKnob.getY() - 15), face);
    drawToolBay (canvas, palette, cutAt (face.tapeStrip.getBottom() + 17), face);
    drawFootRail (canvas, palette, area);
}
} // namespace corvan::artwork
