/*
 * Operates the skin editor through its captions, as a user would, and compares what the fields
 * show with what the skin has stored. The window lives in a slot and works on the skin from the
 * fixture, and messages are run after typing so that delayed updates arrive before a field is
 * read.
 */
#include "appearance/SkinFixture.h"
#include "appearance/designer/SkinEditorWindow.h"
#include "harness/Messages.h"
#include "harness/Views.h"

namespace corvan::test
{
namespace
{
class SkinEditor : public SkinFixture
{
protected:
    /** Returns what the field shows afterwards. */
    juce::String type (const juce::String& caption, const juce::String& text)
    {
        auto& field = controlNamed<juce::Label> (window, caption);
        // The synchronous notice makes the editor take the text at once, and it may then replace
        // it with the stored value.
        field.setText (text, juce::sendNotificationSync);
        runPendingMessages();
        return field.getText();
    }

    bool isEnabled (const juce::String& button) { return controlNamed<juce::Button> (window, button).isEnabled(); }

    ToolWindowSlot<SkinEditorWindow> slot;
    // A reference into the slot, so the slot must come first, and the reference is dead once the
    // slot is closed.
    SkinEditorWindow& window = slot.raise ("");
};
} // namespace

TEST_F (SkinEditor, FieldsTakeFactorsAndPercentagesAndShowWhatWasStored)
{
    // A small number counts as a factor, so 2 becomes 200 %, while 150 is a percentage already.
    // 900 is held to 250 and -50 to 50; text that is no number gives 100, and a word that is no
    // colour code leaves the field empty.
    for (const auto& [caption, typed, shown] : { std::tuple { "Zoom %", "150", "150" },
                                                 { "Zoom %", "2", "200" },
                                                 { "Zoom %", "900", "250" },
                                                 { "Text %", "big", "100" },
                                                 { "Tape %", "-50", "50" },
                                                 { "Pan X", "-12 px", "-12" },
                                                 { "Text Y", "+700", "600" },
                                                 { "VU glass", "#AABBCC", "aabbcc" },
                                                 { "Tape path", "red", "" } })
        EXPECT_EQ (type (caption, typed), shown) << caption << " " << typed;

    // The rows share one skin, so the last value typed in each field remains: zoom 2.5 from 900,
    // text Y 600 from +700.
    EXPECT_EQ (skin->getOptions().framing, (SkinFraming { 2.5f, -12, 5, 0, -35, 0.5f, 0, 600, 1.0f }));
    EXPECT_FALSE (controlNamed<juce::Button> (window, "Auto framing").getToggleState());

    // Automatic framing, switched off by the typing, comes back and puts its own zoom in the
    // field.
    click (window, "Auto framing");
    EXPECT_EQ (controlNamed<juce::Label> (window, "Zoom %").getText(), "123");
}

TEST_F (SkinEditor, ResetViewSparesTheTicksAndTheReelShadow)
{
    for (const auto* option : { "Draw knob tick marks", "Knob shadow", "Rack screws", "Reel shadow",
                                "Masking tape strip", "Marker effect", "Text follows tape" })
        click (window, option);

    type ("Bench text", "123456");
    click (window, "Reset View");

    // Seven switches and a colour were changed. Ticks and reel shadow stay off, and the rest
    // returns to the defaults but for automatic framing.
    EXPECT_EQ (skin->getOptions(), (SkinOptions { .knobTicks = false, .reelShadow = false, .autoFrame = false }));
}

TEST_F (SkinEditor, SavesLoadsAndDeletesASkin)
{
    EXPECT_FALSE (isEnabled ("Export...") || isEnabled ("Delete") || isEnabled ("Templates / Skins"));
    click (window, "Save Skin...");
    // Accepts the name offered, which the list further down shows to be "My Skin".
    answerAlert ("Save");
    EXPECT_EQ (openAlert()->getProperties()["bodyText"], "This skin is empty -- load at least one image first.");
    answerAlert ("OK");

    fill (SkinImageSlot::chassis);
    click (window, "Save Skin...");
    answerAlert ("Save");
    click (window, "Reset All");
    answerAlert ("OK");
    EXPECT_EQ (skin->countLoadedImages(), 0);

    auto& savedSkins = controlNamed<juce::ComboBox> (window, "Saved Skins");
    // A combo box sends no notice when its selection stays the same. Clearing it silently first
    // makes the choice below count as a change, which loads the skin.
    savedSkins.setSelectedId (0, juce::dontSendNotification);
    savedSkins.setSelectedItemIndex (0, juce::sendNotificationSync);
    EXPECT_TRUE (skin->replaces (SkinImageSlot::chassis));
    EXPECT_TRUE (isEnabled ("Export...") && isEnabled ("Delete"));

    click (window, "Delete");
    answerAlert ("Cancel");
    EXPECT_EQ (listInstalledSkins(), juce::StringArray ("My Skin"));

    click (window, "Delete");
    // The question outlives its window, and its answer must still delete the skin.
    slot.close();
    answerAlert ("OK");
    EXPECT_TRUE (listInstalledSkins().isEmpty());
}
} // namespace corvan::test
