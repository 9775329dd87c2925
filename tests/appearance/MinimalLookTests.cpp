/*
 * Paints single controls under the minimal look and reads one pixel, colour or font back. The look
 * is the application's default while a test runs, so controls made without a look of their own
 * pick it up. Changes to the palette reach the look directly, as both names refer to the same
 * object.
 */
#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/looks/SmallLooks.h"
#include "harness/Views.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
// The default look must be taken back before the look itself is destroyed. The destructor's body
// runs ahead of the members' destruction, which gives that order.
class MinimalLook : public testing::Test
{
protected:
    MinimalLook() { juce::LookAndFeel::setDefaultLookAndFeel (&look); }
    ~MinimalLook() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    // The point is at half height and near the left edge, clear of a short centred caption, so it
    // shows the key's own colour.
    static juce::Colour faceOf (juce::Button& button)
    {
        button.setSize (60, 30);
        return pixelOf (button, 8, 15);
    }

    ModernLookAndFeel look;
    // Has to stay below the look, since members are initialised in the order of declaration.
    ThemePalette& palette = look.palette;
};
} // namespace

TEST_F (MinimalLook, AButtonLightsInTheColourOfItsJob)
{
    // A trailing number does not matter, but "loop_clear_all" must not be taken for "loop_clear",
    // with which it begins.
    for (const auto& [id, lit] : { std::pair { "MUTE_3", palette.cRed },
                                   { "loop_cut", palette.cRed },
                                   { "loop_clear", palette.cSolo },
                                   { "loop_clear_all", palette.cAccent },
                                   { "AUX1_2", palette.cSend } })
    {
        juce::TextButton button;
        button.setComponentID (id);
        button.setToggleState (true, juce::dontSendNotification);
        EXPECT_EQ (faceOf (button), lit) << id;
    }
}

TEST_F (MinimalLook, TheSkinnedInterfacesButtonColoursGiveWayToTheTheme)
{
    palette.cButton = juce::Colour (0xffeeddcc);

    // The first two colours give way to the theme's button colour, the third becomes a fixed one,
    // and a colour outside these stays as set.
    for (const auto& [own, drawn] : { std::pair { 0xffd0c0b0u, 0xffeeddccu },
                                      { 0x00ffffffu, 0xffeeddccu },
                                      { 0xff222222u, 0xff2c3e50u },
                                      { 0xff123456u, 0xff123456u } })
    {
        juce::TextButton button;
        button.setColour (juce::TextButton::buttonColourId, juce::Colour (own));
        EXPECT_EQ (faceOf (button), juce::Colour (drawn));
    }
}

TEST_F (MinimalLook, TextFieldsStayLegibleWhateverTheLabelColour)
{
    // Labels take the dark 0x20 grey, a brightness of about 0.13. Text fields must not follow
    // them, or the writing would vanish on a dark ground.
    palette.isDark = true;
    palette.cDark = juce::Colour (0xff202020);
    look.applyPaletteToColourIds();

    EXPECT_EQ (look.findColour (juce::Label::textColourId), palette.cDark);
    EXPECT_GT (look.findColour (juce::TextEditor::textColourId).getBrightness(), 0.8f);
}

TEST_F (MinimalLook, TheRecordKeyIsARingInWireframeMode)
{
    juce::TextButton key;
    key.setComponentID ("rec_button");
    key.setSize (40, 30);
    EXPECT_EQ (pixelOf (key, 20, 15), palette.cRed);

    look.wireframeMode = true;
    // The ground shows through the middle of the record key, while the stop key below is filled at
    // the same point.
    EXPECT_EQ (pixelOf (key, 20, 15), phosphorGround);

    key.setComponentID ("stop_button");
    EXPECT_EQ (pixelOf (key, 20, 15), phosphorGreen);
}

TEST_F (MinimalLook, RackKeysAndTrackNamesFollowTheInterface)
{
    // The look is declared before the key, so that the key is destroyed first and never refers to
    // a dead look.
    RackButtonLook rackLook;
    SharpieLabelLook penLook;
    penLook.fontName = "No Such Face";
    penLook.textScale = 5.0f;
    juce::Label name;
    juce::TextButton key;
    key.setLookAndFeel (&rackLook);
    key.setColour (juce::TextButton::buttonColourId, juce::Colour (0xffd0c0b0));

    EXPECT_EQ (faceOf (key), palette.cButton);
    EXPECT_EQ (penLook.getLabelFont (name), boldFont (48.0f));

    // The same objects must now draw differently, so both looks have to ask for the current
    // default when used, not when made.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);

    EXPECT_NEAR (faceOf (key).getRed(), 0xd0, 10);
    EXPECT_EQ (penLook.getLabelFont (name), markerFont (69.0f));
}

TEST (Fonts, KeepTheirWeightAndPitchWhereTheNamedFaceIsMissing)
{
    const auto mono = fontNamed ("Courier New", 20.0f);
    // Narrow and wide letters of equal width prove a fixed pitch, whichever face was found.
    EXPECT_FLOAT_EQ (mono.getStringWidthFloat ("iiii"), mono.getStringWidthFloat ("MMMM"));

    for (const auto* name : { "sans-serif", "Sans-Serif", "Segoe UI", "Ink Free" })
        EXPECT_GT (fontNamed (name, 20.0f, juce::Font::bold).getStringWidthFloat ("little drum fill"),
                   fontNamed (name, 20.0f).getStringWidthFloat ("little drum fill"))
            << name;
}
} // namespace corvan::test
