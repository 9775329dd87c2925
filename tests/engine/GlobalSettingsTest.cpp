/*
 * Drives GlobalSettings against a real XML file in the settings folder, covering reading, writing
 * back, a damaged file and a folder that refuses writes. The tests write the file first and
 * construct GlobalSettings after it, because its values are in place once the constructor returns.
 * Some values land in the shared Parameters and others in members of the settings object, so the
 * checks look at both.
 */
#include "engine/GlobalSettings.h"
#include "ControlBench.h"
#include "harness/Messages.h"
#include "harness/ReadOnlyFolder.h"
#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
struct GlobalSettingsFile : test::ControlBench
{
    void writeFile (const juce::String& text) { ASSERT_TRUE (writeTextFile (file, text).wasOk()); }

    const juce::File file = settingsFolder().getChildFile ("global_settings.xml");
    Notices notices;
};

TEST_F (GlobalSettingsFile, GivesWhatItHoldsAndDefaultsForTheRest)
{
    // The root's name does not matter for reading. "yes" counts as on, and a shuttle volume of 7
    // is held to 1.0.
    writeFile (
        R"(<ANY progressiveWind="0" midiClockOut="yes" shuttleVol="7" deviceBarLaunch="0" customFolder2="/p"/>)");
    const GlobalSettings settings (parameters, notices);

    EXPECT_FALSE (parameters.progressiveWind.isOn());
    EXPECT_TRUE (parameters.midiClock.isOn());
    EXPECT_EQ (parameters.shuttleVolume.get(), 1.0f);
    EXPECT_FALSE (settings.deviceBarLaunch);
    EXPECT_EQ (settings.customFolder2, "/p");

    // None of these three has an attribute in the file above, so each shows its default.
    EXPECT_TRUE (settings.showClickOnWave);
    EXPECT_FALSE (settings.enable3rdPartyPlugins);
    EXPECT_FALSE (parameters.momentaryTransport.isOn());
}

TEST_F (GlobalSettingsFile, OverrulesOnlySomeOfWhatAReelOrAStateBrings)
{
    writeFile ("<SETTINGS/>");
    GlobalSettings settings (parameters, notices);

    parameters.momentaryTransport.setOn (true);
    parameters.midiClock.setOn (true);
    parameters.shuttleVolume.set (0.9f);
    settings.minimalVuMeters = false;

    // A state restore puts the shuttle volume back from 0.9 to 0.4 and the meters back to minimal,
    // but leaves momentary transport as it was brought.
    settings.applyAfterStateRestore();
    EXPECT_FLOAT_EQ (parameters.shuttleVolume.get(), 0.4f);
    EXPECT_TRUE (settings.minimalVuMeters);
    EXPECT_TRUE (parameters.momentaryTransport.isOn());

    // A reel load does overrule momentary transport, while the MIDI clock switch survives both
    // calls.
    settings.applyAfterReelLoad();
    EXPECT_FALSE (parameters.momentaryTransport.isOn());
    EXPECT_TRUE (parameters.midiClock.isOn());
}

TEST_F (GlobalSettingsFile, KeepsTheKeysOfOtherWriters)
{
    writeFile (R"(<OTHER stranger="kept"/>)");
    GlobalSettings settings (parameters, notices);

    settings.varispeedMusicalSnap = true;
    // The member's address tells save which single key to write, so the file holds that key and
    // the stranger's: 2.
    settings.save (&settings.varispeedMusicalSnap);
    EXPECT_EQ (readXmlFile (file)->getNumAttributes(), 2);

    parameters.shuttleVolume.set (0.25f);
    // Adds nine keys to the two already there; writeTransportSettings below adds four more, which
    // makes 15.
    settings.saveGlobalSettings();
    EXPECT_EQ (readXmlFile (file)->getNumAttributes(), 2 + 9);

    parameters.momentaryTransport.setOn (true);
    settings.writeTransportSettings();

    const auto root = readXmlFile (file, "OTHER");
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getNumAttributes(), 2 + 9 + 4);
    EXPECT_EQ (root->getStringAttribute ("stranger"), "kept");
    EXPECT_EQ (root->getStringAttribute ("varispeedMusicalSnap"), "1");
    EXPECT_EQ (root->getStringAttribute ("momentaryTransport"), "1");
    EXPECT_EQ (root->getDoubleAttribute ("shuttleVol"), 0.25);
}

TEST_F (GlobalSettingsFile, StartsAgainWhenItIsDamaged)
{
    writeFile ("<SETTINGS showClickOnWave=");
    GlobalSettings settings (parameters, notices);
    EXPECT_TRUE (settings.showClickOnWave);

    // The broken text cannot be parsed, so this save starts a new document with SETTINGS as its
    // root.
    settings.save (&parameters.disableAutoDisarm);
    EXPECT_EQ (readXmlFile (file, "SETTINGS")->getStringAttribute ("disableAutoDisarm"), "0");
}
TEST_F (GlobalSettingsFile, SaysOnceThatItCouldNotBeSavedUntilItCanBeAgain)
{
    writeFile ("<SETTINGS/>");
    GlobalSettings settings (parameters, notices);
    juce::StringArray titles;
    notices.onNotice = [&] (const juce::String& title, const juce::String&) { titles.add (title); };

    {
        // Lasts until the closing brace, so the save after it succeeds and makes the next failure
        // worth a second notice.
        const test::ReadOnlyFolder readOnly (file.getParentDirectory());
        settings.saveGlobalSettings();
        settings.writeTransportSettings();
        settings.save (&settings.varispeedMusicalSnap);
        // Notices arrive through the message queue, so it must be run before the titles are
        // counted.
        test::runPendingMessages();
        EXPECT_EQ (titles.joinIntoString ("|"), "Settings Not Saved");
    }

    settings.saveGlobalSettings();
    test::runPendingMessages();
    EXPECT_EQ (titles.size(), 1);
    EXPECT_TRUE (readXmlFile (file)->hasAttribute ("shuttleVol"));

    const test::ReadOnlyFolder readOnly (file.getParentDirectory());
    settings.writeTransportSettings();
    test::runPendingMessages();
    EXPECT_EQ (titles.size(), 2);
}
} // namespace
} // namespace corvan
