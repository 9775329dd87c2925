/*
 * Builds the fittings shared by the plates from raised, sunk and filled shapes on the canvas
 * passed in. Bigger parts reuse smaller ones: a plate is a slab plus four corner screws. Nothing
 * is kept between calls, so a part depends only on its arguments.
 */
#include "Hardware.h"

namespace corvan::artwork
{
void drawScrew (Canvas& canvas, Point centre, float radius)
{
    canvas.recess (disc (centre, 1.14f * radius), darkness, 0.5f);
    canvas.slab (disc (centre, radius), steel.dimmed (0.8f), { radius, 1.1f });

    // No two screws stop at the same angle.
    const auto turn = 3 * noise (centre.x, centre.y);

    for (const auto angle : { turn, turn + juce::MathConstants<float>::halfPi })
    {
        // The pale lip goes down first, slightly below and to the right, and the dark slot then
        // covers all but its edge.
        const auto arm = Point().getPointOnCircumference (0.5f * radius, angle);
        const auto lip = centre.translated (0.06f * radius, 0.12f * radius);
        canvas.fill (line (lip - arm, lip + arm, 0.3f * radius), white, 0.35f);
        canvas.fill (line (centre - arm, centre + arm, 0.28f * radius), rgb (0x121213));
    }
}

void drawCornerScrews (Canvas& canvas, Box plate, float inset, float radius)
{
    const auto holes = plate.reduced (inset);

    for (const auto centre : { holes.getTopLeft(), holes.getTopRight(), holes.getBottomLeft(), holes.getBottomRight() })
        drawScrew (canvas, centre, radius);
}

void drawPlate (Canvas& canvas, Box plate, const Material& material)
{
    canvas.slab (box (plate, 2), material, { 1.8f, 1.2f });
    drawCornerScrews (canvas, plate, 10, 3.8f);
}

void drawBezel (Canvas& canvas, Box opening, float frameWidth)
{
    canvas.raise (box (opening.expanded (frameWidth), frameWidth), blackPlastic, 2, { 0.6f * frameWidth, 1.2f });
    canvas.recess (box (opening, 1.5f), darkness, 1);
}

void drawVents (Canvas& canvas, Box area, float pitch)
{
    // A slot is drawn whenever its left edge lies inside the area, so the last may stick out by up
    // to 0.42 of the pitch. The pitch must be positive, or x never reaches the end.
    for (auto x = area.getX(); x < area.getRight(); x += pitch)
        canvas.recess (box (area.withX (x).withWidth (0.42f * pitch), 0.21f * pitch), darkness, 1);
}

void drawJack (Canvas& canvas, Point centre, float radius)
{
    // The radius reaches to the corners, which point left and right; the flat top and bottom lie
    // at 0.866 of it. The disc's bounds therefore hold the whole nut.
    const auto hexagon = [=] (Point p)
    {
        const auto x = std::abs (p.x - centre.x), y = std::abs (p.y - centre.y);
        return std::max (y, 0.866f * x + 0.5f * y) - 0.866f * radius;
    };

    canvas.raise ({ disc (centre, radius).bounds, hexagon }, steel, 2, { 0.14f * radius, 1.2f });
    canvas.raise (ring (centre, 0.58f * radius, 0.26f * radius), steel, 1, { 0.13f * radius, 1.4f });
    canvas.fill (disc (centre, 0.46f * radius), darkness.colour);
}

void drawKnobScale (Canvas& canvas, Point centre, float innerRadius, float outerRadius, Rgb ink)
{
    for (int mark = -5; mark <= 5; ++mark)
    {
        // Mark 2 stands at 144 * 2 / 5 = 57.6 degrees. The remainder below is zero at -5, 0 and 5,
        // so those marks are thicker.
        const auto angle = knobSweep * (float) mark / 5;
        const auto width = (outerRadius - innerRadius) * (mark % 5 == 0 ? 0.42f : 0.24f);

        canvas.fill (line (centre.getPointOnCircumference (innerRadius, angle),
                           centre.getPointOnCircumference (outerRadius, angle), width),
                     ink, 0.85f);
    }
}

void drawLegend (Canvas& canvas, const juce::String& text, float left, float right, float y, Rgb ink)
{
    // The text's width is estimated, not measured: "LOOP" gets a half gap of 3.7 * 4 + 5 = 19.8.
    // The factor goes with the font size below, and the bracket must be wider than the whole gap.
    const auto middle = (left + right) / 2, halfGap = 3.7f * (float) text.length() + 5;
    canvas.print (text, boxAround ({ middle, y }, 0, 0), { 9, ink, 0.14f });

    for (const auto& [end, inner] : { std::pair { left, middle - halfGap }, { right, middle + halfGap } })
    {
        canvas.fill (line ({ end, y }, { inner, y }, 0.8f), ink, 0.6f);
        canvas.fill (line ({ end, y }, { end, y + 5 }, 0.8f), ink, 0.6f);
    }
}
} // namespace corvan::artwork
