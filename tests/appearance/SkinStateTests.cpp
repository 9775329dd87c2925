/*
 * Tests the state a skin manager keeps between runs and the colours and pictures it hands to the
 * drawing code. Changes go in through the manager's setters or a hand-written state file. They are
 * then read back as stored options, as the options in force, which depend on whether the skin is
 * on, or after a restart.
 */
#include "appearance/SkinFixture.h"
#include "appearance/skins/SkinColours.h"
#include "harness/Messages.h"

namespace corvan::test
{
using SkinState = SkinFixture;
using Slot = SkinColourSlot;

TEST_F (SkinState, StartsSwitchedOffWithTheStandardFraming)
{
    EXPECT_FALSE (skin->isActive());
    EXPECT_EQ (skin->getOptions().framing, (SkinFraming { 1.23f, 0, 5, 0, -35, 0.92f, 0, -20, 1.0f }));
    // While the skin is off, the stored framing is kept but a neutral one is in force.
    EXPECT_EQ (skin->optionsInForce().framing, SkinFraming {});
    EXPECT_EQ (skin, getSkinManager());
}

TEST_F (SkinState, HoldsTheFramingToItsRangesAndEndsAutoFraming)
{
    // Values out of range are moved to the nearest limit: a zoom of 3.0 becomes 2.5, pans of 700
    // and -700 become 600 and -600, and a text scale of 0.1 becomes 0.25.
    skin->setOption (&SkinOptions::framing, { .viewZoom = 3.0f, .panX = 700, .panY = -700, .textScale = 0.1f });
    EXPECT_EQ (skin->getOptions().framing, (SkinFraming { 2.5f, 600, -600, 0, 0, 1.0f, 0, 0, 0.25f }));
    EXPECT_FALSE (skin->getOptions().autoFrame);

    // With the file gone, a new write would show. The values that follow differ from the first
    // ones but are limited to the same result, for example 9.0 to 2.5 and -601 to -600.
    ASSERT_TRUE (getSkinStateFile().deleteFile());
    skin->setOption (&SkinOptions::framing, { .viewZoom = 9.0f, .panX = 600, .panY = -601, .textScale = 0.25f });
    EXPECT_FALSE (getSkinStateFile().exists()) << "nothing changed, so nothing is written";

    skin->setOption (&SkinOptions::autoFrame, true);
    EXPECT_EQ (skin->getOptions().framing, standardFraming);
}

TEST_F (SkinState, SurvivesARestart)
{
    SkinOptions options { false, false, false, false, false, false, { 1.7f, 1, 2, 3, 4, 0.6f, 5, 6, 2.2f }, "Pen" };
    options.textLinked = options.markerEffect = false;
    // The leading zeros have to survive: the file stores six digits without the alpha, "0000a1".
    options.colours[Slot::vuGlass] = juce::Colour (0xff0000a1);
    options.knobModes[SkinImageSlot::knobTrim] = KnobMode::rotate;
    skin->setOptions (options);
    skin->setActive (true);
    fill (SkinImageSlot::chassis, juce::Colours::blue);
    fill (SkinImageSlot::backdrop);
    // Clearing has to be stored as well, or the backdrop would return and make the count 2.
    skin->clearSlotImage (SkinImageSlot::backdrop);

    restart();

    EXPECT_EQ (skin->optionsInForce(), options);
    EXPECT_EQ (skin->countLoadedImages(), 1);
    EXPECT_EQ (skin->imageInForce (SkinImageSlot::chassis).getPixelAt (0, 0), juce::Colours::blue);
    EXPECT_TRUE (getSkinStateFile().loadFileAsString().contains ("col_vu_glass=\"0000a1\""));
}

TEST_F (SkinState, ReadsOlderAndHandEditedFiles)
{
    fill (SkinImageSlot::knobPan);
    // Values that can't be used don't spoil the rest of the file: "nan" falls back to the default,
    // 99999 is cut to 600, and knob modes 7 and -1 end up as rotate and automatic. The single
    // textColour also supplies the scribble colour.
    fileHolding (getSkinStateFile(), bytesOf (R"(<old viewZoom="1.5" tapeScale="nan" textY="99999" textColour="112233"
                                                     knobMode_knob_red="7" knobMode_knob_pan="-1"/>)"));
    restart();
    const auto& options = skin->getOptions();

    EXPECT_FALSE (options.autoFrame);
    EXPECT_EQ (options.framing, (SkinFraming { .viewZoom = 1.5f, .textY = 600 }));
    EXPECT_FALSE (options.knobShadow) << "a knob picture is taken to bring its own";
    EXPECT_EQ (options.colours[Slot::scribble], juce::Colour (0xff112233));
    EXPECT_EQ (options.knobModes[SkinImageSlot::knobRed], KnobMode::rotate);
    EXPECT_EQ (options.knobModes[SkinImageSlot::knobPan], KnobMode::automatic);
}

TEST_F (SkinState, WritesADraggedColourOnlyWhenTheDragPausesOrTheProgramEnds)
{
    for (juce::uint8 red = 0; red <= 100; ++red)
        skin->dragColour (Slot::counter, juce::Colour (red, 0, 0));

    // No messages have been handled during the loop, so the delayed write can't have happened yet.
    // Once they run, the file holds the last step only: red 100 is hexadecimal 64, hence "640000".
    EXPECT_FALSE (getSkinStateFile().exists());
    ASSERT_TRUE (runMessagesUntil ([] { return getSkinStateFile().loadFileAsString().contains ("640000"); }));

    skin->dragColour (Slot::counter, juce::Colour (0x10123456));
    // No time is given for the delay here, so the manager must write the pending colour as it is
    // destroyed. The alpha of 0x10 is replaced by full opacity.
    restart();
    EXPECT_EQ (skin->getOptions().colours[Slot::counter], juce::Colour (0xff123456));
}

TEST_F (SkinState, ColoursApplyOnlyWhileTheSkinIsOn)
{
    const auto fallback = juce::Colours::pink;
    skin->setColour (Slot::buttonFace, "#E8DCC0");
    // Four digits don't make a colour, so this slot keeps using the fallback even when the skin is
    // on.
    skin->setColour (Slot::rackName, "e8dc");

    EXPECT_EQ (skinColour (Slot::buttonFace, fallback), fallback);
    EXPECT_EQ (skin->mapButtonFace (stockKeyFacePressed), juce::Colour (0xff998b7d));

    skin->setActive (true);

    EXPECT_EQ (skinColour (Slot::rackName, fallback), fallback);
    EXPECT_EQ (skin->mapButtonFace (stockKeyFace), juce::Colour (0xffe8dcc0));
    // The pressed face is the skin's colour with its channels at about 0.87: 232 becomes 201, 220
    // becomes 191 and 192 becomes 166. A face that isn't a stock one passes through unchanged.
    EXPECT_EQ (skin->mapButtonFace (stockKeyFacePressed), juce::Colour (0xffc9bfa6));
    EXPECT_EQ (skin->mapButtonFace (fallback), fallback);
}

TEST_F (SkinState, MonitorAndLitArmButtonsKeepTheirCaptionColour)
{
    skin->setActive (true);
    skin->setColour (Slot::buttonText, "0000ff");

    // An unlit arm button takes the skin's caption colour and a lit one doesn't, while a lit mute
    // button does. The monitor button keeps its own even when unlit.
    for (const auto& [id, on, isSkinned] : { std::tuple { "MON_3", false, false },
                                             { "ARM_3", true, false },
                                             { "ARM_3", false, true },
                                             { "MUTE_3", true, true } })
    {
        juce::TextButton button;
        button.setComponentID (id);
        button.setToggleState (on, juce::dontSendNotification);
        EXPECT_EQ (skin->buttonTextColour (button, juce::Colours::red) == juce::Colours::blue, isSkinned) << id << on;
    }
}

TEST_F (SkinState, BenchesChangeOnlyOnceABenchColourIsSet)
{
    const auto fallback = juce::Colours::pink, ground = juce::Colours::black;
    skin->setActive (true);
    skin->setColour (Slot::counter, "00ff00");
    EXPECT_EQ (skinBenchColour (Slot::counter, fallback), fallback);
    EXPECT_EQ (skinBenchTextColour (ground, fallback), fallback);

    skin->setColour (Slot::benchPlate, "101010");
    EXPECT_EQ (skinBenchColour (Slot::counter, fallback), juce::Colour (0xff00ff00));
    // Without a text colour of its own, the bench derives one from the ground. On black that is a
    // light tone, with red near 0.85 * 255 = 217.
    EXPECT_NEAR (skinBenchTextColour (ground, fallback).getRed(), 0.85 * 255, 2.0);

    skin->setColour (Slot::benchText, "0000ff");
    EXPECT_EQ (skinBenchTextColour (ground, fallback), juce::Colours::blue);
}

TEST_F (SkinState, InstrumentsBorrowTheEffectPanel)
{
    skin->setActive (true);
    fill (SkinImageSlot::effectPanel);
    // Comparing juce::Image objects tells whether they share the same pixel data, not whether they
    // look alike. The two panels are both plain red, so only this tells them apart.
    EXPECT_EQ (skinDevicePanelImage (true), skin->getImage (SkinImageSlot::effectPanel));

    fill (SkinImageSlot::instrumentPanel);
    EXPECT_EQ (skinDevicePanelImage (true), skin->getImage (SkinImageSlot::instrumentPanel));
    EXPECT_EQ (skinDevicePanelImage (false), skin->getImage (SkinImageSlot::effectPanel));
}
} // namespace corvan::test
