/*
 * Places the parts of the tape deck and hands each one to the virtual drawing methods of the look
 * in use. The fixed parts and the moving parts are painted by separate calls, so that the moving
 * ones can be repainted alone. Within each call the order of drawing decides what covers what. The
 * static areas tell a view how much to repaint, and have to grow with the parts if these are moved
 * or enlarged.
 */
#include "app/face/DeckPainter.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"

namespace corvan
{
namespace
{
using geometry::DeckGeometry;

/** From the left end of the head plate. The play head slides away from the record head as the gap grows. */
constexpr auto eraseHeadX = 18.0f, recordHeadX = 68.0f, playHeadX = 112.0f;
// A gap of 500 ms moves the play head 33 units, from 112 to 145 along the plate.
constexpr auto playHeadTravelPerMs = 0.066f;

/** Below the format display in every layout. */
constexpr auto reverseSignY = 201.0f;
} // namespace

// The minimal look gets a painter made from its palette and wireframe setting, any other look the
// skinned one. Since the colours are handed over here, a change of look calls for a new painter.
std::unique_ptr<DeckPainter> DeckPainter::makeFor (const juce::Component& component)
{
    if (const auto* look = minimalLookOf (component))
        return makeMinimalDeckPainter (look->palette, look->wireframeMode);

    return makeSkinnedDeckPainter();
}

// Shadows and plate come first, so that the heads and the capstan lie on top of them. The play
// head is missing here because the gap moves it.
void DeckPainter::paintFixedParts (juce::Graphics& g, const DeckGeometry& deck)
{
    drawReelShadow (g, deck.supplyReel());
    drawReelShadow (g, deck.takeupReel());
    drawPlate (g, deck.headPlate());
    drawHead (g, { HeadKind::erase, "ERASE", headBody (deck, eraseHeadX) });
    drawHead (g, { HeadKind::record, "REC", headBody (deck, recordHeadX) });
    drawCapstan (g, deck.capstan());
}

void DeckPainter::paintMovingParts (juce::Graphics& g, const DeckGeometry& deck, const DeckPose& pose)
{
    // The play head comes before the tape, which therefore runs over it. Guides, arms and reels
    // follow and cover the tape where they meet it.
    drawHead (g, { HeadKind::play, "PLAY", headBody (deck, playHeadX + playHeadTravelPerMs * pose.headGapMs) });
    drawTape (g, tapePath (deck, pose), pose);
    drawGuide (g, deck.leftGuide());
    drawGuide (g, deck.rightGuide());
    drawArm (g, armAt (deck.leftArmPivot(), pose.leftArmAngle()));
    drawArm (g, armAt (deck.rightArmPivot(), pose.rightArmAngle()));
    // JUCE turns clockwise for positive angles, so the minus makes a reel turn anticlockwise as
    // its angle in the pose grows.
    drawReel (g, { true, deck.supplyReel(), pose.supplyRadius(), -pose.supplyAngle, pose.running });
    drawReel (g, { false, deck.takeupReel(), pose.takeupRadius(), -pose.takeupAngle, pose.running });
    drawPinchRoller (g, deck.pinchRoller (pose.running));

    if (pose.reversed)
    {
        g.setColour (juce::Colour (0xffe74c3c));
        g.setFont (monoFont (18.0f));
        g.drawText ("REVERSE", Area (deck.centre.x - 50.0f, reverseSignY, 100.0f, 20.0f), juce::Justification::centred);
    }
}

juce::Rectangle<int> DeckPainter::areaOfMovingParts (const DeckGeometry& deck)
{
    // Measured from the deck's centre: 328 units to either side, 90 above and 185 below. A part
    // drawn outside this would be clipped by a view of this size.
    return juce::Rectangle (-328, -90, 656, 275) + deck.centre.roundToInt();
}

juce::Rectangle<int> DeckPainter::areaBetweenReels (const DeckGeometry& deck)
{
    // Has to stay clear of reels, arms and tape, since DeckView leaves it out of a repaint unless
    // the sign comes or goes.
    return juce::Rectangle (-96, -90, 192, 184) + deck.centre.roundToInt();
}

DeckPainter::Area DeckPainter::headBody (const DeckGeometry& deck, float alongPlate)
{
    constexpr auto width = 28.0f, height = 36.0f;
    // The bottom edge lies on the head line, where the tape runs past.
    return { deck.headPlate().getX() + alongPlate, deck.headLine() - height, width, height };
}

DeckPainter::Arm DeckPainter::armAt (Point pivot, float angle)
{
    constexpr auto length = DeckGeometry::armLength;
    // The arm is built hanging straight down from the origin, then turned and only then moved to
    // its pivot. The other order would swing it round the canvas origin.
    const auto swing = juce::AffineTransform::rotation (angle).translated (pivot);

    // A positive angle swings the tip to the left: at 0.5 it stands 0.48 of the arm's length left
    // of the pivot and 0.88 below it.
    Arm arm { pivot, Point (0.0f, length).transformedBy (swing), {} };
    // The bar tapers from 12 units at the pivot to 8 at the tip.
    arm.bar.addQuadrilateral (-6.0f, 0.0f, 6.0f, 0.0f, 4.0f, length, -4.0f, length);
    arm.bar.applyTransform (swing);
    return arm;
}

void DeckPainter::Head::drawName (juce::Graphics& g, juce::Colour colour) const
{
    g.setColour (colour);
    g.setFont (boldFont (10.0f));
    g.drawText (name, Area (body.getCentreX() - 30.0f, body.getY() - 15.0f, 60.0f, 12.0f),
                juce::Justification::centred);
}

std::array<DeckPainter::Point, 3> DeckPainter::Spool::holes() const
{
    // The holes lie a third of a turn apart, at 0.65 of the flange radius, and turn with the
    // reel's angle.
    const auto hole = [this] (float turns) {
        return centre.getPointOnCircumference (0.65f * flangeRadius, angle + turns * juce::MathConstants<float>::twoPi);
    };

    return { hole (0.0f), hole (1.0f / 3.0f), hole (2.0f / 3.0f) };
}

void DeckPainter::fillCircle (juce::Graphics& g, Point centre, float radius, juce::Colour colour)
{
    g.setColour (colour);
    g.fillEllipse (circle (centre, radius));
}

void DeckPainter::fillTape (juce::Graphics& g, const juce::Path& tape, float width, const juce::Image& tile,
                            float travel)
{
    // The tile repeats, so only the part of the travel within one tile counts: 130 units over a
    // tile 64 wide shift it by 2. The tile must not be empty, because a remainder by 0 is not a
    // number.
    const auto shift = std::fmod (travel, (float) tile.getWidth());

    g.setFillType ({ tile, juce::AffineTransform::translation (shift, 0.0f) });
    g.strokePath (tape, juce::PathStrokeType (width));
}
} // namespace corvan
