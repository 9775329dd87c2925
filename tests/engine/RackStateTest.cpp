/*
 * Saves a rack to XML, reads it back and compares the text, the live objects and the change flag.
 * The fixture adds track groups and a RackState to the studio, and its helpers build XML by hand
 * or from a plugin description. Reading only starts the loading of plugins: entries are
 * placeholders until the pending messages have run, so most tests go through open(), which does
 * both, while those about loading call readRackState() themselves. The scanner program checks
 * plugins in a process of its own, within a time limit given to each RackState.
 */
#include "engine/rack/RackState.h"
#include "engine/Studio.h"
#include "harness/ScratchHome.h"
#include "harness/Signals.h"
#include "scanner/BlockList.h"

#include <unistd.h>

namespace corvan::test
{
namespace
{
// The tests that call describeEqualiser() need this plugin installed at exactly this path.
const juce::File installedEqualiser ("/usr/lib/vst3/ZamEQ2.vst3");

class SavedRack : public Studio
{
protected:
    juce::String save() const { return state.writeRackState()->toString(); }

    // The text must be well-formed XML, as the parse result is dereferenced unchecked. The parsed
    // tree is gone before the pending messages run, so loads that finish later cannot lean on it.
    void open (const juce::String& text, const juce::File& reelFolder = {})
    {
        state.readRackState (*juce::parseXML (text), reelFolder);
        runPendingMessages();
    }

    void openWith (const juce::String& children) { open ("<RACK_STATE>" + children + "</RACK_STATE>"); }

    // The custom path goes on the slot's element, beside the description that holds the plugin's
    // own path, so a test can make the two disagree.
    static juce::String masterInsertOf (const juce::PluginDescription& description, const juce::String& customPath)
    {
        juce::XmlElement root ("RACK_STATE");
        auto* insert = root.createNewChildElement ("MASTER_INSERTS")->createNewChildElement ("MASTER_PLUGIN");
        // The parent element takes ownership of the released child.
        insert->addChildElement (description.createXml().release());
        insert->setAttribute ("customPath", customPath);
        return root.toString();
    }

    void loadAFakeOfEveryKind()
    {
        // The 1 is a track for track inserts and an index for aux returns. The instrument still
        // lands in slot 0 of an empty rack, as the tests below rely on.
        for (const auto kind : { SlotKind::instrument, SlotKind::inputInsert, SlotKind::trackInsert,
                                 SlotKind::auxReturn, SlotKind::masterInsert })
            loadFake ({ kind, 1 }).gain().setValue (0.125f);
    }

    static juce::PluginDescription describeEqualiser()
    {
        juce::PluginDescription description;
        // An ASSERT would not compile here, because it returns void from a function that has a
        // result.
        EXPECT_TRUE (
            scanPluginOutOfProcess (installedEqualiser, description, { juce::File (CORVAN_SCANNER), patience }));
        return description;
    }

    static constexpr std::chrono::seconds patience { 120 };

    // Declared before the state that refers to it, so it is built first and destroyed last.
    TrackGroups groups { changes };
    RackState state { rack, routing, groups, { juce::File (CORVAN_SCANNER), patience } };
    EffectRack& effects = rack.effects;
};

TEST_F (SavedRack, ComesBackWholeAndUnchanged)
{
    loadAFakeOfEveryKind();
    const auto synth = rack.createBuiltInInstrument (InstrumentType::monoSynth);
    synth->engine->getControls().findByAttribute ("synthCutoff")->set (432.1f);
    synth->presetName = "Growl";
    synth->midiChannel = 7;
    rack.instruments.at (0)->midiRouteTarget = 1;
    rack.addBuiltInInsert (EffectType::fetComp, { SlotKind::trackInsert, 5 })->effect->settings.echoFb.set (0.9f);
    effects.trackInserts[0]->bypass = true;
    routing.masterL = 4;
    // Code 529 is slot 1, output 5 (500 + 24 + 5). The pre-fader map joins a flag at bit 24 with
    // track bit 2, which is the 0x1000004 expected below.
    routing.tracks[23] = { 529, 0b1100, Routing::directOutsPreFaderBit | 0b100 };
    groups.setChannelGroup (2, groups.claimFreeGroup ("Drums"));

    const auto saved = save();
    state.resetToEmptyStudio();
    // An empty studio still holds two effects, the built-in ones in the aux slots.
    EXPECT_EQ (effects.getAllEntries().size(), 2u);
    EXPECT_EQ (groups.getGroupName (1), "Group 1");
    EXPECT_EQ (routing.tracks[23].inputSource, -1);

    // Routing is blanked and the flag cleared, so whatever matches afterwards came from the text,
    // and a dirty flag could only come from reading it.
    routing = {};
    changes.clear();
    open (saved);

    EXPECT_EQ (save(), saved);
    EXPECT_FALSE (changes.isDirty());
    EXPECT_EQ (fakeIn (*effects.auxSlots[1].hosted).gain().getValue(), 0.125f);
    EXPECT_EQ (fakeIn (*rack.instruments.at (0)).preparedRate, rate);
    EXPECT_EQ (rack.instruments.at (1)->engine->getControls().findByAttribute ("synthCutoff")->get(), 432.1f);
    EXPECT_EQ (rack.instruments.at (1)->presetName, "Growl");
    EXPECT_EQ (rack.instruments.at (1)->midiChannel, 7);
    EXPECT_TRUE (effects.trackInserts[0]->bypass);
    EXPECT_EQ (effects.trackInserts[1]->targetTrack, 5);
    EXPECT_EQ (effects.trackInserts[1]->effect->settings.echoFb.get(), 0.9f);
    EXPECT_EQ (routing.tracks[23].preMap, 0x1000004u);
    EXPECT_EQ (groups.getChannelGroup (2), 1);

    juce::StringArray tags;
    const auto root = juce::parseXML (saved);

    for (const auto* child : root->getChildIterator())
        tags.add (child->getTagName());

    // The order of the elements is part of the format, not just their presence.
    EXPECT_EQ (tags.joinIntoString (" "), "INSTRUMENTS AUX2 INSERTS TRACK_INSERTS MASTER_INSERTS ROUTING");
    EXPECT_TRUE (saved.contains ("<BUILTIN_TRACK_PLUGIN type=\"7\" targetTrack=\"5\" bypass=\"0\""));
}

TEST_F (SavedRack, KeepsPluginsThatAreStillLoadingOrMissing)
{
    loadAFakeOfEveryKind();
    const auto saved = save();

    // Without running the messages the plugins stay at the loading stage. Saving at that moment
    // must write the settings they are waiting for, not blanks.
    state.readRackState (*juce::parseXML (saved));
    EXPECT_TRUE (effects.auxSlots[1].hosted->loading);
    EXPECT_EQ (save(), saved);

    // With its file gone a plugin ends neither loaded nor loading, yet its entry keeps the name
    // and everything needed to write the same text again.
    scratchFile ("plugins").deleteRecursively();
    open (saved);
    EXPECT_FALSE (effects.masterInserts.at (0)->isLoaded() || effects.masterInserts[0]->loading);
    EXPECT_EQ (effects.masterInserts[0]->name, "Fake");
    EXPECT_EQ (save(), saved);

    // An entry without its plugin can still be edited. The new target is saved along with the
    // untouched plugin settings, and both take effect once the plugin is installed again.
    rack.setInsertTarget (*effects.trackInserts.at (0), 9);
    installFakePlugin();
    open (save());
    EXPECT_EQ (effects.trackInserts.at (0)->targetTrack, 9);
    EXPECT_EQ (fakeIn (*effects.trackInserts[0]).gain().getValue(), 0.125f);
}

TEST_F (SavedRack, APluginRemovedWhileLoadingIsDiscardedOnArrival)
{
    loadFake ({ SlotKind::auxReturn, 0 });
    state.readRackState (*state.writeRackState());

    // Holding the entry keeps it alive after its removal, so the test can see that the late
    // instance was not put into it.
    const auto placeholder = effects.auxSlots[0].hosted;
    rack.removeAuxEffect (0);
    runPendingMessages();

    EXPECT_EQ (placeholder->instance, nullptr);
    EXPECT_EQ (effects.auxSlots[0].getRunning(), nullptr);
}

TEST_F (SavedRack, RunsNoCodeFromAReelOrFromTheBlockList)
{
    const auto sound = installFakePlugin(), blocked = installFakePlugin ({ .name = "Blocked" });
    const auto inThisReel = installFakePlugin ({}, "Opened/deep/er"), inAnother = installFakePlugin ({}, "Other");
    // Only "Opened" is passed as the reel folder below, so the plugin in "Other" has to be refused
    // for what lies beside it.
    ASSERT_TRUE (scratchFile ("Other/settings.xml").replaceWithText ("<PARAMETERS/>"));
    // The link stands outside the reel and points into it, so link/er/Fake.fake is the same file
    // as Opened/deep/er/Fake.fake. Comparing the paths as text would miss that, as it would the
    // "/../" form.
    ASSERT_TRUE (scratchFile ("Opened/deep").createSymbolicLink (scratchFile ("link"), false));
    ASSERT_TRUE (blockPlugin (blocked.fileOrIdentifier).wasOk());

    auto throughLink = sound, throughDots = sound;
    throughLink.fileOrIdentifier = scratchFile ("link/er/Fake.fake").getFullPathName();
    throughDots.fileOrIdentifier = scratchFile ("plugins").getFullPathName() + "/../Opened/deep/er/Fake.fake";

    for (const auto& hostile : { blocked, inThisReel, inAnother, throughLink, throughDots })
    {
        SCOPED_TRACE (hostile.fileOrIdentifier);

        // First the unwanted file is both the description's path and the custom path, so nothing
        // may load. Then a sound description carries it as custom path only, and the sound plugin
        // must load all the same.
        open (masterInsertOf (hostile, hostile.fileOrIdentifier), scratchFile ("Opened"));
        EXPECT_FALSE (effects.masterInserts.at (0)->isLoaded());

        // Had the scanner been shown the custom path, it would have failed there and blocked the name.
        open (masterInsertOf (sound, hostile.fileOrIdentifier), scratchFile ("Opened"));
        EXPECT_TRUE (effects.masterInserts.at (0)->isLoaded());
        EXPECT_FALSE (isPluginBlocked (sound.fileOrIdentifier));
    }

    // The reverse case: a good custom path does not make up for a description that points into the
    // reel.
    open (masterInsertOf (inThisReel, sound.fileOrIdentifier), scratchFile ("Opened"));
    EXPECT_FALSE (effects.masterInserts.at (0)->isLoaded());
}

/** The processes whose parent is this one, zombies included. */
int countChildProcesses()
{
    int count = 0;

    for (const auto& entry :
         juce::RangedDirectoryIterator (juce::File ("/proc"), false, "*", juce::File::findDirectories))
    {
        // The parent's id follows the state, which follows the name in brackets.
        const auto stat = entry.getFile().getChildFile ("stat").loadFileAsString();
        // The text after the bracket starts with a space, so token 0 is empty, 1 is the state and
        // 2 the parent. A process that ends during the listing gives an empty text, which the size
        // check passes over.
        const auto fields = juce::StringArray::fromTokens (stat.fromLastOccurrenceOf (")", false, false), false);
        count += fields.size() > 2 && fields[2].getIntValue() == (int) getpid();
    }

    return count;
}

TEST_F (SavedRack, SurvivesAPluginThatCrashesOrHangsAsItIsCheckedAndLeavesNoProcess)
{
    // The short limit keeps the wait for the hanging plugin to about two seconds instead of the
    // fixture's 120.
    RackState impatient { rack, routing, groups, { juce::File (CORVAN_SCANNER), std::chrono::seconds (2) } };
    const auto before = countChildProcesses();

    for (const auto* name : { "Crashing", "Hanging" })
    {
        const auto module = juce::File (CORVAN_TEST_PLUGINS).getChildFile (juce::String (name) + ".vst3");
        juce::PluginDescription saved;
        saved.name = name;
        saved.pluginFormatName = "VST3";
        // The described path does not exist, so the module can only be reached through the custom
        // path.
        saved.fileOrIdentifier = "/gone/" + module.getFileName();

        impatient.readRackState (*juce::parseXML (masterInsertOf (saved, module.getFullPathName())), {});
        runPendingMessages();

        EXPECT_FALSE (effects.masterInserts.at (0)->isLoaded()) << name;
        EXPECT_TRUE (isPluginBlocked (module)) << name;
        // An ended child stays listed under /proc until its parent has waited for it, so an equal
        // count means that it was also reaped.
        EXPECT_EQ (countChildProcesses(), before) << name;
    }
}

TEST_F (SavedRack, WildNumbersAndCountsAreBroughtIntoRange)
{
    const auto many = [] (const char* element) { return juce::String::repeatedString (element, 30); };

    // Thirty of each element overfill every list, and each number lies just outside or far from
    // its range: tracks end at 23, slots at 7 and source codes at 691.
    openWith ("<INSTRUMENTS>" + many ("<BUILTIN_INSTRUMENT type='99' midiChannel='17' midiRouteTarget='8' own='x'/>")
              + "</INSTRUMENTS><INSERTS>" + many ("<BUILTIN_INSERT_PLUGIN type='4' targetTrack='24'/>")
              + "</INSERTS><TRACK_INSERTS>" + many ("<BUILTIN_TRACK_PLUGIN type='4' targetTrack='1'/><TRACK_PLUGIN/>")
              + "</TRACK_INSERTS><MASTER_INSERTS>text" + many ("<MASTER_PLUGIN state='2000000000.A'/>")
              + "</MASTER_INSERTS><ROUTING masterL='40' masterR='-1' track_0='692' track_1='-5'/>");

    EXPECT_EQ (rack.instruments.instrumentSlots.size(), 8u);
    // Values out of range fall back to a default rather than to the nearest limit: channel 17
    // becomes 0 and route 8 becomes -1.
    EXPECT_EQ (rack.instruments.at (0)->midiChannel, 0);
    EXPECT_EQ (rack.instruments.at (0)->midiRouteTarget, -1);
    EXPECT_EQ (effects.inputInserts.size(), 12u);
    EXPECT_EQ (effects.inputInserts[0]->targetTrack, -1);
    EXPECT_EQ (effects.trackInserts.size(), 8u);
    EXPECT_EQ (effects.masterInserts.size(), 4u);
    EXPECT_EQ (effects.masterInserts[0]->name, "Loading...");
    // Outputs 40 and -1 are replaced by 0 and 1, which gives bits 0 and 1.
    EXPECT_EQ (routing.masterBits(), 0b11u);
    EXPECT_EQ (routing.tracks[0].inputSource, -1);
    EXPECT_EQ (routing.tracks[1].inputSource, -1);
    // Attributes of an instrument of unknown type survive a save, and its slot renders silence.
    EXPECT_TRUE (save().contains ("own=\"x\""));

    rack.instruments.render (block);
    EXPECT_EQ (buses.instruments.getMagnitude (0, blockSize), 0.0f);
}

TEST_F (SavedRack, ReadsOlderForms)
{
    // Here an instrument stands directly under the root and still gets a slot. '12' is read as
    // decimal and 'c' as hexadecimal, both giving 12, and '6 x' is read up to the space. A track
    // without a map goes to the master pair, bits 4 and 5: 16 + 32 = 48.
    openWith ("<INSTRUMENTS><BUILTIN_INSTRUMENT type='7' arpRouteTarget='3'/></INSTRUMENTS><INSTRUMENT/>"
              "<ROUTING masterL='4' masterR='5' outMap_0='12' outMap_1='c' outMap_2='6 x' preMap_0='FFFFFFFF'/>");

    EXPECT_EQ (rack.instruments.instrumentSlots.size(), 2u);
    EXPECT_EQ (rack.instruments.at (0)->midiRouteTarget, 3);
    EXPECT_TRUE (rack.instruments.at (0)->arpRoutePrompted);
    EXPECT_EQ (routing.tracks[0].preMap, 0x7fffffffu);

    open ("<RACK_STATE builtInInstrument='1'/>");
    ASSERT_EQ (rack.instruments.instrumentSlots.size(), 1u);
    EXPECT_EQ (rack.instruments.at (0)->name, "QVZ Kestrel Mono Synthesizer");
    EXPECT_TRUE (effects.getAllEntries().empty());

    // That state had no routing, so this is still the first one's.
    for (std::size_t track = 0; const auto expected : { 12u, 12u, 6u, 48u })
        EXPECT_EQ (routing.tracks[track++].outMap, expected);
}

TEST_F (SavedRack, ARealPluginProcessesATrackAndKeepsItsSettingsWhenItHasMoved)
{
    const auto gainOfInsertsDb = [this]
    {
        const auto tone = sine (1000.0, 0.5, rate, 0.05f);
        std::vector<float> heard;

        // The inserts work in place on track 2's channel, so the tone is copied in afresh for each
        // block. A last partial block is left out.
        for (std::size_t start = 0; start + blockSize <= tone.size(); start += blockSize)
        {
            buses.trackOutputs.copyFrom (2, 0, tone.data() + start, blockSize);
            effects.runTrackInserts (block, defaultTracks);
            std::ranges::copy (channelOf (buses.trackOutputs, 2), std::back_inserter (heard));
        }

        // Only the second half is measured, so that settling at the start does not count.
        return decibels (rmsOf (between (heard, 0.25, 0.5, rate)) / rmsOf (tone));
    };

    const auto entry = load (describeEqualiser(), { SlotKind::trackInsert, 2 });
    ASSERT_NE (entry, nullptr);
    EXPECT_NEAR (gainOfInsertsDb(), 0.0, 0.1);
    changes.clear();

    // The parameter is found by name, not by position. If it were missing the gain would stay near
    // 0 dB and the check for more than 6 dB would fail.
    for (auto* parameter : entry->instance->getParameters())
        if (parameter->getName (40) == "Master Gain")
            parameter->setValueNotifyingHost (1.0f);

    const auto boostDb = gainOfInsertsDb();
    EXPECT_GT (boostDb, 6.0);
    EXPECT_TRUE (changes.isDirty());

    const auto saved = save();
    const auto moved = saved.replace ("file=\"/usr/lib/vst3", "file=\"/gone");
    // If the replacement found nothing, the second pass below would merely repeat the first.
    ASSERT_NE (moved, saved);

    for (const auto& text : { saved, moved })
    {
        changes.clear();
        open (text);
        ASSERT_TRUE (effects.trackInserts.at (0)->isLoaded());
        EXPECT_NEAR (gainOfInsertsDb(), boostDb, 0.01);
        // Processing may have queued messages from the plugin, so they are run before checking
        // that a restored rack does not count as edited.
        runPendingMessages();
        EXPECT_FALSE (changes.isDirty());
    }
}
} // namespace
} // namespace corvan::test
