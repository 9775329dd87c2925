/*
 * Works out how the reels turn, whether a change of pose is worth a repaint, and which way the
 * tape runs. Both reels are driven by one length of tape, and their pack radii follow from the
 * progress, so that has to be set before the reels are turned. The path uses the same radii and
 * arm angles as the painter, which keeps the tape on the parts it touches.
 */
#include "app/face/DeckPose.h"

namespace corvan
{
namespace
{
using geometry::DeckGeometry;

constexpr auto fullTurn = juce::MathConstants<float>::twoPi;

/** A pack of this radius turns as fast as the motor. */
constexpr auto motorRadius = 50.0f;

/** Each moves its part by a fraction of a pixel. */
constexpr auto visibleAngle = 0.003f, visibleProgress = 0.005f;

/** The lowest point of the roller at the end of an arm. */
juce::Point<float> underRoller (juce::Point<float> pivot, float angle)
{
    // The same tip that DeckPainter::armAt gets by rotation, and 9 units further down, just below
    // a roller of radius 8. A change to one has to be made to the other.
    return pivot.translated (-DeckGeometry::armLength * std::sin (angle),
                             DeckGeometry::armLength * std::cos (angle) + 9.0f);
}
} // namespace

void DeckPose::turnReels (double fromMotorAngle, double toMotorAngle) noexcept
{
    // The length of tape moved. From 6.2 to 0.1 the motor has gone on by about 0.18, not back by
    // 6.1, which makes about 9.2 units of tape. A step of more than half a turn between two calls
    // would be read as the opposite direction.
    const auto length = std::remainder ((float) (toMotorAngle - fromMotorAngle), fullTurn) * motorRadius;

    // The same length turns a small pack further than a large one. The remainder keeps the angle
    // below one turn, so it doesn't lose precision as the tape runs on.
    supplyAngle = std::fmod (supplyAngle + length / supplyRadius(), fullTurn);
    takeupAngle = std::fmod (takeupAngle + length / takeupRadius(), fullTurn);
}

bool DeckPose::differsVisiblyFrom (const DeckPose& other) const noexcept
{
    // An angle that has just wrapped differs by nearly a full turn here, which only counts as a
    // visible move. The travel of the grain is not compared, so it causes no repaint by itself.
    const auto turned = std::max ({ std::abs (supplyAngle - other.supplyAngle),
                                    std::abs (takeupAngle - other.takeupAngle), std::abs (armAngle - other.armAngle) });

    return turned > visibleAngle || std::abs (progress - other.progress) > visibleProgress
           || headGapMs != other.headGapMs || running != other.running || reversed != other.reversed;
}

juce::Path tapePath (const DeckGeometry& deck, const DeckPose& pose)
{
    const auto leftArm = underRoller (deck.leftArmPivot(), pose.leftArmAngle());
    const auto rightArm = underRoller (deck.rightArmPivot(), pose.rightArmAngle());
    // The tape runs over the top of the guides, but under the rollers of the arms.
    const auto leftGuide = deck.leftGuide().translated (0.0f, -DeckGeometry::guideRadius);
    const auto rightGuide = deck.rightGuide().translated (0.0f, -DeckGeometry::guideRadius);
    const juce::Point firstHead { deck.headPlate().getX() + 10.0f, deck.headLine() };

    juce::Path path;
    // Begins 2 units inside the left edge of the supply pack, so that no gap shows between pack
    // and tape.
    path.startNewSubPath (deck.supplyReel().translated (2.0f - pose.supplyRadius(), 15.0f));
    path.quadraticTo (leftArm.translated (-22.0f, 1.0f), leftArm);
    // The control points on both sides of a roller or guide lie almost level with it, so the
    // curves join there without a kink.
    path.cubicTo (leftArm.translated (22.0f, 0.0f), leftGuide.translated (-40.0f, 2.0f), leftGuide);
    path.cubicTo (leftGuide.translated (30.0f, 0.0f), firstHead.translated (-20.0f, 0.0f), firstHead);
    // Past the heads the tape is straight, along the line on which their lower edges lie.
    path.lineTo (deck.capstan().x, deck.headLine());
    path.cubicTo (rightGuide.withY (deck.headLine()), rightGuide.translated (-30.0f, 0.0f), rightGuide);
    path.cubicTo (rightGuide.translated (40.0f, 2.0f), rightArm.translated (-22.0f, 0.0f), rightArm);
    path.quadraticTo (rightArm.translated (22.0f, 1.0f),
                      deck.takeupReel().translated (pose.takeupRadius() - 2.0f, 15.0f));
    return path;
}
} // namespace corvan
