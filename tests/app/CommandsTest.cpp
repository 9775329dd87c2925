/*
 * Drives the studio's commands as a user would, by command id or by the captions along a menu
 * path, and checks what that did to the engine, the windows, the menus and the stored settings.
 * Commands is another name for the fixture Studio, which gtest builds anew for each test. The
 * usual order is to start a command, let its messages run with settle or runMessagesUntil, answer
 * the alerts it raises by title and button, and then look at the result. Stored settings are read
 * back from their files or through a second Machine.
 */
#include "app/Studio.h"
#include "app/commands/FaceEntries.h"
#include "appearance/skins/SkinLibrary.h"
#include "appearance/themes/ThemeFile.h"
#include "harness/ScratchHome.h"
#include "platform/UserFolders.h"
#include "settings/panel/SettingsPanel.h"
#include "support/XmlFiles.h"

namespace corvan::test
{
namespace
{
using Commands = Studio;

TEST_F (Commands, EverySwitchOfTheMenusFlipsItsOwnTickAndNoOther)
{
    // Builds the three menus anew on each call, since a tick is fixed when its item is made. The
    // whole map is returned, so that two states can be compared in one go.
    const auto ticks = [&]
    {
        std::map<int, bool> ticked;

        for (const auto* name : { "View", "Transport", "Setup" })
        {
            const auto menu = menus.build (name);

            for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
                ticked[items.getItem().itemID] = items.getItem().isTicked;
        }

        return ticked;
    };

    using namespace command;

    for (const int id :
         { maskingTape,       showWaveform,      autoSelectWaveform, showClickOnWaveform, showNameOnWaveform,
           showTooltips,      lockDustCover,     lowCpuMode,         loopPlayback,        metronome,
           playStartsDevices, devicesStartOnBar, directMonitor,      soundOnSound,        autoWear,
           printHiss,         reverseTape,       momentaryWind,      snapVarispeed,       disableAutoDisarm,
           midiLearn })
    {
        // Expects the state from before with one tick turned, so an item that also moves another's
        // tick fails. An id that is in none of the menus makes at() throw, where operator[] would
        // quietly add it.
        auto expected = ticks();
        expected.at (id) ^= true;
        commands.run (id);
        settle();
        EXPECT_EQ (ticks(), expected) << id;
    }

    // A second Machine starts from what the switches stored, which shows that the flips outlive
    // the objects they were made in.
    Machine nextRun;
    EXPECT_TRUE (nextRun.parameters.momentaryTransport.isOn() && nextRun.engine.settings.varispeedMusicalSnap);
    EXPECT_FALSE (nextRun.engine.settings.deviceBarLaunch);
}

TEST_F (Commands, AViewSwitchSavesEveryGeneralPreferenceAndKeepsTheOtherKeys)
{
    const auto file = settingsFolder().getChildFile ("global_settings.xml");

    // The list's type is written out so that ids from command and themeMenu need not share one.
    for (const int id :
         std::initializer_list<int> { command::showClickOnWaveform, command::showNameOnWaveform,
                                      command::playStartsDevices, command::devicesStartOnBar, themeMenu::analogVu })
    {
        // Planted anew for each id, so that no round can pass on keys the round before it wrote.
        // One key is foreign to the program, and most of the expected ones are absent.
        ASSERT_TRUE (writeTextFile (file, R"(<SETTINGS stranger="kept" showTrackNameOnWave="0"/>)").wasOk());
        commands.run (id);
        settle();

        const auto root = readXmlFile (file, "SETTINGS");
        ASSERT_NE (root, nullptr);
        EXPECT_EQ (root->getStringAttribute ("stranger"), "kept") << id;

        for (const auto* key :
             { "customFolder1", "customFolder2", "showClickOnWave", "showTrackNameOnWave", "exportAlignToInPoint",
               "transportStartsDevices", "deviceBarLaunch", "minimalVuMeters", "shuttleVol" })
            EXPECT_TRUE (root->hasAttribute (key)) << id << " " << key;
    }

    // The last round planted "0" and ran analogVu, yet "1" is stored: a save writes the value in
    // memory, which the second round had flipped, over the one in the file.
    EXPECT_EQ (readXmlFile (file)->getStringAttribute ("showTrackNameOnWave"), "1");
}

TEST_F (Commands, GroupsAreCreatedFilledRenamedAndDeleted)
{
    auto& groups = engine.groups;

    choose ({ "Groups", "Create New Group..." });
    answer ("Create Group", "Cancel");
    EXPECT_FALSE (groups.isGroupEnabled (1) || engine.hasUnsavedChanges());

    // Twelve groups fit, and the thirteenth request is refused before it asks for a name. Only
    // group 10 gets a name here; the others are saved with an empty one and appear as "Group 1"
    // and so on.
    for (int group = 1; group <= 12; ++group)
    {
        choose ({ "Groups", "Create New Group..." });
        answerWithText ("Create Group", group == 10 ? "Drums" : "", "Save");
    }

    choose ({ "Groups", "Create New Group..." });
    answer ("Group Limit Reached", "OK");

    // "Track 2" is channel 1, as channels count from 0. A channel has one group, so the second
    // choice moves it from group 1 to 10.
    choose ({ "Groups", "Assign Tracks...", "Group 1 (Red)", "Track 2" });
    choose ({ "Groups", "Assign Tracks...", "Drums (White)", "Track 2" });
    choose ({ "Groups", "Group Settings", "Drums", "Link Pan" });
    EXPECT_EQ (groups.getChannelGroup (1), 10);
    EXPECT_TRUE (groups.isLinked (10, GroupLink::pan));

    // Forgets the changes made so far, so that the check after the renaming sees that step alone.
    engine.changes.clear();
    choose ({ "Groups", "Rename Groups..." });
    answerWithText ("Rename Groups", "Voices", "Save Names");
    EXPECT_TRUE (engine.hasUnsavedChanges());

    choose ({ "Groups", "Delete All Groups" });
    // Deleting switches the group off, unlinks it and sets the channel back to 0, but the names
    // stay.
    EXPECT_FALSE (groups.isGroupEnabled (10) || groups.isLinked (10, GroupLink::pan)
                  || groups.getChannelGroup (1) != 0);
    EXPECT_EQ (groups.getGroupName (1), "Voices");
}

TEST_F (Commands, ASkinBeyondTheHundredthIsChosenAndDeletedLikeAnyOther)
{
    const auto skins = getSkinManager();

    const auto picture = scratchFile ("knob.png");
    ASSERT_TRUE (
        juce::PNGImageFormat().writeImageToStream ({ juce::Image::RGB, 8, 8, true }, *picture.createOutputStream()));
    ASSERT_TRUE (skins->loadSlotImage (SkinImageSlot {}, picture));

    // One more than a hundred, so that menu ids with room for only a hundred skins would miss the
    // last.
    for (int i = 1; i <= 101; ++i)
        ASSERT_TRUE (skins->saveSkin ("Skin " + juce::String (i)));

    ASSERT_TRUE (skins->loadSkin ("Skin 1"));
    commands.run (command::minimalInterface);
    choose ({ "View", "Appearance  (Minimal)", "Skin 101" });
    EXPECT_FALSE (services.getOption (FaceOption::minimalInterface));

    choose ({ "View", "Appearance  (Skin 101)", "Delete Skin", "Skin 101" });
    answer ("Delete Skin", "Delete");
    // The 101 saved skins less the deleted one. That one was on show, so the face falls back to
    // Fenwick.
    EXPECT_EQ (listInstalledSkins().size(), 100);
    EXPECT_TRUE (itemAt ({ "View", "Appearance  (Fenwick)", "Fenwick" }).isTicked);
}

TEST_F (Commands, ZoomStopsAtItsLimitsAndIsStored)
{
    // A full step would give 2.48 + 0.05 = 2.53, which is held at 2.5. The caption carries the
    // zoom, so the path to the same item changes from 248% to 250%.
    processor.view.mainUiZoom = 2.48f;
    choose ({ "View", "Main UI Zoom  (248%)", "Zoom In  (+5%)" });
    EXPECT_FALSE (itemAt ({ "View", "Main UI Zoom  (250%)", "Zoom In  (+5%)" }).isEnabled);
    EXPECT_DOUBLE_EQ (readThemeFile().getDoubleAttribute ("mainUiZoom"), 2.5);
}

TEST_F (Commands, SetupAndBounceSpareAWindowThatHoldsWork)
{
    // Reads as null once its window has closed. This one must outlive both commands, while a plain
    // window is opened for each.
    const auto bench = SomeWindow::open (SomeWindow::Kind::holdingWork);

    for (const auto id : { command::settings, command::bounceMix })
    {
        const auto plain = SomeWindow::open();
        commands.run (id);
        EXPECT_TRUE (plain == nullptr && bench != nullptr) << id;
    }
}

TEST_F (Commands, SetupTogglesTheSettingsAndTheMetronomeItemOpensThemAnewOnItsTab)
{
    const auto panels = [this] { return descendantsOf<SettingsPanel> (editor); };

    commands.run (command::settings);
    ASSERT_EQ (panels().size(), 1u);
    EXPECT_EQ (panels().front()->getCurrentTab(), SettingsPanel::audioTab);
    commands.run (command::settings);
    // The same command closes the panel again, but not necessarily at once, hence the wait.
    EXPECT_TRUE (runMessagesUntil ([&] { return panels().empty(); }));

    commands.run (command::settings);
    descendantsOf<juce::TabbedComponent> (*panels().front()).front()->setCurrentTabIndex (SettingsPanel::systemTab);
    choose ({ "Transport", "Metronome Settings..." });
    ASSERT_TRUE (runMessagesUntil ([&] { return panels().size() == 1; }));
    EXPECT_EQ (panels().front()->getCurrentTab(), SettingsPanel::metronomeTab);
}

TEST_F (Commands, BounceMixEndsALiveBounce)
{
    ASSERT_TRUE (processor.liveBounce.start (scratchFile ("Live.wav")));
    run (0.1);
    choose ({ "File", "Stop Live Bounce" });
    answer ("Mixdown Complete", "OK");
    EXPECT_TRUE (scratchFile ("Live.wav").existsAsFile());
}

TEST_F (Commands, TheCounterShowsDigitsAsATimeAndLocatesFromItsZero)
{
    // The last four digits count, so "12345" loses its 1 and gives 23:45. A lone minus is kept, or
    // a negative time could not be typed.
    for (const auto& [typed, shown] : { std::pair { "12345", "23:45" }, { "-5", "-00:05" }, { "x-", "-" }, { "", "" } })
        EXPECT_EQ (filterCounterText (typed), shown);

    juce::Label counter;
    attachCounterEntry (counter, engine, {});
    engine.status.zeroOffsetSeconds = 10.0;

    // Entries count from the zero at 10 s: "1:30" is 90 + 10 = 100 s, and "-1:00" would be -50 s,
    // held at 0. The order matters, since the empty entry is expected to leave the position of the
    // row before it.
    for (const auto& [entered, seconds] : { std::pair { "1:30", 100.0 },
                                            { "-00:04", 6.0 },
                                            { "700", 300.0 },
                                            { "", 300.0 },
                                            { "nan", 10.0 },
                                            { "-1:00", 0.0 } })
    {
        counter.setText (entered, juce::sendNotificationSync);
        EXPECT_NEAR (engine.reel.getPositionSeconds(), seconds, 1.0e-6) << entered;
    }
}

TEST_F (Commands, OnlyAudioFilesAreTakenFromADrag)
{
    // One audio file among others is enough, whatever the case of its ending. Below, ".wav" stands
    // in a folder's name and does not count.
    EXPECT_TRUE (CommandDispatcher::isInterestedInFileDrag ({ "/a/notes.txt", "/a/Take.WAV" }));
    EXPECT_FALSE (CommandDispatcher::isInterestedInFileDrag ({ "/a.wav/notes", "/a/take.aif", "/a/take.ogg" }));
}
} // namespace
} // namespace corvan::test
