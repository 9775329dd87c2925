/*
 * Covers how a MIDI binding is learned, stored and forgotten. MidiLearn goes through arm, capture
 * and poll, and the poll hands the result to MidiMap or asks first when the key already drives
 * another target. MidiMap passes the current list to a callback and writes it to the settings
 * folder, so the tests watch both inEffect and the file.
 */
#include "engine/midi/MidiLearn.h"
#include "harness/Messages.h"
#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
juce::File mapFile()
{
    return settingsFolder().getChildFile ("midi_map.xml");
}

struct LearningMidi : testing::Test
{
    // Goes through a whole learning round; without the poll the captured key would not become a
    // binding.
    void teach (const juce::String& target, MidiLearnKey key)
    {
        learn.armMidiLearn (target);
        EXPECT_TRUE (learn.capture (key));
        learn.pollMidiLearn();
    }

    // Declared before the map because the map's constructor can already call back with what it
    // read from the file.
    MidiBindings inEffect;
    MidiMap map { [this] (const MidiBindings& bindings) { inEffect = bindings; } };
    MidiLearn learn { map };
};

TEST_F (LearningMidi, BindsTheFirstControllerMovedAndWritesTheMapAtOnce)
{
    // Nothing is armed, so the message is not taken.
    EXPECT_FALSE (learn.capture (1001));

    learn.armMidiLearn ("WOW");
    // Arming again replaces the target, and the first capture ends the learning, so 1008 is
    // refused.
    learn.armMidiLearn ("MASTER_VOL");
    EXPECT_TRUE (learn.capture (1007));
    EXPECT_FALSE (learn.capture (1008));

    // No poll is called here: the message loop alone has to complete the binding.
    ASSERT_TRUE (test::runMessagesUntil ([&] { return ! inEffect.empty(); }));
    EXPECT_EQ (inEffect, (MidiBindings { { 1007, "MASTER_VOL" } }));

    map.setMidiPassMode (1007, "MASTER_VOL", MidiPassMode::neverPass);
    map.addMidiBinding (188, "play_button");

    // Written in key order, so 188 comes before the older 1007. The steal attribute appears just
    // where the mode is not automatic; neverPass is 1.
    EXPECT_EQ (mapFile().loadFileAsString(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<GLOBAL_MIDI_MAP>\r\n"
                                             "  <BINDING cc=\"188\" id=\"play_button\"/>\r\n"
                                             "  <BINDING cc=\"1007\" id=\"MASTER_VOL\" steal=\"1\"/>\r\n"
                                             "</GLOBAL_MIDI_MAP>\r\n");
}

TEST_F (LearningMidi, LeavesNoTraceWhenDisarmedBeforeThePoll)
{
    learn.armMidiLearn ("WOW");
    learn.capture (1001);
    // Throws away the key captured above, so the poll finds nothing to bind and no file is
    // created.
    learn.disarmMidiLearn();
    learn.pollMidiLearn();
    EXPECT_FALSE (mapFile().exists());
}

TEST_F (LearningMidi, AsksBeforeTakingAControllerThatDrivesSomethingElse)
{
    const MidiBinding old { 1001, "WOW", MidiPassMode::alwaysPass }, fresh { 1001, "AGE" };
    int questions = 0;

    learn.onMidiLearnConflict = [&] (MidiLearnKey, const juce::String&, const juce::StringArray& currentTargets)
    {
        EXPECT_EQ (currentTargets, juce::StringArray ("WOW"));
        ++questions;
    };

    for (const auto& [answer, expected] : { std::pair { MidiLearn::Answer::cancel, MidiBindings { old } },
                                            { MidiLearn::Answer::replace, { fresh } },
                                            { MidiLearn::Answer::keepBoth, { old, fresh } } })
    {
        // Puts the map back to the old binding, so that each answer meets the same conflict.
        map.setMidiBindings ({ old });
        teach ("AGE", 1001);
        learn.resolveMidiLearnConflict (answer);
        EXPECT_EQ (inEffect, expected) << (int) answer;
    }

    // After keepBoth this pair is already in the map, so it is neither added again nor asked
    // about: still 2 bindings and 3 questions.
    teach ("AGE", 1001);
    EXPECT_EQ (inEffect.size(), 2u);
    EXPECT_EQ (questions, 3);
}

TEST_F (LearningMidi, ForgetsByPairByTargetAndByPrefix)
{
    map.setMidiBindings (
        { { 1, "INST_1_RES" }, { 2, "INST_10_VOL" }, { 3, "AGE" }, { 4, "AGE" }, { 5, "WOW" }, { 6, "WOW" } });
    // The closing underscore matters: without it INST_10_VOL would be removed as well.
    map.removeMidiBindingsWithPrefix ("INST_1_");
    map.removeMidiBindingsForTarget ("AGE");
    // Takes away this one pair; the same target stays bound to key 6.
    map.removeMidiBinding (5, "WOW");
    EXPECT_EQ (inEffect, (MidiBindings { { 2, "INST_10_VOL" }, { 6, "WOW" } }));
}

TEST (MidiMapFile, IsReadLenientlyButOnlyUnderItsOwnRoot)
{
    const auto load = [] (const juce::String& root)
    {
        const auto children = R"(<B cc="9" id="b" steal="5"/><B cc="9" id="a"/><B id="c"/><B cc="3" id=""/>)";
        EXPECT_TRUE (writeTextFile (mapFile(), "<" + root + ">" + children + "</" + root + ">").wasOk());

        MidiBindings inEffect;
        // Constructing the map reads the file and reports its bindings through the callback at
        // once.
        const MidiMap map ([&] (const MidiBindings& bindings) { inEffect = bindings; });
        return inEffect;
    };

    // A missing key is read as 0, an unknown mode number is kept and an empty id is dropped. Equal
    // keys stay in file order, so "b" precedes "a".
    EXPECT_EQ (load ("GLOBAL_MIDI_MAP"), (MidiBindings { { 0, "c" }, { 9, "b", (MidiPassMode) 5 }, { 9, "a" } }));
    EXPECT_TRUE (load ("SETTINGS").empty());
}
} // namespace
} // namespace corvan
