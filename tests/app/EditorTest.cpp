/*
 * Starts the main editor on a bare Machine, and starts it again to see what it remembers, since
 * the theme file and the processor outlive it. A test plants settings or works the face, calls
 * restart, and reads the options, the dust cover or the stored theme back. No editor exists until
 * restart is first called.
 */
#include "app/SpoolvaneDelayAudioProcessorEditor.h"
#include "appearance/themes/ThemeFile.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
struct MainEditor : testing::Test, Machine
{
    void restart()
    {
        // The old editor has to go first: the new one is built before the assignment would release
        // it, so that two would share the processor for a moment.
        editor.reset();
        editor = std::make_unique<SpoolvaneDelayAudioProcessorEditor> (processor);
    }

    DustCoverComponent& cover() { return *descendantsOf<DustCoverComponent> (*editor).front(); }

    void clickCover() { cover().mouseDown (mouseEventOn (cover(), {}, juce::ModifierKeys::leftButtonModifier)); }

    std::unique_ptr<SpoolvaneDelayAudioProcessorEditor> editor;
};
} // namespace

TEST_F (MainEditor, FirstStartChoosesTheSkinnedFaceWithTapeAndTheWideLayout)
{
    restart();
    EXPECT_TRUE (editor->isShowingTapeRoom());
    EXPECT_TRUE (editor->getOption (FaceOption::maskingTape));
    EXPECT_EQ (minimalLook(), nullptr);
    EXPECT_FALSE (engine.hasUnsavedChanges()) << "a default is no change";

    editor->setOption (FaceOption::maskingTape, false);
    restart();
    EXPECT_TRUE (editor->getOption (FaceOption::wideLayout));
    EXPECT_FALSE (editor->getOption (FaceOption::maskingTape));
    EXPECT_EQ (processor.view.clipHoldMode, ClipHoldMode::threeSeconds);
}

TEST_F (MainEditor, TakesItsSettingsFromTheThemeFileWithinTheirLimits)
{
    // Two of these are out of bounds: 7 becomes untilCleared, and a zoom that is no number becomes
    // 1.0.
    storeThemeSetting ("useModernUI", true);
    storeThemeSetting ("clipHoldMode", 7);
    storeThemeSetting ("mainUiZoom", "nan");
    restart();

    EXPECT_NE (minimalLook(), nullptr);
    EXPECT_FALSE (editor->getOption (FaceOption::wideLayout));
    EXPECT_EQ (processor.view.clipHoldMode, ClipHoldMode::untilCleared);
    EXPECT_EQ (processor.view.mainUiZoom, 1.0f);

    // The look and the conflict callback live outside the editor, so it must take both back as it
    // goes.
    editor.reset();
    EXPECT_EQ (minimalLook(), nullptr);
    EXPECT_EQ (engine.midi.learn.onMidiLearnConflict, nullptr);
}

TEST_F (MainEditor, RemembersTheDustCoverHoweverItWasMoved)
{
    const auto isStoredDown = [] { return readThemeFile().getBoolAttribute ("showDustCover", true); };
    restart();

    // Turned back half-way, and then lifted for good: only a cover that has gone is remembered as gone.
    clickCover();
    EXPECT_TRUE (isStoredDown());
    cover().lowerDustCover();
    // Waits the two seconds out on purpose, since a late store from the lifting that was turned
    // back would show only then.
    EXPECT_FALSE (runMessagesUntil ([&] { return ! isStoredDown(); }, std::chrono::seconds (2)));

    clickCover();
    EXPECT_TRUE (isStoredDown());
    ASSERT_TRUE (runMessagesUntil ([this] { return ! cover().isVisible(); }));
    EXPECT_FALSE (isStoredDown());

    restart();
    editor->setOption (FaceOption::minimalInterface, true);
    editor->setOption (FaceOption::minimalInterface, false);
    EXPECT_FALSE (cover().isVisible());

    cover().lowerDustCover();
    restart();
    EXPECT_TRUE (cover().isVisible());

    clickCover();
    editor->setOption (FaceOption::dustCoverLocked, true);
    restart();
    clickCover();
    EXPECT_TRUE (cover().isDown());
}

TEST_F (MainEditor, HasNewsOnlyOnTheFirstStartAfterAnUpdate)
{
    // Without a stored version this is a first start and no update, so there is no news, but the
    // current version is stored. Another stored version then brings news once, as asking stores
    // the current one again.
    EXPECT_FALSE (InterfaceSettings::takeNewsOfUpdate());
    EXPECT_EQ (readThemeFile().getStringAttribute ("lastSeenVersion"), CORVAN_VERSION);

    storeThemeSetting ("lastSeenVersion", "2.0");
    EXPECT_TRUE (InterfaceSettings::takeNewsOfUpdate());
    EXPECT_FALSE (InterfaceSettings::takeNewsOfUpdate());
}

TEST_F (MainEditor, GoesBackToTheTapeRoomWhenAChangeOfRateEjectsTheReel)
{
    ASSERT_TRUE (processor.session.saveReelAs ("Take").wasOk());
    restart();
    editor->showLoadedReel();
    startDevice (44100.0, 256);

    ASSERT_TRUE (runMessagesUntil ([] { return openAlert() != nullptr; }));
    EXPECT_EQ (openAlert()->getName(), "Reel Ejected");
    EXPECT_TRUE (editor->isShowingTapeRoom());
    answerAlert ("OK");
}
} // namespace corvan::test
