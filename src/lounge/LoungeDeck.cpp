/*
 * Draws the lounge's tape deck from a `LoungeDeckScene` and works out where its keys lie. Lengths
 * are mostly given on a canvas of 1920 x 1080 and multiplied by `loungeScale`, while some small
 * insets and strokes stay in plain pixels. `paintLoungeDeck` derives the anchors, pack radii and
 * arm angles once, then passes them to the drawing helpers from back to front. `loungeDeckKeys`
 * repeats the centring sums of `Anchors`, so a change to the deck's place has to be made in both.
 */
#include "lounge/LoungeDeck.h"

#include "appearance/Fonts.h"

namespace corvan
{
namespace
{
// A full pack has a radius of 22 + 46 = 68, which leaves 8 units of the flange showing around it.
constexpr float canvasWidth = 1920.0f, canvasHeight = 1080.0f, emptyPack = 22.0f, packRange = 46.0f;
constexpr float flangeRadius = 76.0f, armLength = 60.0f;

const juce::Colour pageFill { 0xff321e0f }, headBlock { 0xff222222 }, tapeColour { 0xff3e2723 },
    packColour { 0xff2a1a15 }, headTop { 0xff888888 }, headBottom { 0xff666666 }, gapBand { 0xff444444 },
    gold { 0xffffd700 }, roller { 0xffc0c0c0 }, armLight { 0xffe0e0e0 }, armDark { 0xff999999 },
    screwLight { 0xffdddddd }, outline { 0xff555555 }, screwSlot { 0xff383838 }, counterText { 0xffff0000 },
    green { 0xff90ee90 };

/** Where the deck's parts stand on a page of this size. */
struct Anchors
{
    // On a page of 1920 x 1080 the scale is 1, which gives x0 = 745 + 217.5 = 962.5, y0 = 320, the
    // supply reel at (867.5, 450) and the tape line at 560. On other shapes the first term of x0
    // and y0 adds half of the space left over.
    explicit Anchors (int width, int height)
        : s (loungeScale (width, height)),
          y0 (((float) height - canvasHeight * s) * 0.5f + 320.0f * s),
          x0 (((float) width - canvasWidth * s) * 0.5f + 745.0f * s + 217.5f * s),
          supply (x0 - 95.0f * s, y0 + 130.0f * s),
          takeUp (x0 + 95.0f * s, y0 + 130.0f * s),
          block (x0 - 80.0f * s, y0 + 210.0f * s, 160.0f * s, 40.0f * s),
          tapeY (y0 + 240.0f * s),
          leftGuide (x0 - 110.0f * s, tapeY - 25.0f * s),
          rightGuide (x0 + 110.0f * s, tapeY - 25.0f * s),
          capstan (x0 + 95.0f * s, tapeY),
          leftPivot (x0 - 135.0f * s, y0 + 195.0f * s),
          rightPivot (x0 + 135.0f * s, y0 + 195.0f * s)
    {
    }

    // Members are initialised in the order declared here, and later ones are computed from earlier
    // ones: `s` comes first, and `tapeY` has to stay ahead of the guides and the capstan.
    float s, y0, x0;
    juce::Point<float> supply, takeUp;
    juce::Rectangle<float> block;
    float tapeY;
    juce::Point<float> leftGuide, rightGuide, capstan, leftPivot, rightPivot;
};

juce::Point<float> armTip (juce::Point<float> pivot, float angle, float s)
{
    // Angle 0 hangs straight down and positive angles swing the tip to the left. This has to agree
    // with the rotation in `drawArm`, or the tape would miss the arm. With s = 1 and an angle of
    // 0.5, the tip lies 28.8 left of the pivot and 52.7 below it.
    return pivot + juce::Point (-armLength * s * std::sin (angle), armLength * s * std::cos (angle));
}

void drawScrew (juce::Graphics& g, juce::Point<float> centre, float size)
{
    g.setGradientFill (
        { screwLight, centre - juce::Point (size, size), outline, centre + juce::Point (size, size), false });
    g.fillEllipse (juce::Rectangle (size, size).withCentre (centre));

    // Half the extent of each slot stroke along an axis: for a screw of size 8, the cross reaches
    // 2.4 from the centre, inside the radius of 4.
    const auto q = 0.3f * size;
    g.setColour (screwSlot);
    g.drawLine ({ centre - juce::Point (q, q), centre + juce::Point (q, q) }, 2.0f);
    g.drawLine ({ centre + juce::Point (-q, q), centre + juce::Point (q, -q) }, 2.0f);
}

void drawBackground (juce::Graphics& g, const LoungeDeckScene& scene)
{
    if (! scene.background.isValid())
        return g.fillAll (pageFill);

    const auto picture = scene.background.getBounds().toFloat();
    // The larger ratio covers the page and lets the rest run over. A picture of 1000 x 1000 on a
    // page of 1920 x 1080 is scaled by 1.92 to 1920 x 1920, so 420 pixels fall off at the top and
    // at the bottom.
    const auto cover = std::max ((float) scene.width / picture.getWidth(), (float) scene.height / picture.getHeight());
    const auto drawn = (picture * cover).withCentre ({ scene.width * 0.5f, scene.height * 0.5f });
    g.drawImage (scene.background, drawn, juce::RectanglePlacement::stretchToFit);
}

void drawHeads (juce::Graphics& g, const Anchors& a)
{
    g.setColour (headBlock);
    g.fillRoundedRectangle (a.block, 4.0f);
    drawScrew (g, a.block.getTopLeft() + juce::Point (8.0f, 8.0f), 8.0f * a.s);
    drawScrew (g, a.block.getTopRight() + juce::Point (-8.0f, 8.0f), 8.0f * a.s);

    const auto b = 28.0f * a.s;

    for (const auto offset : { 15.0f, 60.0f, 105.0f })
    {
        const auto x = a.block.getX() + offset * a.s;
        const juce::Rectangle body (x + 5.0f, a.tapeY - b, b - 10.0f, b);
        g.setGradientFill ({ headTop, body.getTopLeft(), headBottom, body.getBottomRight(), false });
        g.fillRoundedRectangle (body, 1.0f);
        g.setColour (gapBand);
        g.fillRect (juce::Rectangle (x + 6.0f, a.tapeY - 10.0f, b - 12.0f, 10.0f));

        // An exact comparison works here, because the value comes unchanged from the same literal
        // in the loop's list.
        if (offset == 105.0f)
        {
            g.setColour (gold);
            g.fillRect (juce::Rectangle (x + b / 2.0f - 1.0f, a.tapeY - 8.0f, 2.0f, 8.0f));
        }
    }
}

void drawTapePath (juce::Graphics& g, const Anchors& a, juce::Point<float> leftTip, juce::Point<float> rightTip,
                   std::pair<float, float> packs)
{
    const auto s = a.s, t = a.tapeY;
    // The tape passes below the arm's tip. At a scale of 1, 8 is also the radius of the circle
    // that `drawArm` puts there, so the tape's centre line touches its lower edge.
    const auto left = leftTip + juce::Point (0.0f, 8.0f * s), right = rightTip + juce::Point (0.0f, 8.0f * s);
    const juce::Point leftTop (a.leftGuide.x, t - 37.0f * s), rightTop (a.rightGuide.x, t - 37.0f * s);

    juce::Path tape;
    // The start moves with the supply pack's radius, and the path's end does the same with the
    // take-up pack, so the tape follows the packs as they shrink and grow.
    tape.startNewSubPath (a.supply.x - (packs.first - 2.0f), a.supply.y + 10.0f * s);
    tape.quadraticTo (left.translated (-20.0f, 0.0f), left);
    tape.cubicTo (left.translated (20.0f, 0.0f), { a.leftGuide.x - 30.0f, t - 25.0f * s }, leftTop);
    tape.cubicTo (leftTop.translated (20.0f, 0.0f), { a.block.getX(), t }, { a.block.getX() + 10.0f, t });
    tape.lineTo (a.capstan.x, t);
    tape.cubicTo ({ a.capstan.x + 30.0f, t }, { a.rightGuide.x - 20.0f, t - 25.0f * s }, rightTop);
    tape.cubicTo ({ a.rightGuide.x + 30.0f, t - 25.0f * s }, right.translated (-20.0f, 0.0f), right);
    tape.quadraticTo (right.translated (20.0f, 0.0f), { a.takeUp.x + packs.second - 2.0f, a.takeUp.y + 10.0f * s });

    g.setColour (tapeColour);
    g.strokePath (tape, juce::PathStrokeType (5.0f * s));
}

void drawArm (juce::Graphics& g, juce::Point<float> pivot, float angle, float s)
{
    const auto length = armLength * s;
    // Restores the transform on leaving; without it, whatever is drawn next would be turned along
    // with this arm.
    const juce::Graphics::ScopedSaveState saved (g);
    g.addTransform (juce::AffineTransform::rotation (angle, pivot.x, pivot.y));

    juce::Path bar;
    bar.startNewSubPath (pivot.x - 6.0f, pivot.y);
    bar.lineTo (pivot.x + 6.0f, pivot.y);
    bar.lineTo (pivot.x + 4.0f, pivot.y + length);
    bar.lineTo (pivot.x - 4.0f, pivot.y + length);
    bar.closeSubPath();

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x4c));
    // The shadow is shifted inside the rotated space, so its offset turns with the arm.
    g.fillPath (bar, juce::AffineTransform::translation (2.0f, 2.0f));
    g.setGradientFill (
        { armLight, { pivot.x - 12.0f, pivot.y }, armDark, { pivot.x + 12.0f, pivot.y + length }, false });
    g.fillPath (bar);
    g.setColour (outline);
    g.strokePath (bar, juce::PathStrokeType (1.0f));

    drawScrew (g, pivot, 9.0f);

    const juce::Point tip (pivot.x, pivot.y + length);
    g.setGradientFill ({ juce::Colours::white, tip.translated (-8.0f, -8.0f), juce::Colour (0xff808080),
                         tip.translated (8.0f, 8.0f), true });
    g.fillEllipse (juce::Rectangle (16.0f, 16.0f).withCentre (tip));
}

void drawReel (juce::Graphics& g, juce::Point<float> centre, float pack, const LoungeDeckScene& scene, float s)
{
    g.setColour (packColour);
    g.fillEllipse (juce::Rectangle (2.0f * pack, 2.0f * pack).withCentre (centre));

    if (! scene.reelFlange.isValid())
        return;

    const auto& flange = scene.reelFlange;
    // Sizes the picture by its width to the flange's diameter: at a scale of 1, a picture 400 wide
    // gets 152 / 400 = 0.38. The hub below uses the same factor, so it is measured in the
    // picture's pixels.
    const auto k = 2.0f * flangeRadius * s / (float) flange.getWidth();
    // The picture's centre goes to the origin first, so that it spins about its middle; the move
    // to the reel has to come last, or it would be rotated and scaled as well.
    const auto placed = juce::AffineTransform::translation (-flange.getWidth() * 0.5f, -flange.getHeight() * 0.5f)
                            .rotated (scene.reelAngle)
                            .scaled (k)
                            .translated (centre.x, centre.y);
    g.drawImageTransformed (flange, placed);
    g.setColour (outline);
    g.fillEllipse (juce::Rectangle (20.0f * k, 20.0f * k).withCentre (centre));
}
} // namespace

juce::String formatLoungeTime (double seconds)
{
    // Fractions are cut off, not rounded, and minutes run on past an hour: 75.9 gives "01:15" and
    // 3600 gives "60:00".
    const auto whole = (juce::int64) seconds;
    return juce::String (whole / 60).paddedLeft ('0', 2) + ":" + juce::String (whole % 60).paddedLeft ('0', 2);
}

float loungeScale (int width, int height)
{
    // The smaller ratio keeps the whole canvas on the page: 1280 x 1024 gives 0.667, from the
    // width.
    return std::min ((float) height / canvasHeight, (float) width / canvasWidth);
}

std::pair<float, float> loungePackRadii (double positionSeconds, double durationSeconds, float scale)
{
    // An unknown length counts as a minute, which also avoids a division by zero. The clamp below
    // keeps a position outside the tape from giving a pack beyond its limits. At 15 of 60 seconds
    // and a scale of 1, the supply pack is 0.75 * 46 + 22 = 56.5 and the take-up pack 33.5.
    const auto duration = durationSeconds > 0.0 ? durationSeconds : 60.0;
    const auto done = (float) std::clamp (positionSeconds / duration, 0.0, 1.0);
    return { (1.0f - done) * packRange * scale + emptyPack * scale, done * packRange * scale + emptyPack * scale };
}

juce::String loungeUsersText (const juce::Array<LoungeOnlineUser>& users)
{
    juce::String text ("Users Online: ");

    if (users.isEmpty())
        return text + "Just You...";

    for (const auto& user : users)
        text << user.name << " (" << user.client << ")   ";

    return text;
}

std::array<juce::Rectangle<int>, 5> loungeDeckKeys (int width, int height)
{
    const auto s = loungeScale (width, height);
    // Sizes are cut to whole pixels before the row is centred, so the keys stay equal in width and
    // spacing. At 1920 x 1080, five keys of 50 with four gaps of 8 span 282; the first starts at x
    // = 821 and y = 740, and the next at 879.
    const auto keyWidth = (int) (s * 50.0f), keyHeight = (int) (s * 30.0f), gap = (int) (s * 8.0f);
    const auto top = (int) (((float) height - s * canvasHeight) * 0.5f + s * 830.0f) - (int) (s * 60.0f) - keyHeight;
    auto x = (int) (((float) width - s * canvasWidth) * 0.5f + s * 745.0f + s * 435.0f * 0.5f
                    - (float) ((5 * keyWidth + 4 * gap) / 2));

    std::array<juce::Rectangle<int>, 5> keys;

    for (auto& key : keys)
    {
        key = { x, top, keyWidth, keyHeight };
        x += keyWidth + gap;
    }

    return keys;
}

void paintLoungeDeck (juce::Graphics& g, const LoungeDeckScene& scene)
{
    const Anchors a (scene.width, scene.height);
    const auto s = a.s;
    // The same fallback as in `loungePackRadii`, so the counter and the reels agree: an unknown
    // length shows as "01:00".
    const auto duration = scene.durationSeconds > 0.0 ? scene.durationSeconds : 60.0;
    const auto packs = loungePackRadii (scene.positionSeconds, scene.durationSeconds, s);
    // The arms rest half a radian outwards, one to each side, and the swing is added to both, so
    // they move the same way.
    const auto leftAngle = scene.armSwing + 0.5f, rightAngle = scene.armSwing - 0.5f;

    drawBackground (g, scene);
    drawHeads (g, a);
    // Drawn ahead of the arms, guides and reels, which then cover the tape where they meet it.
    drawTapePath (g, a, armTip (a.leftPivot, leftAngle, s), armTip (a.rightPivot, rightAngle, s), packs);
    drawArm (g, a.leftPivot, leftAngle, s);
    drawArm (g, a.rightPivot, rightAngle, s);

    g.setColour (roller);

    for (const auto guide : { a.leftGuide, a.rightGuide })
        g.fillEllipse (juce::Rectangle (24.0f * s, 24.0f * s).withCentre (guide));

    g.fillEllipse (juce::Rectangle (8.0f, 8.0f).withCentre (a.capstan));

    drawReel (g, a.supply, packs.first, scene, s);
    drawReel (g, a.takeUp, packs.second, scene, s);

    if (scene.busy)
    {
        const juce::Point centre (a.x0, a.y0 + 255.0f * s);
        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xcc));
        g.fillEllipse (juce::Rectangle (40.0f * s, 40.0f * s).withCentre (centre));

        juce::Path arc;
        // The arc is 2 radians long, about 115 degrees, and turns at twice the reels' angle, so it
        // needs no clock of its own.
        arc.addCentredArc (centre.x, centre.y, 20.0f * s, 20.0f * s, 0.0f, 2.0f * scene.reelAngle,
                           2.0f * scene.reelAngle + 2.0f, true);
        g.setColour (green);
        g.strokePath (arc, juce::PathStrokeType (4.0f));
    }

    const juce::Rectangle counter (a.x0 - 70.0f * s, a.y0 + 360.0f * s, 140.0f * s, 35.0f * s);
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (counter, 4.0f);
    g.setColour (counterText);
    g.setFont (monoFont (20.0f * s));
    g.drawText (formatLoungeTime (scene.positionSeconds) + " / " + formatLoungeTime (duration),
                juce::Rectangle ((int) counter.getX(), (int) counter.getY(), (int) counter.getWidth(),
                                 (int) counter.getHeight()),
                juce::Justification::centred, true);

    g.setColour (green.withAlpha ((juce::uint8) 0xcc));
    g.setFont (plainFont (14.0f));
    // This line keeps a fixed height and font size at the foot of the page, whatever the deck's
    // scale.
    g.drawText (loungeUsersText (scene.users), 0, scene.height - 25, scene.width, 25, juce::Justification::centred,
                true);
}
} // namespace corvan
