/*
 * Drives the rack view, the library menu, the insert windows and the plugin editors as a user
 * would, then checks what the engine holds and which windows are open. The rack helpers run
 * pending messages before they read a row, so that the view has caught up. Loading may leave a
 * routing question open; a test then sets the text of its dest box and answers the alert. Hosted
 * plugins need a wait before they are there, while the tests use built-in devices straight after
 * load.
 */
#include "editors/effects/PluginEditorWindow.h"
#include "hosting/HostingTest.h"
#include "hosting/InsertWindow.h"
#include "hosting/rack/StudioRackComponent.h"

namespace corvan::test
{
namespace
{
struct StudioRack : HostingTest
{
    juce::String rows() const
    {
        runPendingMessages();
        juce::StringArray names;

        for (auto* unit : descendantsOf<RackUnit> (view))
            names.add (unit->getName());

        return names.joinIntoString ("|");
    }

    // The index counts loaded plugins only: in the starting rack, unit 0 is Aux 1, although two +
    // rows come before it. Fetch the unit again after an edit, since the rows change with the
    // rack.
    PluginRackUnit& unit (int index) const
    {
        runPendingMessages();
        return *descendantsOf<PluginRackUnit> (view).at ((std::size_t) index);
    }

    // Calls the handler without showing the menu. A text that the menu lacks throws in itemOf, so
    // choosing also checks that the item exists.
    void choose (int unitIndex, const juce::String& text) const
    {
        auto& chosen = unit (unitIndex);
        chosen.onChosen (itemOf (chosen.menu, text).itemID);
    }

    static juce::ComboBox& routes() { return *openAlert()->getComboBoxComponent ("dest"); }

    StudioRackComponent view { processor };
};

TEST_F (StudioRack, ShowsWhatIsLoadedAndOffersOnlyWhatThereIsRoomFor)
{
    EXPECT_EQ (rows(), "+ Load Instrument|+ Add Insert FX|Aux 1: QVZ Analog Reverb|Aux 2: QVZ Tape Echo");
    EXPECT_EQ (outlineOf (unit (0).menu), "Open Editor|-|Remove Plugin");

    choose (0, "Remove Plugin");
    rack.createBuiltInInstrument (InstrumentType::slideSynth);
    choose (0, "Channel 3");
    EXPECT_EQ (rows(), "QVZ Sorvella [Ch 3]|+ Load Instrument|+ Add Insert FX|Load Aux 1|Aux 2: QVZ Tape Echo");

    choose (0, "None (No MIDI Input)");
    EXPECT_EQ (unit (0).getName(), "QVZ Sorvella [No MIDI]");

    for (int count = 0; count < 12; ++count)
    {
        rack.createBuiltInInstrument (InstrumentType::monoSynth);
        rack.addBuiltInInsert (EffectType::lineAmp, { SlotKind::inputInsert });
    }

    EXPECT_FALSE (rows().contains ("+"));
}

TEST_F (StudioRack, ALongNameKeepsToOneLineOfItsRow)
{
    constexpr auto faceWidthPx = 115.0f;
    rack.createBuiltInInstrument (InstrumentType::polySynth);
    const auto name = unit (0).getName();
    ASSERT_EQ (name, "QVZ Osprey Poly Synthesizer [Omni]");

    const auto fitted = nameFontToFit (name, faceWidthPx);
    EXPECT_LT (fitted.getHeight(), 14.0f);
    // The text may also be squeezed sideways, down to nameNarrowest of its width, so it has to fit
    // only after that factor. Half a pixel is left for rounding.
    EXPECT_LE (fitted.getStringWidthFloat (name) * nameNarrowest, faceWidthPx + 0.5f);
    EXPECT_EQ (nameFontToFit ("QVZ Sorvella", faceWidthPx).getHeight(), 14.0f);
}

TEST_F (StudioRack, AnInstrumentsMenuRoutesItsMidiAndClearsOnlyItsKindsMappings)
{
    const auto plate = rack.createBuiltInInstrument (InstrumentType::strumPlate);
    const auto midiOut = [this] { return outlineOf (*itemOf (unit (0).menu, "MIDI Out To").subMenu); };
    EXPECT_EQ (midiOut(), "*None (Disconnected)|!(no other instruments loaded)");

    rack.createBuiltInInstrument (InstrumentType::monoSynth);
    choose (0, "2: QVZ Kestrel Mono Synthesizer");
    // The menu counts from 1 and the stored target from 0, so item 2 gives 1.
    EXPECT_EQ (plate->midiRouteTarget, 1);
    EXPECT_EQ (midiOut(), "None (Disconnected)|*2: QVZ Kestrel Mono Synthesizer");
    EXPECT_FALSE (outlineOf (unit (1).menu).contains ("MIDI Out To"));

    // INST_1 is also the start of INST_10, so a match that left out the next underscore would
    // remove the second binding too.
    engine.midi.map.setMidiBindings ({ { 1, "INST_1_CUTOFF" }, { 2, "INST_10_TONE" } });
    choose (1, "Clear MIDI Mappings");
    EXPECT_THAT (engine.midi.map.getMidiBindings(), testing::ElementsAre (MidiBinding { 2, "INST_10_TONE" }));
}

TEST_F (StudioRack, EveryEditOfAnInputInsertTakesEffectAndMarksTheReelChanged)
{
    const auto amp = rack.addBuiltInInsert (EffectType::lineAmp, { SlotKind::inputInsert });
    rack.addBuiltInInsert (EffectType::tuner, { SlotKind::inputInsert });
    EXPECT_EQ (outlineOf (unit (0).menu), "Open Editor|Bypass|-|!Move Up|Move Down|-|Routing|-|Remove Plugin");

    // The order matters, as each edit starts from what the last one left. Track 24 is stored as 23
    // and Unassigned as -1. Move Down puts the amp at index 1, so Remove Plugin on unit 0 takes
    // the tuner and leaves the amp alone.
    const std::pair<const char*, std::function<bool()>> edits[] = {
        { "Track 24", [&] { return amp->targetTrack == 23; } },
        { "Unassigned", [&] { return amp->targetTrack == -1; } },
        { "Bypass", [&] { return amp->bypass == true; } },
        { "Move Down", [&] { return rack.effects.inputInserts[1] == amp; } },
        { "Remove Plugin", [&] { return rack.effects.inputInserts == InsertList { amp }; } },
    };

    for (const auto& [text, isDone] : edits)
    {
        // Cleared each time, so that an earlier edit cannot hide one that fails to mark the reel.
        engine.changes.clear();
        choose (0, text);
        EXPECT_TRUE (isDone() && engine.changes.isDirty()) << text;
    }

    // The amp is still bypassed from the edits above; the right click switches it back on.
    unit (0).mouseDown (mouseEventOn (unit (0), {}, juce::ModifierKeys::rightButtonModifier));
    EXPECT_FALSE (amp->bypass);
}

TEST_F (StudioRack, ANewInstrumentIsRoutedWhereverItsSlotHasMovedAndThenOpens)
{
    parameters.setTrackName (4, "Keys");
    parameters.track (5).monitorTape.setOn (true);
    rack.createBuiltInInstrument (InstrumentType::monoSynth);
    rack.createBuiltInInstrument (InstrumentType::monoSynth);

    load ({ SlotKind::instrument }, install ({ .name = "Organ", .numInputs = 0 }));
    ASSERT_TRUE (runMessagesUntil (openAlert));
    // One entry besides the eight single tracks and their seven neighbouring pairs, such as Track
    // 5 with Track 6.
    EXPECT_EQ (routes().getNumItems(), 1 + 8 + 7);

    // Moves Organ from slot 2 to slot 1 while its question is open, so the answer must follow the
    // plugin and not a remembered index.
    rack.removeInstrumentSlot (0);
    routes().setText ("Track 5 (Keys) & Track 6 (Stereo)");
    answerAlert ("Route");

    EXPECT_EQ (engine.routing.tracks[4].inputSource, 102);
    EXPECT_EQ (engine.routing.tracks[5].inputSource, 103);
    EXPECT_FALSE (parameters.track (5).monitorTape.isOn());
    EXPECT_EQ (openWindows(), "Organ");

    choose (1, "Open Editor");
    EXPECT_EQ (openWindows(), "Organ");

    // Replaces Organ in slot 1, which closes its window and asks no new question.
    load ({ SlotKind::instrument, 1 }, "QVZ Velloran Rhythm Machine");
    EXPECT_EQ (openAlert(), nullptr);
    EXPECT_FALSE (openWindows().contains ("Organ"));
}

TEST_F (StudioRack, ABuiltInInstrumentIsHeardOnTheTrackThatItIsRoutedTo)
{
    // Its editor opens and asks, once, where its notes should go.
    load ({ SlotKind::instrument }, "QVZ Arp / Sequencer");
    ASSERT_TRUE (runMessagesUntil (openAlert));
    EXPECT_EQ (openAlert()->getName(), "Route Arp / Sequencer");
    answerAlert ("OK");
    rack.removeInstrumentSlot (0);

    // Closing the question, rather than answering it, leaves the notes unrouted.
    rack.createBuiltInInstrument (InstrumentType::monoSynth);
    load ({ SlotKind::instrument, 1 }, "QVZ Arp / Sequencer");
    ASSERT_TRUE (runMessagesUntil (openAlert));
    ASSERT_NE (openAlert()->getComboBoxComponent ("dest"), nullptr);
    openAlert()->exitModalState (0);
    ASSERT_TRUE (runMessagesUntil ([] { return openAlert() == nullptr; }));
    runPendingMessages();
    EXPECT_EQ (rack.instruments.instrumentSlots.at (1)->midiRouteTarget, InstrumentPlugin::noRoute);
    // Slot 1 goes first, since removing slot 0 would move the later one down.
    rack.removeInstrumentSlot (1);
    rack.removeInstrumentSlot (0);

    load ({ SlotKind::instrument }, "QVZ Kestrel Mono Synthesizer");
    EXPECT_EQ (routes().getNumItems(), 1 + 8);
    routes().setText ("Track 2 (Mono)");
    answerAlert ("Route");

    engine.reel.track (1).setArmed (true);
    send (juce::MidiMessage::noteOn (1, 60, 1.0f));
    EXPECT_GT (run (1.0).getMagnitude (0, 48000), 0.02f);
}

TEST_F (StudioRack, NothingFollowsAFailedLoadOrADialogWhoseEntryOrOwnerHasGone)
{
    const auto broken = install ({ .name = "Broken" });
    // The description stays in the library after its file has gone, so the menu still offers the
    // plugin but loading it fails.
    ASSERT_TRUE (juce::File (known[0].fileOrIdentifier).deleteFile());
    load ({ SlotKind::inputInsert }, broken);

    load ({ SlotKind::inputInsert }, "QVZ Gannet Comp");
    // Copied out of the list, since the insert is read after its removal. The late answer must
    // leave its target at -1.
    const auto removed = rack.effects.inputInserts.at (0);
    rack.removeInsert (SlotKind::inputInsert, 0);
    routes().setText ("Track 3");
    answerAlert ("Route");
    EXPECT_EQ (removed->targetTrack, -1);

    load ({ SlotKind::inputInsert }, "QVZ Equalizer");
    // The alert outlives the component it was opened for. load needs owner, so it cannot be called
    // after this.
    owner.reset();
    answerAlert ("Cancel");

    EXPECT_EQ (openAlert(), nullptr);
    EXPECT_EQ (openWindows(), "");
}

using Hosting = HostingTest;

TEST_F (Hosting, ALongLibraryIsGroupedByFirstLetter)
{
    const auto add = [this] (const juce::String& maker, const juce::String& name, bool isInstrument = false)
    {
        juce::PluginDescription plugin;
        plugin.manufacturerName = maker;
        plugin.name = name;
        plugin.isInstrument = isInstrument;
        known.add (plugin);
    };

    const auto menu = [this] { return makePluginLibraryMenu (known, SlotKind::auxReturn); };
    const auto submenu = [&] (const char* title) { return outlineOf (*itemOf (menu(), title).subMenu); };

    add ("", "b (VST3)");
    add ("", "A");
    add ("Apple", "Hidden");
    add ("Synths", "Lead", true);
    // Lead is missing because it is an instrument and this menu serves effects; Apple's entry is
    // left out too. Plugins without a maker go under Unknown.
    EXPECT_EQ (outlineOf (menu()), "Plugin Library|Scan / Manage Plugins...|-|Built-In Effects|QVZ Analog Reverb|"
                                   "QVZ Tape Echo|-|Unknown");
    EXPECT_EQ (submenu ("Unknown"), "A[VST3]|b[VST3]");

    // A and b with these 23 make 25, still one flat submenu. Gate is the 26th and splits it into
    // letter ranges, with the digits under Other.
    for (int number = 0; number < 23; ++number)
        add ("", juce::String (number));

    EXPECT_EQ (itemOf (menu(), "Unknown").subMenu->getNumItems(), 25);
    add ("", "Gate");
    EXPECT_EQ (submenu ("Unknown"), "A - F|G - P|Q - Z / Other");

    // These eight and Unknown make nine makers, still a flat list. The tenth, h, brings the letter
    // groups: Unknown falls in S - Z, and a range without makers is not shown.
    for (const auto* maker : { "a", "b", "c", "d", "e", "f", "g", "9" })
        add (maker, "Effect");

    EXPECT_TRUE (outlineOf (menu()).endsWith ("|9|a|b|c|d|e|f|g|Unknown"));
    add ("h", "Effect");
    EXPECT_TRUE (outlineOf (menu()).endsWith ("|-|A - D|E - K|S - Z|Other"));
    EXPECT_EQ (submenu ("Other"), "9");
}

TEST_F (Hosting, DraggingARowSwapsTwoInsertsOfThatTrackAlone)
{
    InsertList added;

    // The middle insert belongs to Track 3, so the two of Track 1 are not neighbours in the shared
    // list.
    for (const auto track : { 0, 2, 0 })
        added.push_back (rack.addBuiltInInsert (EffectType::lineAmp, { SlotKind::trackInsert, track }));

    auto& window = *openToolWindow<InsertWindow> (processor, SlotTarget { SlotKind::trackInsert, 0 });
    EXPECT_EQ (window.getName(), "Track 1 Inserts");
    EXPECT_EQ (std::pair (window.getWidth(), window.getHeight()), std::pair (260, 320));

    const auto dragRow = [&slots = *window.getContentComponent()] (float fromY, float toY)
    {
        const auto press = mouseEventOn (slots, { 100.0f, fromY }, juce::ModifierKeys::leftButtonModifier);
        const auto moved = press.withNewPosition (juce::Point { 100.0f, toY });
        slots.mouseDown (press);
        slots.mouseDrag (moved);
        slots.mouseUp (moved);
    };

    for (const auto nowhere : { 20.0f, 110.0f, 140.0f, 260.0f })
        dragRow (100.0f, nowhere);

    EXPECT_EQ (rack.effects.trackInserts, added);

    // Drags the second row onto the first: entries 0 and 2 change places, and entry 1, of the
    // other track, stays put.
    dragRow (100.0f, 60.0f);
    EXPECT_EQ (rack.effects.trackInserts, (InsertList { added[2], added[1], added[0] }));
}

TEST_F (Hosting, InsertsComeAndGoUnderTheirOpenWindowsWhileTheTapePlays)
{
    const juce::String devices[] = { install(), "QVZ Tape Echo", "QVZ Opto Comp", "QVZ Chromatic Tuner" };
    const SlotTarget buses[] = { { SlotKind::trackInsert, 0 }, { SlotKind::masterInsert } };

    for (const auto bus : buses)
        openToolWindow<InsertWindow> (processor, bus);

    putOnTape (0, std::vector (48000, 0.25f));
    press (TransportState::play);

    const auto play = [this] (std::stop_token token)
    {
        for (; ! token.stop_requested(); juce::Thread::sleep (1))
            run (0.01);
    };

    // Stands in for the audio device, playing blocks of 10 ms on its own thread while this one
    // loads and removes. It is stopped and joined on leaving the scope, before the fixture goes.
    const std::jthread device (play);

    for (const auto bus : buses)
    {
        auto& inserts = *rack.effects.listOf (bus.kind);

        for (const auto& text : devices)
            load (bus, text);

        // The hosted plugin may arrive after the built-in ones, so the list is complete only after
        // a wait.
        ASSERT_TRUE (runMessagesUntil ([&] { return inserts.size() == 4; }));
        EXPECT_TRUE (openWindows().contains ("Fake|") && openWindows().contains ("QVZ Opto Comp"));

        for (; ! inserts.empty(); runPendingMessages())
            rack.removeInsert (bus.kind, 0);

        EXPECT_EQ (openWindows(), "Master Bus Inserts|Track 1 Inserts");
    }
}

TEST_F (Hosting, APluginsWindowPlaysTheTypingKeysOnlyWhileTheMusicalKeyboardIsOpen)
{
    load ({ SlotKind::auxReturn, 0 }, install());
    ASSERT_TRUE (runMessagesUntil ([] { return openWindows() == "Fake"; }));

    auto& window = *createPluginEditorWindow (processor, *rack.effects.auxSlots[0].hosted);
    const auto isOn = [this] (int note) { return rack.instruments.keyboardState.isNoteOn (1, note); };
    EXPECT_FALSE (window.keyPressed (juce::KeyPress ('a')));

    processor.view.typingWindowOpen = true;
    EXPECT_FALSE (window.keyPressed ({ 'a', juce::ModifierKeys::ctrlModifier, 0 }));
    EXPECT_TRUE (window.keyPressed (juce::KeyPress ('a')) && isOn (60));

    // No real key is held in a test, so a state change counts as letting go of a.
    window.keyStateChanged (false);
    EXPECT_FALSE (isOn (60));

    // x shifts the keys up an octave, and w is the semitone above a: 60 + 1 + 12 = 73.
    EXPECT_TRUE (window.keyPressed (juce::KeyPress ('x')) && window.keyPressed (juce::KeyPress ('w')) && isOn (73));
    // This closes the plugin's window, so the held note must be released with it, and window may
    // not be used again.
    rack.removeAuxEffect (0);
    EXPECT_FALSE (isOn (73));
}
} // namespace
} // namespace corvan::test
