/*
 * Draws the deck in the skinned look, in layers of shadow, body and highlight, with the skin
 * supplying the reel flange, the tape colour and the choice of a reel shadow. Moving parts get
 * their position or pose with each call. The costly ones, tape packs and turning flanges, go
 * through helpers that the painter keeps between frames, so it should live as long as the deck is
 * shown.
 */
#include "app/face/DeckPainter.h"
#include "appearance/CachedLayer.h"
#include "appearance/ScaledImages.h"
#include "appearance/SpinningPicture.h"
#include "appearance/Textures.h"
#include "appearance/skins/SkinManager.h"

namespace corvan
{
namespace
{
using juce::Colour;
using juce::ColourGradient;

juce::Colour shade (float alpha)
{
    return juce::Colours::black.withAlpha (alpha);
}

class SkinnedDeckPainter final : public DeckPainter
{
    void drawPlate (juce::Graphics& g, Area plate) override
    {
        g.setColour (shade (0.5f));
        g.fillRoundedRectangle (plate.translated (0.0f, 4.0f), 4.0f);
        g.setColour (Colour (0xff222222));
        g.fillRoundedRectangle (plate, 4.0f);

        // The screws sit 8 in from each corner of the plate.
        const auto screws = plate.reduced (8.0f);

        for (auto centre :
             { screws.getTopLeft(), screws.getTopRight(), screws.getBottomLeft(), screws.getBottomRight() })
            drawScrew (g, centre, 8.0f);
    }

    void drawReelShadow (juce::Graphics& g, Point reel) override
    {
        if (! skin->optionsInForce().reelShadow)
            return;

        constexpr auto radius = 94.0f;
        const auto centre = reel.translated (0.0f, 3.0f);

        ColourGradient shadow (shade (0.3f), centre, shade (0.0f), centre.translated (radius, 0.0f), true);
        // Keeps the shadow almost even out to 0.84 of the radius, about 79 of 94, and lets it fade
        // to nothing over the rest.
        shadow.addColour (0.84, shade (0.28f));
        g.setGradientFill (shadow);
        g.fillEllipse (circle (centre, radius));
    }

    void drawCapstan (juce::Graphics& g, Point centre) override { fillCircle (g, centre, capstanRadius, steel); }

    void drawHead (juce::Graphics& g, const Head& head) override
    {
        const auto body = head.body;
        // Leaves the top 12 of the body bare for the two screws, whose centres lie 6 below its
        // upper edge.
        const auto face = body.withTrimmedTop (12.0f).reduced (2.5f, 0.0f);
        const auto gap = face.withSizeKeepingCentre (2.4f, face.getHeight() - 4.0f);

        g.setColour (shade (0.45f));
        g.fillRoundedRectangle (body.translated (1.0f, 1.5f), 2.5f);
        g.setGradientFill (ColourGradient::vertical (Colour (0xffc4c4c4), Colour (0xff8a8a8a), body));
        g.fillRoundedRectangle (body, 2.5f);

        // The bright band near the top, between 0.22 and 0.34, makes the face look polished and
        // rounded.
        auto polish = ColourGradient::vertical (Colour (0xff9a9a9a), Colour (0xff5c5c5c), face);
        polish.addColour (0.22, Colour (0xffcfcfcf));
        polish.addColour (0.34, Colour (0xff8e8e8e));
        g.setGradientFill (polish);
        g.fillRoundedRectangle (face, 2.0f);

        for (auto side : { -7.5f, 7.5f })
            drawScrew (g, { body.getCentreX() + side, body.getY() + 6.0f }, 5.2f);

        g.setColour (Colour (0xff161616));
        g.fillRect (gap);
        g.setColour (gapColour (head.kind));
        g.fillRect (gap.reduced (0.7f, 1.0f));
        head.drawName (g, juce::Colours::white.withAlpha (0.9f));
    }

    void drawTape (juce::Graphics& g, const juce::Path& tape, const DeckPose& pose) override
    {
        // The shadow is 1 wider than the tape and so shows by half a unit along either edge.
        g.setColour (shade (0.3f));
        g.strokePath (tape, juce::PathStrokeType (6.0f));
        g.setColour (oxide);
        g.strokePath (tape, juce::PathStrokeType (5.0f));

        // The grain is shifted by the tape's travel to make motion visible. Stopped tape is left
        // plain.
        if (pose.running)
            fillTape (g, tape, 3.0f, grain, pose.tapeTravel);
    }

    void drawGuide (juce::Graphics& g, Point centre) override
    {
        fillCircle (g, centre.translated (2.0f, 4.0f), guideRadius, shade (0.5f));
        drawRoller (g, circle (centre, guideRadius), Colour (0xffe8e8e8), Colour (0xff666666));
        g.setColour (Colour (0xffd3d3d3));
        g.drawEllipse (circle (centre, 0.65f * guideRadius), 1.0f);
        drawScrew (g, centre, 8.0f);
    }

    // The bar comes first, then the roller at its tip, so that the roller covers the end of the
    // bar.
    void drawArm (juce::Graphics& g, const Arm& arm) override
    {
        g.setColour (shade (0.3f));
        g.fillPath (arm.bar, juce::AffineTransform::translation (2.0f, 2.0f));
        g.setGradientFill ({ Colour (0xffe0e0e0), arm.pivot.translated (-12.0f, 0.0f), Colour (0xff999999),
                             arm.tip.translated (12.0f, 0.0f), false });
        g.fillPath (arm.bar);
        g.setColour (darkSteel);
        g.strokePath (arm.bar, juce::PathStrokeType (1.0f));
        drawScrew (g, arm.pivot, 9.0f);

        fillCircle (g, arm.tip.translated (2.0f, 2.0f), armRollerRadius, shade (0.5f));
        drawRoller (g, circle (arm.tip, armRollerRadius), juce::Colours::white, Colour (0xff808080));
        fillCircle (g, arm.tip, 2.0f, juce::Colours::black);
    }

    void drawReel (juce::Graphics& g, const Spool& reel) override
    {
        // In steps, so that the windings are drawn afresh only every few seconds.
        const auto radius = std::round (reel.packRadius * 4.0f) / 4.0f;
        // Each reel has a layer of its own, as the two packs differ in place and size and would
        // keep displacing each other in a shared one.
        auto& pack = reel.isSupply ? supplyPack : takeupPack;

        // A radius of 61.37 has become 61.25 here. The layer reaches 1 further than the pack,
        // which keeps its smoothed edge from being cut off.
        pack.draw (g, circle (reel.centre, radius + 1.0f), 1.0f,
                   [&] (juce::Graphics& layer) { drawPack (layer, reel.centre, radius); });

        const auto flange = skin->imageInForce (SkinImageSlot::reelFlange);

        // A turning flange goes through the spinning picture; one at rest is drawn directly from
        // the skin's picture at its exact angle.
        if (reel.turning)
            return flanges.draw (g, flange, circle (reel.centre, flangeRadius), reel.angle);

        // Confines the rotation to the flange, so that whatever is drawn next stays upright.
        const juce::Graphics::ScopedSaveState saved (g);
        g.addTransform (juce::AffineTransform::rotation (reel.angle, reel.centre.x, reel.centre.y));
        drawShrunk (g, flange, circle (reel.centre, flangeRadius));
    }

    void drawPinchRoller (juce::Graphics& g, Point centre) override
    {
        fillCircle (g, centre, pinchRollerRadius, Colour (0xff222222));
        fillCircle (g, centre, 6.0f, steel);
    }

    // Paints the wound tape as a disc with faint rings, and the hub over its middle. Called when
    // the cached layer needs drawing.
    void drawPack (juce::Graphics& g, Point centre, float radius) const
    {
        fillCircle (g, centre, radius, oxide.darker (0.35f));
        // The cast picks the overload that takes alpha from 0 to 255, so this is about 3 percent
        // white.
        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 8));

        // A radius of 30 gets rings at 26 and 28; a pack of 26 or less gets none.
        for (auto winding = 26.0f; winding < radius; winding += 2.0f)
            g.drawEllipse (circle (centre, winding), 1.0f);

        fillCircle (g, centre, 15.0f, darkSteel);
    }

    static void drawRoller (juce::Graphics& g, Area roller, Colour lit, Colour shaded)
    {
        // The radial gradient starts at the top left corner of the bounds, so the light seems to
        // fall from there.
        g.setGradientFill ({ lit, roller.getTopLeft(), shaded, roller.getBottomRight(), true });
        g.fillEllipse (roller);
    }

    static Colour gapColour (HeadKind kind)
    {
        return Colour (kind == HeadKind::erase ? 0xff8fb7d0 : kind == HeadKind::record ? 0xffd06a5a : 0xffffd700);
    }

    // Must stay above the tape colour, whose initialiser reads it. That colour is fixed when the
    // painter is made, while the flange and shadow option are looked up at each drawing.
    const std::shared_ptr<SkinManager> skin = getSkinManager();
    const Colour steel { 0xffc0c0c0 }, darkSteel { 0xff555555 };
    const Colour oxide = skin->getColourOr (SkinColourSlot::tapePath, Colour (0xff3e2723));
    const juce::Image grain = makeNoiseTexture (64, 0.15f);
    CachedLayer supplyPack, takeupPack;
    SpinningPicture flanges;
};
} // namespace

std::unique_ptr<DeckPainter> makeSkinnedDeckPainter()
{
    return std::make_unique<SkinnedDeckPainter>();
}
} // namespace corvan
