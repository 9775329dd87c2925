/*
 * Paints the moving parts as separate pictures: knob filmstrips, fader caps, buttons and transport
 * keys. Each paint function makes its own Canvas, calls the helpers from the bottom layer up and
 * returns the result. The shaders work out a surface slope at each point and let shade turn it
 * into light, so grips, caps and keys are modelled by slopes rather than drawn highlights. Knob
 * sizes are shares of the grip's radius, which lets one KnobStyle serve any picture size.
 */
#include "Controls.h"

#include "Hardware.h"

namespace corvan::artwork
{
namespace
{
// Lights the square and round buttons when pressed; transport keys are given their own lamp colour
// instead.
constexpr auto blueLamp = rgb (0x58b4ff);

/** The grip is a cone with flutes cut into it, and it is all that turns but for the pointer. */
void drawGrip (Canvas& canvas, const KnobStyle& style, Point centre, float radius, float angle)
{
    // One full turn of phase for each flute, measured from the knob's angle so that the flutes
    // turn with it. The number of flutes must be whole, or the pattern would break where the
    // bearing wraps round.
    const auto phaseAt = [&] (Point p) { return (float) style.flutes * (bearing (p - centre) - angle); };

    const auto outline = [&] (Point p)
    {
        const auto fromCentre = length (p - centre);
        // Flutes are worked out just near the rim, from 0.75 to 1.05 of the radius, so a depth
        // above 0.25 would cut past the zone that is notched. With a radius of 20 and a depth of
        // 0.1, the outline dips to 18 at the middle of a groove.
        const auto nearEdge = std::abs (fromCentre / radius - 0.9f) < 0.15f;
        return fromCentre - radius * (1 - (nearEdge ? style.fluteDepth * (1 - std::cos (phaseAt (p))) / 2 : 0));
    };

    const auto shader = [&] (Point p, float distance)
    {
        const auto share = length (p - centre) / radius;

        // The cap will hide this part, so plain colour is enough. It also returns before the
        // division below could meet zero at the centre, provided that capRadius is above 0.05.
        if (share < style.capRadius - 0.05f)
            return Paint { style.body.colour };

        const auto outwards = (p - centre) / (share * radius);
        const auto phase = phaseAt (p), cut = ramp (style.capRadius, style.capRadius + 0.16f, share);
        const auto fall = 0.2f + 0.55f * cut + 1.2f * ramp (-0.09f * radius, 0, distance);
        // The sine is the slope of the cosine that cuts the outline, so it tips the two walls of a
        // groove opposite ways around the knob.
        const auto twist = style.fluteDepth * (float) style.flutes * cut * std::sin (phase);
        // At its deepest, with the cut at full, a groove loses 0.32 of its light. A grip without
        // flutes gets none of this.
        const auto groove = style.flutes > 0 ? 0.16f * cut * (1 - std::cos (phase)) : 0;
        const auto slope = outwards * fall + Point (-outwards.y, outwards.x) * (0.75f * twist);
        return Paint { shade (style.body, style.body.colour, slope) * (1 - groove) };
    };

    // The plain disc's bounds are enough, since flutes cut inwards from it.
    canvas.cover ({ disc (centre, radius).bounds, outline }, shader);
}

void drawKnobCap (Canvas& canvas, const KnobStyle& style, Point centre, float radius)
{
    const auto cap = disc (centre, radius);
    // A dark rim, 4 per cent wider than the cap, parts it from the grip. It is strong on fluted
    // knobs and faint on smooth ones.
    canvas.fill (disc (centre, 1.04f * radius), black, style.flutes > 0 ? 0.55f : 0.08f);

    // Dished towards the middle, with a rolled rim.
    canvas.cover (cap,
                  [&] (Point p, float distance)
                  {
                      const auto slope = -0.17f + 1.2f * ramp (-0.17f * radius, 0.03f * radius, distance);
                      const auto colour = texture (style.cap, p, cap.bounds);
                      // The offset from the centre is not normalised, so the tilt is nothing in
                      // the middle and grows outwards. The radius here is the cap's, not the
                      // grip's.
                      return Paint { shade (style.cap, colour, (p - centre) * (slope / radius)) };
                  });
}

void drawKnobPointer (Canvas& canvas, const KnobStyle& style, Point centre, float radius, float angle)
{
    const auto stroke = [&] (float from, float to)
    {
        return line (centre.getPointOnCircumference (from * radius, angle),
                     centre.getPointOnCircumference (to * radius, angle), 0.115f * radius);
    };

    canvas.fill (stroke (0.16f, style.capRadius - 0.08f), style.pointer);

    // A second stroke goes on the grip when the cap leaves room: a capRadius of 0.6 gives strokes
    // from 0.16 to 0.52 and from 0.68 to 0.92. With a wide cap the second would shrink to nothing
    // or run backwards.
    if (style.capRadius < 0.75f)
        canvas.fill (stroke (style.capRadius + 0.08f, 0.92f), rgb (0xf2eee2));
}

/** Hollowed for the fingertip between two shoulders, and ribbed. `along` is the direction of its travel. */
void drawFaderCap (Canvas& canvas, const Palette& palette, Box body, Point along, float height)
{
    const auto shape = box (body, 0.08f * body.getWidth());
    // Half the cap's length along its travel: half the height for { 0, 1 }, half the width for {
    // 1, 0 }. Position then runs from -1 to 1 either way.
    const auto halfLength = (body.getBottomRight() - body.getCentre()).getDotProduct (along);
    canvas.shadow (shape, height, 0.7f);

    canvas.cover (shape,
                  [&] (Point p, float distance)
                  {
                      const auto position = (p - body.getCentre()).getDotProduct (along) / halfLength;
                      const auto shoulder = ramp (0.66f, 0.76f, std::abs (position));
                      const auto hollow = -0.6f * position + 0.22f * std::sin (position * 36);
                      // Between the shoulders the slope is the hollow with its ribs; beyond 0.76
                      // it is a steady fall towards the nearer end. copysign makes the two ends
                      // fall opposite ways.
                      const auto fall = juce::jmap (shoulder, hollow, std::copysign (0.85f, position));
                      const auto slope = along * fall + shape.outwards (p) * (1.3f * ramp (-4.5f, 0.5f, distance));
                      return Paint { shade (palette.faderCap, palette.faderCap.colour, slope) };
                  });

    // The line runs across the travel and stops 1.5 units short of each side.
    const auto mark = along.y > 0 ? body.withSizeKeepingCentre (body.getWidth() - 3, 5)
                                  : body.withSizeKeepingCentre (3, body.getHeight() - 3);
    canvas.fill (box (mark, 0.5f), palette.faderLine);
}

/** A slightly hollow key in a dark well. Returns its top. */
Box drawKeyCap (Canvas& canvas, const Material& material, float corner, float bevel, bool pressed)
{
    const auto well = canvas.getBounds();
    // A pressed key is inset one unit more, so it looks further away. Callers place lamps and
    // legends from this top, which moves them with it.
    const auto top = well.reduced (pressed ? 3.5f : 2.5f);
    const auto shape = box (top, corner);
    canvas.fill (box (well, corner + 2), darkness.colour);

    canvas.cover (shape,
                  [&] (Point p, float distance)
                  {
                      // The slope is 0.13 at the top edge, nothing halfway down and -0.13 at the
                      // bottom.
                      const Point hollow (0, 0.26f * (top.getCentreY() - p.y) / top.getHeight());
                      const auto slope = hollow + shape.outwards (p) * (1.15f * ramp (-bevel, -0.2f * bevel, distance));
                      return Paint { shade (material, material.colour, slope) };
                  });

    if (pressed)
        canvas.shadeWalls (shape, 4, 0.5f);

    return top;
}

juce::Path arrowheads (Point centre, float direction)
{
    juce::Path path;

    // Each head is 20 long, so the first one's tip touches the second one's base. A direction of
    // -1 mirrors the pair about the centre.
    for (const auto base : { -19.0f, 1.0f })
        path.addTriangle (centre.translated (direction * base, -12), centre.translated (direction * base, 12),
                          centre.translated (direction * (base + 20), 0));

    return path;
}
} // namespace

Canvas paintKnob (const KnobStyle& style, Filmstrip strip, bool withShadow)
{
    Canvas ground (strip.side, strip.side);
    const auto centre = ground.getBounds().getCentre();
    const auto radius = centre.x * strip.fill;
    const auto reach = (centre.x - radius) / 2;
    // The shadow is painted once on the ground that each frame copies, so it stays still while the
    // knob turns. Its height follows the free margin: a side of 100 filled to 0.8 leaves 10, a
    // reach of 5 and a height of 5.5 or 4.
    ground.shadow (disc (centre, 0.96f * radius), withShadow ? 1.1f * reach : 0.8f * reach, withShadow ? 0.65f : 0.5f);

    const auto paintFrame = [&] (int index)
    {
        auto frame = ground;
        // The first and last frames sit at the ends of the sweep, so a strip needs at least two
        // frames or this divides by zero. Of 101 frames, number 50 points straight up.
        const auto angle = juce::jmap ((float) index / (float) (strip.frames - 1), -knobSweep, knobSweep);
        drawGrip (frame, style, centre, radius, angle);
        drawKnobCap (frame, style, centre, style.capRadius * radius);
        drawKnobPointer (frame, style, centre, radius, angle);
        return frame;
    };

    auto frames = paintFrame (0);

    for (int index = 1; index < strip.frames; ++index)
        frames.append (paintFrame (index));

    return frames;
}

Canvas paintVerticalFaderCap (const Palette& palette)
{
    Canvas canvas (90, 136);
    // The picture leaves 17 units beside the cap and 21 below it, enough for a shadow of height
    // 10, which reaches 14.6 and 18.6. A higher cap needs a larger picture.
    drawFaderCap (canvas, palette, canvas.getBounds().withSizeKeepingCentre (56, 94), { 0, 1 }, 10);
    return canvas;
}

Canvas paintHorizontalFaderCap (const Palette& palette)
{
    Canvas canvas (50, 50);
    drawFaderCap (canvas, palette, canvas.getBounds().withSizeKeepingCentre (38, 32), { 1, 0 }, 3.5f);
    return canvas;
}

Canvas paintButton (const Palette& palette, int width, int height, bool pressed)
{
    Canvas canvas (width, height);
    const auto top = drawKeyCap (canvas, palette.button.dimmed (pressed ? 0.85f : 1), 4, 5, pressed);

    if (pressed)
    {
        const auto lamp = box (boxAround ({ top.getCentreX(), top.getY() + 6 }, 0.45f * top.getWidth(), 4), 2);
        // The glow goes first, so that the lamp laid over it keeps a crisp edge.
        canvas.glow (lamp, blueLamp, 8, 0.7f);
        canvas.fill (lamp, mix (blueLamp, white, 0.55f));
    }

    return canvas;
}

Canvas paintRoundButton (const Palette& palette, bool pressed)
{
    Canvas canvas (46, 46);
    const auto centre = canvas.getBounds().getCentre();
    const auto cap = disc (centre, 15);

    canvas.raise (disc (centre, 20), steel, 1.4f, { 3, 1.4f });
    // The cap has a radius of 15, so a ring 1.5 wide stays visible around it and serves as the
    // lamp.
    canvas.fill (disc (centre, 16.5f), pressed ? blueLamp : darkness.colour);
    // The bevel takes up 12 of the 15 units, which makes nearly the whole cap domed, or dished
    // when pressed.
    canvas.slab (cap, palette.button, { 12, pressed ? -0.5f : 0.9f });
    return canvas;
}

Canvas paintTransportKey (const Palette& palette, const juce::String& label, Rgb lamp, bool lit)
{
    Canvas canvas (100, 70);
    auto material = palette.transportKey;

    // Unlit, the record key still shows the colour of its lens.
    if (lit || label == "REC")
        material.colour = lit ? lamp * 0.92f : mix (lamp * 0.4f, material.colour, 0.1f);

    const auto top = drawKeyCap (canvas, material, 6, 8, lit);
    // The legend sits 2 units lower on a lit key than on an unlit one, as if the key had gone
    // down.
    const auto centre = top.getCentre().translated (0, lit ? 1.5f : -0.5f);

    if (lit)
        canvas.glow (line (centre.translated (-16, 0), centre.translated (16, 0), 8), mix (lamp, white, 0.7f), 34,
                     0.9f);

    // A lit key takes a dark shade of its lamp as ink. Unlit, "REC" needs pale ink on its dark
    // lens, while the others are printed dark.
    const auto ink = lit ? lamp * 0.2f : label == "REC" ? rgb (0xe2cfc0) : rgb (0x26231f);

    // The label also selects the drawing: these two become arrowheads, and other labels are
    // printed as text.
    if (label == "<<" || label == ">>")
        canvas.print (arrowheads (centre, label == "<<" ? -1 : 1), ink);
    else
        canvas.print (label, boxAround (centre, 0, 0), { 27, ink, 0.03f, 0.95f });

    return canvas;
}
} // namespace corvan::artwork
