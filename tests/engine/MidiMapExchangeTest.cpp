/*
 * Exports a MidiMap to a file, imports it again and merges imported bindings into an existing map.
 * Importing returns a plain list and leaves the map alone; applyImportedMidiMap then changes the
 * map by the chosen mode and returns how many bindings it added. That split lets conflicts be
 * counted before anything is altered.
 */
#include "engine/midi/MidiMapExchange.h"
#include "harness/ScratchHome.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using enum MidiImportMode;

struct ExchangingMidiMaps : testing::Test
{
    // What is in effect is read from the map itself here, so the callback has nothing to do.
    MidiMap map { [] (const MidiBindings&) {} };
    const MidiBinding playOn1 { 1001, "play_button", MidiPassMode::neverPass }, stopOn1 { 1001, "stop_button" },
        volOn2 { 2007, "MASTER_VOL", MidiPassMode::alwaysPass };
};

TEST_F (ExchangingMidiMaps, ExportNamesTheFileAndComesBackWhole)
{
    // Given with the higher key first, the bindings come back sorted by key, each with its pass
    // mode.
    map.setMidiBindings ({ volOn2, playOn1 });

    const auto file = test::scratchFile ("Live Set.qxmidi");
    ASSERT_TRUE (exportMidiMap (map, file).wasOk());

    const auto root = readXmlFile (file, "GLOBAL_MIDI_MAP");
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getStringAttribute ("app"), "QVZ Corvan");
    EXPECT_EQ (root->getStringAttribute ("name"), "Live Set");
    EXPECT_EQ (importMidiMap (file), (MidiBindings { playOn1, volOn2 }));

    // A plain file cannot serve as a folder, which makes the write fail whatever the user's rights
    // are.
    const auto notAFolder = test::scratchFile ("plain file");
    ASSERT_TRUE (notAFolder.create());
    EXPECT_FALSE (exportMidiMap (map, notAFolder.getChildFile ("x.qxmidi")).wasOk());
}

TEST_F (ExchangingMidiMaps, ImportKeepsOnlyUsableEntries)
{
    const auto file = test::scratchFile ("mixed.xml");
    // Entries with no key, a negative key or an empty id are dropped. The tag's name is not
    // checked, so OTHER is read as well, and steal="2" becomes alwaysPass.
    ASSERT_TRUE (writeTextFile (file, "<GLOBAL_MIDI_MAP><BINDING cc=\"5\" id=\"AGE\"/><BINDING id=\"WOW\"/>"
                                      "<BINDING cc=\"-3\" id=\"WOW\"/><BINDING cc=\"6\" id=\"\"/>"
                                      "<OTHER cc=\"7\" id=\"DRIVE\" steal=\"2\"/></GLOBAL_MIDI_MAP>")
                     .wasOk());

    EXPECT_EQ (importMidiMap (file), (MidiBindings { { 5, "AGE" }, { 7, "DRIVE", MidiPassMode::alwaysPass } }));

    ASSERT_TRUE (writeTextFile (file, "<SHORTCUTS><BINDING cc=\"5\" id=\"AGE\"/></SHORTCUTS>").wasOk());
    EXPECT_TRUE (importMidiMap (file).empty());
    // A file that does not exist gives an empty list, just like one with the wrong root.
    EXPECT_TRUE (importMidiMap (test::scratchFile ("none.qxmidi")).empty());
}

TEST_F (ExchangingMidiMaps, EachModeMeetsTheCurrentMapItsOwnWay)
{
    // The file binds the user's key 1001 to another target, a free key twice, and repeats a pair.
    const MidiBindings file { stopOn1, volOn2, { 2007, "WOW" }, volOn2 };

    struct Case
    {
        MidiImportMode mode;
        int conflicts, added;
        MidiBindings after;
    };

    // The repeated volOn2 counts once, so the four entries make at most three additions. keepMine
    // leaves out stopOn1 because key 1001 is taken, but adds both targets of the free key 2007.
    // The one conflict is that shared key 1001.
    for (const auto& [mode, conflicts, added, after] :
         { Case { replaceAll, 1, 3, { stopOn1, volOn2, { 2007, "WOW" } } },
           Case { keepMine, 1, 2, { playOn1, volOn2, { 2007, "WOW" } } },
           Case { useTheirs, 1, 3, { stopOn1, volOn2, { 2007, "WOW" } } },
           Case { keepBoth, 1, 3, { playOn1, stopOn1, volOn2, { 2007, "WOW" } } } })
    {
        map.setMidiBindings ({ playOn1 });
        EXPECT_EQ (countMidiMapConflicts (map, file), conflicts) << (int) mode;
        EXPECT_EQ (applyImportedMidiMap (map, file, mode), added) << (int) mode;
        EXPECT_EQ (map.getMidiBindings(), after) << (int) mode;
        // Merged with keepBoth where the first mode replaces, because useTheirs would drop
        // matching pairs and count them as added again.
        EXPECT_EQ (applyImportedMidiMap (map, file, mode == keepMine ? keepMine : keepBoth), 0)
            << "merging the same file again adds nothing";
    }
}

TEST_F (ExchangingMidiMaps, UseTheirsDropsEvenTheSamePairWithItsMode)
{
    map.setMidiBindings ({ playOn1 });
    // The pair is already there with neverPass; it is removed and added anew with the automatic
    // mode, hence a count of 1.
    EXPECT_EQ (applyImportedMidiMap (map, { { 1001, "play_button" } }, useTheirs), 1);
    EXPECT_EQ (map.getMidiBindings(), (MidiBindings { { 1001, "play_button" } }));
}
} // namespace
} // namespace corvan
