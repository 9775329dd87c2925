/*
 * Draws buttons, knobs and faders offscreen with a skin switched on and checks single pixels to
 * see which picture or colour was used. Slots are filled with plain colours, so the colour of a
 * pixel names the slot it came from. The fixture's editor carries the look and its children
 * inherit it, unless a test gives the button a look of its own. Slot choice, filmstrip frames and
 * thumb sizes are checked directly, without drawing.
 */
#include "SkinFixture.h"
#include "appearance/looks/ConsoleLooks.h"
#include "appearance/looks/CustomLookAndFeel.h"
#include "appearance/looks/LookParts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/looks/SkinnedSliders.h"
#include "appearance/skins/SkinColours.h"
#include "appearance/widgets/FaceWidgets.h"
#include "harness/Views.h"

namespace corvan::test
{
namespace
{
using enum SkinImageSlot;
using namespace juce::Colours;

// Parent of the test controls that also names the one control being learned, by comparing IDs.
struct LearningEditor : juce::Component, LearnTargetSource
{
    bool isLearnTarget (const juce::String& id) const override { return id == target; }

    juce::String target;
};

class SkinnedLook : public SkinFixture
{
protected:
    SkinnedLook()
    {
        skin->setActive (true);
        editor.setLookAndFeel (&look);
        editor.addAndMakeVisible (button);
        editor.addAndMakeVisible (knob);
        button.setSize (60, 30);
        knob.setSize (60, 60);
    }

    // Samples a point 8 pixels from the left edge and halfway down the 30 pixel height, away from
    // a centred caption. The state is set without notification, so only the drawing changes.
    juce::Colour faceOf (const char* id, bool on)
    {
        button.setComponentID (id);
        button.setToggleState (on, juce::dontSendNotification);
        return pixelOf (button, 8, 15);
    }

    // The looks are declared before the components so that they are destroyed after them; a look
    // must outlive the components that use it.
    CustomLookAndFeel look;
    ConsoleButtonLook consoleLook;
    LearningEditor editor;
    juce::TextButton button;
    juce::Slider knob { juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox };
};
} // namespace

TEST_F (SkinnedLook, AButtonsIdAndStatePickItsPicture)
{
    // Taken before any picture is loaded. An unlit record key has to keep this face even when the
    // general button picture exists.
    const auto stockRecordKey = faceOf ("rec_button", false);
    fill (recOn, red);
    fill (buttonUp, green);
    fill (buttonDown, blue);
    fill (mixerButtonUp, yellow);

    EXPECT_EQ (faceOf ("rec_button", true), red);
    EXPECT_EQ (faceOf ("rec_button", false), stockRecordKey);
    EXPECT_EQ (faceOf ("any", false), green);
    EXPECT_EQ (faceOf ("any", true), blue);
    // No pressed picture was loaded for mixer buttons, so the raised one serves for both states
    // instead of the general pressed one.
    EXPECT_EQ (faceOf ("mixer_button", true), yellow);

    skin->setActive (false);
    EXPECT_NE (faceOf ("any", false), green);
}

TEST_F (SkinnedLook, ButtonsInTheSkinDesignerAreDrawnWithoutPictures)
{
    fill (buttonUp, green);
    // The window has no title bar buttons and isn't put on the desktop. It doesn't own the editor,
    // which belongs to the fixture.
    juce::DocumentWindow window ("Some Tool", black, 0, false);
    window.setContentNonOwned (&editor, false);
    EXPECT_EQ (faceOf ("any", false), green);

    window.setName ("Custom Skin");
    EXPECT_NE (faceOf ("any", false), green);
}

TEST_F (SkinnedLook, AUtilityWindowsKeysKeepTheirOwnColoursEvenDarkOnes)
{
    juce::DocumentWindow window ("Plugin Manager", black, 0, false);
    window.setContentNonOwned (&editor, false);
    const auto stockFace = faceOf ("any", false);
    EXPECT_GT (stockFace.getBrightness(), 0.5f);

    button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff005500));
    const auto darkGreen = faceOf ("any", false);
    EXPECT_LT (darkGreen.getBrightness(), 0.5f);
    // Shading may change the exact values, so the test asks only that green is more than twice the
    // stronger of the other two channels.
    EXPECT_GT (darkGreen.getGreen(), 2 * juce::jmax (darkGreen.getRed(), darkGreen.getBlue()));
}

TEST_F (SkinnedLook, OnlyTheLearnTargetIsRinged)
{
    // On a black picture, any blue at the sampled point has to come from the ring.
    fill (buttonUp, black);
    editor.target = "loop_in";

    EXPECT_EQ (faceOf ("loop_out", false), black);
    EXPECT_GT (faceOf ("loop_in", false).getBlue(), 60);
}

TEST_F (SkinnedLook, PanAndTrimKnobsBorrowAPictureUntilTheSkinHasTheirOwn)
{
    // Columns are the knob's ID, the slot used while the skin is off and the slot used while it is
    // on. "AUX1_PAN" counts as a pan knob despite its prefix, whereas "AUX1_2" stays yellow.
    const std::tuple<const char*, SkinImageSlot, SkinImageSlot> knobs[] = {
        { "EQ_LOW_1", knobRed, knobRed }, { "AUX1_2", knobYellow, knobYellow }, { "AUX1_PAN", knobYellow, knobPan },
        { "PAN_3", knobYellow, knobPan }, { "TRIM_3", knobWhite, knobTrim },    { "WOW", knobWhite, knobWhite }
    };
    fill (knobPan);
    fill (knobTrim);

    for (const auto active : { false, true })
    {
        skin->setActive (active);

        for (const auto& [id, borrowed, own] : knobs)
            EXPECT_EQ (skinned::knobSlotFor (*skin, id), active ? own : borrowed) << id;
    }
}

TEST_F (SkinnedLook, ASquareKnobPictureTurnsUnlessItIsCalledAFilmstrip)
{
    fill (knobWhite, red);
    // At the end of its travel the picture is turned, which leaves the corner at (3, 3) uncovered
    // while the centre stays red. As a filmstrip it is a single frame drawn upright, so it fills
    // the corner too.
    knob.setValue (knob.getMaximum());
    EXPECT_EQ (pixelOf (knob, 30, 30), red);
    EXPECT_NE (pixelOf (knob, 3, 3), red);

    auto options = skin->getOptions();
    options.knobModes[knobWhite] = KnobMode::filmstrip;
    skin->setOptions (options);
    EXPECT_EQ (pixelOf (knob, 3, 3), red);
}

TEST_F (SkinnedLook, AFilmstripShowsItsLastFrameOnlyAtTheEndOfTheTravel)
{
    // 640 / 10 gives 64 square frames, numbered 0 to 63. A proportion of 0.999 gives 0.999 * 63 =
    // 62.9, which is cut to frame 62 at 620; rounding would show the last frame too early.
    const juce::Image strip (juce::Image::ARGB, 10, 640, true);

    for (const auto& [proportion, top] : { std::pair { 0.0f, 0 }, { 0.999f, 620 }, { 1.0f, 630 } })
        EXPECT_EQ (skinned::filmstripFrame (strip, proportion), juce::Rectangle (0, top, 10, 10));
}

TEST_F (SkinnedLook, AFadersTravelLeavesRoomForItsCap)
{
    juce::Slider fader (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    fader.setSize (44, 220);
    EXPECT_EQ (look.getSliderThumbRadius (fader), 33);

    fill (faderVertical);
    // With the square cap picture the radius is 22, half the fader's width of 44.
    EXPECT_EQ (look.getSliderThumbRadius (fader), 22);
}

TEST_F (SkinnedLook, AConsoleKeyTakesTheSkinsFaceOrGivesWayToTheMinimalLook)
{
    button.setLookAndFeel (&consoleLook);
    button.setColour (juce::TextButton::buttonColourId, stockKeyFace);
    skin->setColour (SkinColourSlot::buttonFace, "0000c0");
    // Only the hue is compared, because shading changes the brightness; 0000c0 and pure blue share
    // the same hue.
    EXPECT_NEAR (faceOf ("any", false).getHue(), blue.getHue(), 0.01f);

    ModernLookAndFeel minimal;
    editor.setLookAndFeel (&minimal);
    const auto throughConsoleLook = faceOf ("any", false);
    // Without a look of its own, the button inherits the minimal look from the editor. Both ways
    // must give the same pixel.
    button.setLookAndFeel (nullptr);
    EXPECT_EQ (throughConsoleLook, faceOf ("any", false));
    // The minimal look is local and would be gone before the editor, so it has to be detached
    // here.
    editor.setLookAndFeel (nullptr);
}

TEST_F (SkinnedLook, AConsoleKeyOfItsOwnColourKeepsItsInkUnderASkinsCaptionColour)
{
    button.setLookAndFeel (&consoleLook);
    button.setButtonText ("CLR");
    button.setColour (juce::TextButton::textColourOffId, white);

    const auto caption = [&] (juce::Colour face, const juce::String& skinInk)
    {
        button.setColour (juce::TextButton::buttonColourId, face);
        skin->setColour (SkinColourSlot::buttonText, skinInk);
        return button.createComponentSnapshot (button.getLocalBounds());
    };

    // Compares pixel by pixel, since two snapshots never share their pixel data and would be
    // unequal as image objects.
    const auto sameImage = [] (const juce::Image& a, const juce::Image& b)
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;

        return true;
    };

    const juce::Colour clearKey (0xffc0392b);
    // An empty string removes the skin's caption colour. With the key's own face the caption stays
    // white either way; on the stock face the skin's colour must show.
    EXPECT_TRUE (sameImage (caption (clearKey, ""), caption (clearKey, "43444a")));
    EXPECT_FALSE (sameImage (caption (stockKeyFace, ""), caption (stockKeyFace, "43444a")));
}

TEST (FaceWidgets, TheBadgeAnswersOnlyAReleaseInsideIt)
{
    LegacyBusBadge badge;
    auto clicks = 0;
    badge.onClick = [&] { ++clicks; };
    badge.setSize (15, 15);

    // The badge covers x from 0 up to but not including 15, so of the three releases only the one
    // at 14 counts.
    for (const auto x : { 14.0f, 15.0f, -1.0f })
        badge.mouseUp (mouseEventOn (badge, { x, 5.0f }, {}));

    EXPECT_EQ (clicks, 1);
}

TEST (FaceWidgets, ScanLinesDarkenEveryThirdRowAtAnySize)
{
    CrtScanlineOverlay overlay;

    // Half of either size, 30 or 60, is a multiple of 3, so row 0 falls on a dark line in both
    // cases, and so does row 3.
    for (const auto side : { 60, 120 })
    {
        overlay.setSize (side, side);
        const auto alphaAt = [&] (int row) { return pixelOf (overlay, side / 2, side / 2 + row).getAlpha(); };
        EXPECT_GT (alphaAt (0), alphaAt (1) + 25);
        EXPECT_GT (alphaAt (3), alphaAt (2) + 25);
    }
}
} // namespace corvan::test
