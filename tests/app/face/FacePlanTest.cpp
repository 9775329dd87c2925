/*
 * Checks the geometry that planFace computes for an editor size, then the reel angles and the
 * painted area of the deck. A plan holds its boxes in canvas coordinates, and its toEditor
 * transform carries them to the editor, so overlaps are tested on the canvas and visibility in the
 * editor. The canvas measures 1699 by 1133 at scale 1, which is why those numbers return in the
 * sizes below; the wide face may stretch it.
 */
#include "app/face/FacePlan.h"

#include "app/face/DeckPainter.h"
#include "app/face/Scenery.h"
#include "appearance/geometry/ConsoleGeometry.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
using Box = juce::Rectangle<int>;

// The console is in the list too, so a control that slides over it is caught just like two
// controls that meet.
std::vector<Box> boxesBesideTheConsole (const FacePlan& plan)
{
    const auto& c = plan.controls;
    std::vector<Box> boxes { c.console,    c.midiLearn, c.eject,        c.formatDisplay, c.counter, c.tapeStrip,
                             c.cursorTool, c.brushTool, c.clearDefects, c.click,         c.monitor, c.wave,
                             c.zoomKnob,   c.wear,      c.wearRateKnob, c.soundOnSound,  c.punch,   c.loopClear,
                             c.loopIn,     c.loopOut,   c.loopToggle,   plan.mixdownKey };

    boxes.insert (boxes.end(), c.transportKeys.begin(), c.transportKeys.end());
    boxes.insert (boxes.end(), c.tapeKnobs.begin(), c.tapeKnobs.end());
    return boxes;
}

juce::Rectangle<float> inEditor (const FacePlan& plan, Box box)
{
    return box.toFloat().transformedBy (plan.toEditor);
}
} // namespace

TEST (FacePlan, FitsAndCentresTheCanvas)
{
    // The width would allow a scale of 2000 / 1699 = 1.18, the height 906 / 1133 = 0.80. The
    // smaller one wins, so the canvas fills the height and has its spare room at the sides.
    const auto plan = planFace (FaceVariant::skinned, { 2000, 906 }, {});
    const auto canvas = inEditor (plan, plan.canvas);

    EXPECT_NEAR (plan.scale(), 906.0 / 1133.0, 1e-5);
    EXPECT_NEAR (canvas.getCentreX(), 1000.0, 0.01);
    EXPECT_NEAR (canvas.getY(), 0.0, 0.01);
}

TEST (FacePlan, ZoomsOnlyTheSkinnedFaceAndCutsAThirdAtTheTop)
{
    // The editor has the size of the canvas, so the scale is the zoom alone, and 9 is limited to
    // 2.5. The canvas then is 1.5 * 1133 = 1699.5 too high, of which 33%, about 561, lies above
    // the editor. The pan is in canvas units: 10 * 2.5 = 25 in the editor.
    const SkinFraming framing { .viewZoom = 9.0f, .panX = 10 };
    const auto skinned = planFace (FaceVariant::skinned, { 1699, 1133 }, framing);

    EXPECT_FLOAT_EQ (skinned.scale(), 2.5f);
    EXPECT_NEAR (inEditor (skinned, skinned.canvas).getY(), -0.33 * 1.5 * 1133, 0.01);
    EXPECT_NEAR (inEditor (skinned, skinned.canvas).getCentreX(), 849.5 + 25.0, 0.01);
    EXPECT_TRUE (planFace (FaceVariant::minimal, { 1699, 1133 }, framing).toEditor.isIdentity());
}

TEST (FacePlan, KeepsTheTopKeysInSightOfAZoomedFace)
{
    const Box editor { 1920, 1056 };
    const auto plan = planFace (FaceVariant::skinned, editor, standardFraming);

    for (auto key : { plan.controls.eject, plan.controls.midiLearn, plan.mixdownKey })
        EXPECT_TRUE (editor.toFloat().contains (inEditor (plan, key))) << key.toString();
}

TEST (FacePlan, StretchesTheWideCanvasWithinLimits)
{
    // With the height fixed at 1133 the canvas takes the editor's width, but no less than 1699 and
    // no more than 2400.
    for (auto [width, canvasWidth] : { std::pair { 1133, 1699 }, { 2000, 2000 }, { 3399, 2400 } })
        EXPECT_EQ (planFace (FaceVariant::wide, { width, 1133 }, {}).canvas.getWidth(), canvasWidth);
}

TEST (FacePlan, LetsNoControlsOverlapOrLeaveTheCanvas)
{
    for (auto variant : { FaceVariant::skinned, FaceVariant::minimal, FaceVariant::wide })
    {
        // At this height the wide canvas takes each of these widths as it is, so every step is a
        // layout of its own, and a gap that closes at a single width is found.
        for (int width = 1699; width <= 2400; ++width)
        {
            const auto plan = planFace (variant, { width, 1133 }, {});
            const auto boxes = boxesBesideTheConsole (plan);

            for (auto box = boxes.begin(); box != boxes.end(); ++box)
            {
                ASSERT_TRUE (! box->isEmpty() && plan.canvas.contains (*box)) << width << ": " << box->toString();

                // Starting behind box compares each pair once and no box with itself.
                for (auto other = box + 1; other != boxes.end(); ++other)
                    ASSERT_FALSE (box->intersects (*other))
                        << width << ": " << box->toString() << " and " << other->toString();
            }
        }
    }
}

TEST (FacePlan, KeepsTheTrackNamesClearOfTheEditorsEdges)
{
    constexpr float leastMargin = 6.0f;

    for (auto [variant, strip] : { std::pair { FaceVariant::minimal, geometry::minimalStrip },
                                   std::pair { FaceVariant::wide, geometry::wideStrip } })
    {
        for (const Box editor : { Box { 1920, 1037 }, Box { 1366, 720 }, Box { 1280, 1000 }, Box { 848, 517 },
                                  Box { 2560, 1390 }, Box { 3440, 1390 } })
        {
            const auto plan = planFace (variant, editor, {});
            const auto console = plan.controls.console;

            for (const auto& bounds : geometry::consoleLayout (console.getWidth(), console.getHeight(), true).strips)
            {
                // The name is placed within its strip, the strip within the console and the
                // console on the canvas. Both offsets must be added before toEditor can apply.
                const auto name = geometry::stripLayout (bounds.getWidth(), bounds.getHeight(), strip).name
                                  + bounds.getPosition() + console.getPosition();

                EXPECT_TRUE (editor.toFloat().reduced (leastMargin).contains (inEditor (plan, name)))
                    << (int) variant << " in " << editor.toString() << ": " << inEditor (plan, name).toString();
            }
        }
    }
}

TEST (DeckPose, TurnsTheEmptierReelFasterAndByTheShorterWay)
{
    DeckPose pose;
    // From 6.2 to 0.1 the short way leads through a full turn: 0.1 - 6.2 + 6.2832 = 0.1832, not
    // -6.1. The supply reel gets 0.122 of it and the take-up reel 0.366, three times as much.
    pose.turnReels (6.2, 0.1);

    EXPECT_NEAR (pose.supplyAngle, 0.1832 * 50 / 75, 1e-3);
    EXPECT_NEAR (pose.takeupAngle, 0.1832 * 50 / 25, 1e-3);
}

TEST (DeckPainter, StaysInsideTheAreaThatIsRepainted)
{
    const auto deck = geometry::skinnedDeck;
    // findOpaqueContentCentre answers in fractions of the image size, and with one half each way
    // if nothing is opaque.
    const juce::Point nothing { 0.5f, 0.5f };
    const auto palette = ThemePalette::builtIn (true);

    for (const auto& painter :
         { makeSkinnedDeckPainter(), makeMinimalDeckPainter (palette, false), makeMinimalDeckPainter (palette, true) })
    {
        juce::Image image (juce::Image::ARGB, geometry::canvasWidth, 500, true);
        juce::Graphics g (image);

        // All poses go onto one image, which thus collects the whole travel of the arms before it
        // is examined.
        for (auto armAngle : { -0.6f, -0.5f, 0.0f, 0.5f, 0.6f })
            painter->paintMovingParts (g, deck, { .armAngle = armAngle, .headGapMs = 1000.0f, .running = true });

        EXPECT_NEAR (findOpaqueContentCentre (image).x * geometry::canvasWidth, deck.centre.x, 3.0);
        EXPECT_EQ (findOpaqueContentCentre (image.getClippedImage (DeckPainter::areaBetweenReels (deck))), nothing);

        // This erases the claimed area, so it has to come last. Anything painted outside that area
        // stays behind and is found.
        image.clear (DeckPainter::areaOfMovingParts (deck));
        EXPECT_EQ (findOpaqueContentCentre (image), nothing);
    }
}
} // namespace corvan::test
