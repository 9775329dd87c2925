/*
 * Holds pictures against the layout geometry by sampling pixels at computed places, so that a
 * picture and the layout cannot drift apart unnoticed. The stock pictures are read directly, while
 * the skin tests install the factory skins first and then ask the skin in force. Both ways meet in
 * one shared check of the console's meters and fader slots. The remaining tests cover the fader
 * laws, the shrinking of fine lines and what a new version of a skin does to a live one.
 */
#include "SkinFixture.h"
#include "appearance/ScaledImages.h"
#include "appearance/StockImages.h"
#include "appearance/geometry/ConsoleGeometry.h"
#include "appearance/geometry/FaceGeometry.h"
#include "appearance/skins/FactorySkins.h"
#include "harness/Machine.h"
#include "support/FactoryContent.h"

#include <thread>

namespace corvan::test
{
namespace
{
using enum SkinImageSlot;
using Area = juce::Rectangle<int>;

// Takes a place in canvas units, so that one place can be read from a picture of any size. The
// multiplication must come first: dividing first in whole numbers would give 0 for places inside
// the canvas.
juce::Colour colourOnFace (const juce::Image& picture, juce::Point<int> place)
{
    return picture.getPixelAt (place.x * picture.getWidth() / geometry::canvasWidth,
                               place.y * picture.getHeight() / geometry::canvasHeight);
}

void expectMetersAndSlotsUnderTheStrips (const juce::Image& picture)
{
    // The strips are placed relative to the console and the parts relative to their strip, so a
    // place on the face is the sum of console, strip and local offsets.
    const auto console = geometry::skinnedFaceLayout().console;

    for (const auto strip : geometry::consoleLayout (console.getWidth(), console.getHeight(), false).strips)
    {
        const auto parts = geometry::stripLayout (strip.getWidth(), strip.getHeight(), geometry::skinnedStrip);
        const auto brightnessAt = [&] (int x, int y) {
            return colourOnFace (picture, (console.getPosition() + strip.getPosition()).translated (x, y))
                .getBrightness();
        };

        // Ten units above the meter's lower end. The row must be bright five units inside either
        // edge and dark just past the right one, so a meter drawn a few units too far left or
        // right fails.
        const auto meterY = parts.meter.getBottom() - 10;
        EXPECT_GT (brightnessAt (parts.meter.getX() + 5, meterY), 0.6f);
        EXPECT_GT (brightnessAt (parts.meter.getRight() - 5, meterY), 0.6f);
        EXPECT_LT (brightnessAt (parts.meter.getRight() + 1, meterY), 0.3f);
        EXPECT_LT (brightnessAt (parts.fader.getCentreX() - 1, parts.fader.getCentreY()), 0.1f);
    }
}

class FactorySkins : public SkinFixture
{
protected:
    FactorySkins() { installFactorySkins(); }

    static juce::File folderOf (const char* name) { return getSkinsFolder().getChildFile (name); }

    // Stands in for a new start of the program. The install runs while no skin is held here, so it
    // sees the marker files as the test left them, and the restart then provides the skin again.
    void startAgain()
    {
        skin.reset();
        installFactorySkins();
        restart();
    }
};
} // namespace

TEST (StockArtwork, EveryPictureIsThereAtItsSize)
{
    // Comparing the two truths catches both faults: a picture that is missing, and one that turns
    // up in the three slots that have none.
    for (const auto slot : skinImageSlots)
        EXPECT_EQ (stockImage (slot).isNull(), slot == backdrop || slot == knobPan || slot == knobTrim)
            << infoOf (slot).id;

    EXPECT_EQ (stockImage (chassis).getBounds(), Area (3000, 2000));
    // A knob is a column of square frames: 16384 / 128 gives 128 frames, and the 9600 / 75 of the
    // strum knob below gives 128 as well.
    EXPECT_EQ (stockImage (knobRed).getBounds(), Area (128, 16384));
    EXPECT_EQ (stockImage (faderVertical).getBounds(), Area (90, 136));
    EXPECT_EQ (stockImage (effectPanel).getBounds(), Area (1920, 971));
    EXPECT_EQ (stockImage (FixedImage::tapeRoom).getBounds(), Area (1536, 1024));
    EXPECT_EQ (stockImage (FixedImage::strumPlateFace).getBounds(), Area (1344, 768));
    EXPECT_EQ (stockImage (FixedImage::strumKnob).getBounds(), Area (75, 9600));
    EXPECT_EQ (stockImage (FixedImage::strumButtonDown).getBounds(), Area (96, 60));
}

TEST (StockArtwork, IsDecodedOnceWhicheverThreadAsksFirst)
{
    // The thread and the call below race for the first decoding, and either may win.
    std::jthread ahead (decodeFacePictures);
    const auto here = stockImage (maskingTape);
    ahead.join();

    // Copies of a juce::Image share their pixels, so equal addresses mean that both calls returned
    // the same decoded picture. A second decoding would have pixels of its own.
    EXPECT_EQ (here.getPixelData(), stockImage (maskingTape).getPixelData());
    EXPECT_EQ (stockImage (chassis).getBounds(), Area (3000, 2000));
}

TEST (StockArtwork, AKnobPointsToTheLowerLeftFirstAndToTheLowerRightLast)
{
    const auto strip = stockImage (knobWhite);
    // Row 80 of a frame is 16 below its middle at 64. Column 52 is 12 to the left of the middle
    // and 75 is 11 to the right, so a dark pixel there shows which lower corner the pointer turns
    // to.
    const auto isPointer = [&] (int frame, int x)
    { return strip.getPixelAt (x, frame * 128 + 80).getBrightness() < 0.3f; };

    EXPECT_TRUE (isPointer (0, 52) && ! isPointer (0, 75));
    EXPECT_TRUE (isPointer (127, 75) && ! isPointer (127, 52));
}

TEST (StockArtwork, TheChassisHasAMeterAndASlotUnderEachStrip)
{
    expectMetersAndSlotsUnderTheStrips (stockImage (chassis));
}

TEST (StockArtwork, TheFaderScalesTellTheTruth)
{
    Machine machine;

    // Goes from decibels to a fader position by the law, then through the parameter to a gain and
    // back to decibels. A law that disagrees with its parameter's range would put the fader beside
    // the wrong mark.
    for (const auto& [parameter, law] : { std::pair { &machine.parameters.track (0).volume, geometry::channelFaderLaw },
                                          { &machine.parameters.aux1Return, geometry::channelFaderLaw },
                                          { &machine.parameters.masterVolume, geometry::masterFaderLaw } })
    {
        for (const auto decibels : { 6.0f, 0.0f, -30.0f })
        {
            parameter->setNormalised (law.positionOf (decibels));
            EXPECT_NEAR (juce::Decibels::gainToDecibels (parameter->get()), decibels, 0.01f) << parameter->getId();
        }
    }
}

TEST (StockArtwork, TheGlassCoverKeepsToItsArea)
{
    const auto glass = stockImage (glassCover);

    // Looks at every third unit each way, which keeps the scan short. Outside the area an alpha of
    // up to 2 in 255 is let pass, and the assertion stops at the first failure instead of
    // reporting thousands.
    for (int y = 0; y < geometry::canvasHeight; y += 3)
        for (int x = 0; x < geometry::canvasWidth; x += 3)
            ASSERT_TRUE (geometry::glassCoverArea.contains (x, y) || colourOnFace (glass, { x, y }).getAlpha() < 3)
                << x << ", " << y;
}

TEST (ScaledImages, FineLinesAverageOutInsteadOfBreakingUp)
{
    juce::Image lines (juce::Image::RGB, 512, 8, true);

    // One white column in four on black makes a mean brightness of 0.25.
    for (int x = 0; x < lines.getWidth(); x += 4)
        lines.clear ({ x, 0, 1, 8 }, juce::Colours::white);

    // Each new column stands for 512 / 37, or about 13.8, old ones. Picking single pixels would
    // give 0 or 1 here, where averaging stays near 0.25.
    const auto small = resampled (lines, 37, 4);

    for (int x = 1; x < small.getWidth() - 1; ++x)
        EXPECT_NEAR (small.getPixelAt (x, 2).getBrightness(), 0.25f, 0.03f) << x;
}

TEST_F (FactorySkins, EachIsInstalledAndLoadsWithItsOwnPicturesAndFraming)
{
    // Each row holds the name, the version in the marker file, the number of pictures loaded and
    // the vertical tape offset.
    for (const auto& [name, version, pictures, tapeY] : { std::tuple { "Fenwick Zoom", "1", 1, -38 },
                                                          { "Garrow", "12", 32, -35 },
                                                          { "Halden", "10", 34, -25 },
                                                          { "Wexley 16", "10", 33, -50 } })
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (factoryMarkerIn (folderOf (name)).loadFileAsString(), version);
        ASSERT_TRUE (skin->loadSkin (name).wasOk());
        EXPECT_EQ (skin->countLoadedImages(), pictures);
        EXPECT_FALSE (skin->getOptions().autoFrame);
        EXPECT_EQ (skin->getOptions().framing.tapeY, tapeY);
        expectMetersAndSlotsUnderTheStrips (skin->imageInForce (chassis));
    }

    // The last skin of the loop, Wexley 16, is still loaded here, so these two lines depend on the
    // order of the rows.
    EXPECT_EQ (skin->getOptions().knobModes[knobTrim], KnobMode::filmstrip);
    EXPECT_EQ (skin->getOptions().colours[SkinColourSlot::counterInk], juce::Colour (0xfff0e08a));
}

TEST_F (FactorySkins, AnUpdateRefreshesTheLiveSkinOnlyIfThatCameFromIt)
{
    ASSERT_TRUE (skin->loadSkin ("Fenwick Zoom").wasOk());
    // Three changes made after loading, which a reload of the skin would undo in part. They show
    // below whether one took place.
    skin->setActive (false);
    skin->setOption (&SkinOptions::knobTicks, false);
    fill (buttonUp);

    // An older version in the marker makes the install renew Garrow. The live skin came from
    // another folder, so its added picture and its tick setting must survive.
    fileHolding (factoryMarkerIn (folderOf ("Garrow")), bytesOf ("11"));
    startAgain();
    EXPECT_EQ (factoryMarkerIn (folderOf ("Garrow")).loadFileAsString(), "12");
    EXPECT_TRUE (skin->hasImage (buttonUp));
    EXPECT_FALSE (skin->getOptions().knobTicks);

    // Now the live skin's own folder is out of date. Its pictures and options are read afresh, but
    // it stays switched off and keeps its name.
    fileHolding (factoryMarkerIn (folderOf ("Fenwick Zoom")), bytesOf ("0"));
    startAgain();
    EXPECT_FALSE (skin->hasImage (buttonUp));
    EXPECT_TRUE (skin->hasImage (backdrop));
    EXPECT_TRUE (skin->getOptions().knobTicks);
    EXPECT_FALSE (skin->isActive());
    EXPECT_EQ (skin->getPreset(), "Fenwick Zoom");
}
} // namespace corvan::test
