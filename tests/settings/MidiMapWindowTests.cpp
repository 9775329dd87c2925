/*
 * Drives the MIDI map view against a running Machine: bindings put into the map must appear as
 * rows, and edits made in a row must reach the map and its XML file. Rows follow the map through
 * the message loop, so the tests wait with runMessagesUntil before they index into them. Import
 * and clearing are played through their alerts, one answer at a time.
 */
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "harness/Views.h"
#include "platform/UserFolders.h"
#include "settings/midimap/MidiMapContent.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
struct MidiMapView : testing::Test
{
    MidiMapView() { content.setSize (780, 520); }

    std::vector<MidiMapRow*> rows() const { return descendantsOf<MidiMapRow> (content); }

    // Gives an empty string when no alert is open, so a missing alert fails the comparison instead
    // of dereferencing null.
    juce::String bodyOfOpenAlert() const
    {
        return openAlert() != nullptr ? openAlert()->getProperties()["bodyText"].toString() : juce::String();
    }

    // The order matters: map and content both refer into the machine, so it must be built first
    // and destroyed last.
    Machine machine;
    MidiMap& map = machine.engine.midi.map;
    MidiMapContent content { machine.engine };
};

TEST_F (MidiMapView, ShowsARowForEachBindingAndChangesTheMapFromIt)
{
    EXPECT_TRUE (rows().empty());

    map.setMidiBindings ({ { 1007, "MASTER_VOL" }, { 1064, "play_button" } });
    ASSERT_TRUE (runMessagesUntil ([&] { return rows().size() == 2; }));

    // Rows come in the order of the bindings, so row 0 is the one for MASTER_VOL.
    auto& mode = *descendantsOf<juce::ComboBox> (*rows()[0]).front();
    EXPECT_EQ (mode.getText(), "Auto (blocked)");
    mode.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (map.getMidiBindings()[0].passMode, MidiPassMode::neverPass);

    const auto stored = readXmlFile (settingsFolder().getChildFile ("midi_map.xml"), "GLOBAL_MIDI_MAP");
    ASSERT_NE (stored, nullptr);
    EXPECT_EQ (stored->getChildElement (0)->getIntAttribute ("steal"), 1);

    // Messages left over from the mode change are delivered first, and the rows are then fetched
    // afresh, so the button belongs to a row that still exists. triggerClick only posts the click,
    // so the row goes once the loop runs.
    runPendingMessages();
    descendantsOf<juce::TextButton> (*rows()[1]).front()->triggerClick();
    ASSERT_TRUE (runMessagesUntil ([&] { return rows().size() == 1; }));
    EXPECT_EQ (map.getMidiBindings(), (MidiBindings { { 1007, "MASTER_VOL", MidiPassMode::neverPass } }));
}

TEST (MidiMapRow, PredictsWhatAutoModeDoesWithItsMessages)
{
    struct Case
    {
        MidiBinding binding;
        bool hostedInstrument;
        const char* label;
    };

    // LOOPBENCH_DUB appears twice with the same key, so only the hosted instrument differs: its
    // messages pass without one and are blocked with one. For play_button it is the kind of source
    // that differs as well: controller 64 passes, while 3188, a note on channel 3, is blocked.
    for (const auto& [binding, hosted, label] : { Case { { 64, "play_button" }, true, "Auto (passes)" },
                                                  Case { { 3188, "play_button" }, false, "Auto (blocked)" },
                                                  Case { { 1020, "LOOPBENCH_DUB" }, false, "Auto (passes)" },
                                                  Case { { 1020, "LOOPBENCH_DUB" }, true, "Auto (blocked)" },
                                                  Case { { 1020, "INST_1_CUTOFF" }, false, "Auto (blocked)" },
                                                  Case { { 1011, "MASTER_VOL" }, false, "Auto (blocked)" } })
        EXPECT_EQ (MidiMapRow::describeAutoMode (binding, hosted), label) << binding.key << " " << binding.target;
}

TEST_F (MidiMapView, LightsTheRowsOfAControllerAsItMoves)
{
    // A key is the channel times 1000 plus the controller, and channel 0 stands for any.
    // Controller 20 on channel 5 therefore lights the rows of 20 and 5020 but not that of 6020.
    map.setMidiBindings ({ { 20, "WOW" }, { 5020, "AGE" }, { 6020, "DRIVE" } });
    ASSERT_TRUE (runMessagesUntil ([&] { return rows().size() == 3; }));

    // A lit row is clearly greener than red at its left edge; the margin of 20 keeps neutral greys
    // from counting.
    const auto isLit = [] (MidiMapRow* row)
    { return pixelOf (*row, 4, 17).getGreen() > pixelOf (*row, 4, 17).getRed() + 20; };

    machine.send (juce::MidiMessage::controllerEvent (5, 20, 90));
    machine.run (0.01);
    ASSERT_TRUE (runMessagesUntil ([&] { return isLit (rows()[0]); }));

    // The light fades, so the other rows are checked at once, with no messages run in between.
    EXPECT_TRUE (isLit (rows()[1]));
    EXPECT_FALSE (isLit (rows()[2]));
    EXPECT_TRUE (runMessagesUntil ([&] { return ! isLit (rows()[0]); })) << "the light fades";
}

TEST_F (MidiMapView, ImportsIntoAnEmptyMapAtOnceAndAsksBeforeMergingIntoAFullOne)
{
    const auto file = scratchFile ("theirs.qxmidi");
    ASSERT_TRUE (writeTextFile (file, "<GLOBAL_MIDI_MAP><BINDING cc=\"1001\" id=\"stop_button\"/>"
                                      "<BINDING cc=\"1002\" id=\"WOW\"/></GLOBAL_MIDI_MAP>")
                     .wasOk());

    // The transfer is given the number of rows on show, which trails the map until messages have
    // run. The waits below bring the two into step before the next import.
    MidiMapTransfer transfer (map, [this] { return content.getNumRows(); });

    transfer.loadImportedFile (file);
    EXPECT_EQ (bodyOfOpenAlert(), "2 mappings loaded.");
    answerAlert ("OK");
    ASSERT_TRUE (runMessagesUntil ([&] { return rows().size() == 2; }));

    // Control 1001 now drives something else than in the file, while 1002 is free. Merging the two
    // mappings therefore meets one clash, and "Keep Mine" leaves one to add.
    map.setMidiBindings ({ { 1001, "play_button" } });
    ASSERT_TRUE (runMessagesUntil ([&] { return rows().size() == 1; }));

    transfer.loadImportedFile (file);
    EXPECT_EQ (bodyOfOpenAlert(), "\"theirs\" contains 2 mappings.\n\nYou currently have 1 mapping.");
    answerAlert ("Merge");
    EXPECT_TRUE (bodyOfOpenAlert().startsWith ("1 mapping in this file uses a control that already drive"));
    answerAlert ("Keep Mine");
    EXPECT_EQ (bodyOfOpenAlert(), "1 mapping added.");
    answerAlert ("OK");

    EXPECT_EQ (map.getMidiBindings(), (MidiBindings { { 1001, "play_button" }, { 1002, "WOW" } }));

    // A file that cannot be read is passed over without an alert, unlike a readable one that holds
    // no mappings.
    transfer.loadImportedFile (scratchFile ("missing.qxmidi"));
    EXPECT_EQ (openAlert(), nullptr);

    ASSERT_TRUE (writeTextFile (file, "<GLOBAL_MIDI_MAP/>").wasOk());
    transfer.loadImportedFile (file);
    EXPECT_EQ (bodyOfOpenAlert(), "That file doesn't contain any Corvan MIDI mappings.");
    answerAlert ("OK");

    for (const auto* answer : { "Cancel", "Clear All" })
    {
        // An answer closes the alert, so the question is asked anew for each.
        content.confirmClearAll();
        answerAlert (answer);
    }

    EXPECT_TRUE (map.getMidiBindings().empty());
    EXPECT_TRUE (runMessagesUntil ([&] { return rows().empty(); }));
}
} // namespace
} // namespace corvan::test
