/*
 * Supplies two deck painters for the minimal faces, one with flat filled shapes and one with
 * glowing outlines. The outline painter derives from the flat one and replaces each drawing step
 * except the plate, so a change to the plate shows in both. Parts are layered by paint order
 * within each step, later fills covering earlier ones. The factory at the end picks the painter
 * and returns it behind the common interface.
 */
#include "app/face/DeckPainter.h"

namespace corvan
{
namespace
{
using juce::Colour;

// Paints with colours taken from its own copy of the palette, so a changed theme needs a new
// painter.
class FlatDeckPainter : public DeckPainter
{
public:
    explicit FlatDeckPainter (const ThemePalette& colours) : palette (colours)
    {
        // The image starts with undefined pixels, so the first call fills all of it. The second
        // then covers the left 10 of its 20 columns, which leaves two equal stripes.
        stripes.clear (stripes.getBounds(), tapeColour);
        stripes.clear (stripes.getBounds().withWidth (stripes.getWidth() / 2), palette.cReel.darker (0.2f));
    }

private:
    void drawPlate (juce::Graphics& g, Area plate) override
    {
        // The edge is a plate 2 units larger on every side, and the metal on top leaves just that
        // rim showing.
        g.setColour (edge);
        g.fillRoundedRectangle (plate.expanded (2.0f), 4.0f);
        g.setColour (metal);
        g.fillRoundedRectangle (plate, 4.0f);
    }

    void drawCapstan (juce::Graphics& g, Point centre) override
    {
        fillCircle (g, centre, capstanRadius, metal.brighter (0.15f));
    }

    void drawHead (juce::Graphics& g, const Head& head) override
    {
        const auto plays = head.kind == HeadKind::play;

        g.setColour (Colour (palette.isDark ? 0xff444444 : 0xff34495e));
        g.fillRoundedRectangle (head.body, 2.0f);
        // The play head's gap has the accent colour in dark and light palettes alike; on other
        // heads it is grey in the dark and white in the light.
        g.setColour (plays ? palette.cAccent : palette.isDark ? juce::Colours::grey : juce::Colours::white);
        g.fillRect (head.gapMark());
        head.drawName (g, Colour (palette.isDark && ! plays ? 0xff888888 : 0xff7f8c8d));
    }

    void drawTape (juce::Graphics& g, const juce::Path& tape, const DeckPose& pose) override
    {
        constexpr auto width = 4.0f;

        // A running tape is filled with the stripes, given the distance travelled, so that its
        // motion can be seen. A tape at rest is a plain stroke of the same width.
        if (pose.running)
            return fillTape (g, tape, width, stripes, pose.tapeTravel);

        g.setColour (tapeColour);
        g.strokePath (tape, juce::PathStrokeType (width));
    }

    void drawGuide (juce::Graphics& g, Point centre) override
    {
        fillCircle (g, centre, guideRadius, metal);
        g.setColour (edge);
        g.drawEllipse (circle (centre, guideRadius), 2.0f);
        fillCircle (g, centre, 0.4f * guideRadius, metal.darker (0.7f));
    }

    void drawArm (juce::Graphics& g, const Arm& arm) override
    {
        g.setColour (metal.darker (0.1f));
        g.fillPath (arm.bar);
        g.setColour (edge);
        g.strokePath (arm.bar, juce::PathStrokeType (1.0f));

        // The rollers go on after the bar and its outline, so they cover its ends. Only the one at
        // the tip has the accent colour and a ring.
        fillCircle (g, arm.pivot, armRollerRadius, metal.darker (0.8f));
        fillCircle (g, arm.pivot, 3.0f, metal.brighter (0.2f));
        fillCircle (g, arm.tip, armRollerRadius, palette.cAccent);
        g.setColour (Colour (0xff16a085));
        g.drawEllipse (circle (arm.tip, armRollerRadius), 1.5f);
    }

    void drawReel (juce::Graphics& g, const Spool& reel) override
    {
        // The discs go from the flange inwards, since each would hide a smaller one painted before
        // it. The holes come last and stay visible over the tape pack, however large packRadius
        // is.
        fillCircle (g, reel.centre, flangeRadius, palette.cReel);
        fillCircle (g, reel.centre, reel.packRadius, palette.cReel.darker (0.6f));
        fillCircle (g, reel.centre, 10.0f, palette.cReel.brighter (0.15f));
        g.setColour (juce::Colours::grey.withAlpha (0.5f));
        g.drawEllipse (circle (reel.centre, 12.0f), 2.0f);

        for (auto hole : reel.holes())
            fillCircle (g, hole, 12.0f, juce::Colours::white);
    }

    void drawPinchRoller (juce::Graphics& g, Point centre) override
    {
        fillCircle (g, centre, pinchRollerRadius, Colour (0xff34495e));
        fillCircle (g, centre, 3.0f, Colour (0xffe74c3c));
    }

    const ThemePalette palette;
    // Members are initialised in the order of their declaration: the palette must stay above these
    // colours, and metal above edge, which is made from it. The constructor's body runs after them
    // all and can use tapeColour.
    const Colour metal = palette.cTransport, tapeColour = palette.cReel.darker (0.55f);
    const Colour edge = palette.isDark ? metal.brighter (0.2f) : metal.darker (0.4f);
    juce::Image stripes { juce::Image::ARGB, 20, 20, false };
};

/** Glowing outlines, on the head plate of the flat deck. */
class WireframeDeckPainter final : public FlatDeckPainter
{
public:
    using FlatDeckPainter::FlatDeckPainter;

private:
    void drawCapstan (juce::Graphics& g, Point centre) override { traceCircles (g, centre, { capstanRadius }); }

    void drawHead (juce::Graphics& g, const Head& head) override
    {
        juce::Path body;
        body.addRoundedRectangle (head.body, 2.0f);
        // Both strokes are narrower here than the defaults of trace.
        trace (g, body, 1.2f, 2.0f);
        head.drawName (g, phosphorGreen);
    }

    // The pose is ignored, so the outline of a running tape looks the same as that of one at rest.
    void drawTape (juce::Graphics& g, const juce::Path& tape, const DeckPose&) override { trace (g, tape, 1.4f, 3.4f); }

    void drawGuide (juce::Graphics& g, Point centre) override
    {
        traceCircles (g, centre, { guideRadius, 0.4f * guideRadius });
    }

    void drawArm (juce::Graphics& g, const Arm& arm) override
    {
        trace (g, arm.bar);
        traceCircles (g, arm.pivot, { armRollerRadius });
        traceCircles (g, arm.tip, { armRollerRadius });
    }

    void drawReel (juce::Graphics& g, const Spool& reel) override
    {
        // The middle circle follows the tape pack, so it grows and shrinks with packRadius between
        // the fixed flange and hub.
        traceCircles (g, reel.centre, { flangeRadius, reel.packRadius, 11.0f });

        for (auto hole : reel.holes())
            traceCircles (g, hole, { 9.0f });
    }

    void drawPinchRoller (juce::Graphics& g, Point centre) override
    {
        traceCircles (g, centre, { pinchRollerRadius, 3.0f });
    }

    // The glow is a wide stroke at an alpha of 56 out of 255, laid down first so that the sharp
    // line stays on top. With the default widths, 3.0 under 1.3, it shows 0.85 on either side of
    // the line.
    static void trace (juce::Graphics& g, const juce::Path& outline, float width = 1.3f, float glowWidth = 3.0f)
    {
        g.setColour (phosphorGreen.withAlpha ((juce::uint8) 0x38));
        g.strokePath (outline, juce::PathStrokeType (glowWidth));
        g.setColour (phosphorGreen);
        g.strokePath (outline, juce::PathStrokeType (width));
    }

    // Gathers the circles into one path, so that the glow of every circle lies beneath all the
    // sharp lines.
    static void traceCircles (juce::Graphics& g, Point centre, std::initializer_list<float> radii)
    {
        juce::Path circles;

        for (auto radius : radii)
            circles.addEllipse (circle (centre, radius));

        trace (g, circles);
    }
};
} // namespace

// The painter copies the palette, so the caller's need not outlive this call.
std::unique_ptr<DeckPainter> makeMinimalDeckPainter (const ThemePalette& palette, bool wireframe)
{
    if (wireframe)
        return std::make_unique<WireframeDeckPainter> (palette);

    return std::make_unique<FlatDeckPainter> (palette);
}
} // namespace corvan
