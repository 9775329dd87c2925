/*
 * Drives the rack through its public calls, one audio block at a time, and checks what reaches the
 * buses, the entries and the change flag. The first fixture plays MIDI into instrument slots,
 * using fake plugins that keep the last MIDI they received and a spy engine that logs its calls.
 * The second listens for entries leaving the rack and covers adding, replacing, removing and
 * loading. Loads and releases finish on the message queue, so a test can act between the request
 * and runPendingMessages() to catch the state in between.
 */
#include "engine/Studio.h"
#include "engine/rack/PadRecorder.h"
#include "instruments/sampler/SamplerKit.h"

namespace corvan::test
{
namespace
{
using Notes = std::vector<int>;

Notes notesIn (const juce::MidiBuffer& midi)
{
    Notes notes;

    for (const auto event : midi)
        if (event.getMessage().isNoteOn())
            notes.push_back (event.getMessage().getNoteNumber());

    return notes;
}

/** Stands in for a built-in instrument: it answers every note an octave up, and keeps a log of what it is asked. */
struct Spy : Instrument
{
    ControlSet& getControls() noexcept override { return controls; }
    void prepare (double, int) override {}
    void allNotesOff() noexcept override { log += "panic "; }
    void followTransport (const SyncEvents& events) noexcept override { log += events.launched ? "launch " : ""; }
    // Clears the flag as it reports it, so a second call shows whether the first one reached this
    // engine.
    bool startOnBarLine() noexcept override { return std::exchange (waiting, false); }
    void applyLearnedValue (juce::StringRef id, float) noexcept override { log << id << " "; }

    void render (const InstrumentBlock& block) noexcept override
    {
        // The answers are placed at sample 0 whatever the time of the notes, on the channel that
        // the rack has chosen for the slot.
        for (const auto note : notesIn (block.midiIn))
            block.midiOut.addEvent (juce::MidiMessage::noteOn (block.midiOutChannel, note + 12, 1.0f), 0);
    }

    ControlSet controls;
    juce::String log;
    bool waiting = false;
};

class Instruments : public Studio
{
protected:
    // A real instrument is created first so that the slot has the right type, then its engine is
    // swapped. The reference is good only while the slot keeps that engine.
    Spy& addSpy (InstrumentType type)
    {
        auto& engine = rack.createBuiltInInstrument (type)->engine;
        engine = std::make_unique<Spy>();
        return static_cast<Spy&> (*engine);
    }

    // Replaces the incoming MIDI rather than adding to it, so play() without arguments renders a
    // block with no new notes.
    void play (std::vector<juce::MidiMessage> messages = {})
    {
        buses.instrumentMidi.clear();

        for (const auto& message : messages)
            buses.instrumentMidi.addEvent (message, 10);

        instruments.render (block);
    }

    static juce::MidiMessage note (int number, int channel = 1)
    {
        return juce::MidiMessage::noteOn (channel, number, 1.0f);
    }

    InstrumentRack& instruments = rack.instruments;
};

TEST_F (Instruments, ASlotHearsItsChannelAndTheKeyboardWhenItIsTheTarget)
{
    // The first slot keeps its default channel and hears notes on both 5 and 6.
    const auto &omni = loadFakeInstrument(), &fifth = loadFakeInstrument(), &deaf = loadFakeInstrument();
    instruments.at (1)->midiChannel = 5;
    instruments.at (2)->midiChannel = -1;
    instruments.noteTargetSlot = 2;

    instruments.keyboardState.noteOn (1, 70, 1.0f);
    play ({ note (50, 5), note (60, 6), juce::MidiMessage::createSysExMessage ("abc", 3) });

    EXPECT_EQ (notesIn (omni.lastMidi), (Notes { 50, 60 }));
    EXPECT_EQ (notesIn (fifth.lastMidi), Notes { 50 });
    // The second event is the system exclusive message. It has no channel, so it also reaches a
    // slot set to channel 5, but not one set to -1.
    EXPECT_EQ (fifth.lastMidi.getNumEvents(), 2);
    // The on-screen keyboard follows the note target, not the channel, so even a slot that is deaf
    // to MIDI input hears it.
    EXPECT_EQ (notesIn (deaf.lastMidi), Notes { 70 });
    EXPECT_EQ (deaf.lastMidi.getNumEvents(), 1);

    instruments.noteTargetSlot = InstrumentRack::allSlots;
    instruments.keyboardState.noteOn (1, 71, 1.0f);
    play();

    for (const auto* plugin : { &omni, &fifth, &deaf })
        EXPECT_EQ (notesIn (plugin->lastMidi), Notes { 71 });
}

TEST_F (Instruments, AnArpeggiatorIsHeardAtOnceAndOtherSendersABlockLater)
{
    const auto& synth = loadFakeInstrument();
    addSpy (InstrumentType::arpSeq);
    loadFakeInstrument ({ .producesMidi = true });
    loadFakeInstrument();
    // With its own input shut off, slot 0 can only hear what the other slots send it.
    instruments.at (0)->midiChannel = -1;

    for (const auto sender : { 1, 2, 3 })
        instruments.at (sender)->midiRouteTarget = 0;

    // Note 60 goes in during the first block only. The arpeggiator's 72 arrives in that same block
    // although its slot comes after the synth's, and the plugin's 60 arrives in the next. Slot 3
    // does not produce MIDI, so there is no second 60.
    for (const auto& expected : { Notes { 72 }, Notes { 60 }, Notes {} })
    {
        play (expected == Notes { 72 } ? std::vector { note (60) } : std::vector<juce::MidiMessage>());
        EXPECT_EQ (notesIn (synth.lastMidi), expected);
        EXPECT_TRUE (buses.midiOut.isEmpty());
    }

    // An arpeggiator routed to its own slot sends to the MIDI output instead, on its route
    // channel: 40 goes in and 52 comes out on channel 9.
    instruments.at (1)->midiRouteTarget = 1;
    instruments.at (1)->arpRouteChannel = 9;
    play ({ note (40) });
    ASSERT_EQ (notesIn (buses.midiOut), Notes { 52 });
    EXPECT_EQ ((*buses.midiOut.begin()).getMessage().getChannel(), 9);
}

TEST_F (Instruments, APanicReachesEverySlotForOneBlock)
{
    const auto& plugin = loadFakeInstrument();
    const auto& spy = addSpy (InstrumentType::arpSeq);

    instruments.requestAllNotesOff();
    play();
    // Three messages on each of the sixteen channels.
    EXPECT_EQ (plugin.lastMidi.getNumEvents(), 3 * 16);

    play();
    EXPECT_TRUE (plugin.lastMidi.isEmpty());
    EXPECT_EQ (spy.log, "panic ");
}

TEST_F (Instruments, LearnedValuesPreferTheNoteTargetAndSyncReachesAll)
{
    auto &a = addSpy (InstrumentType::monoSynth), &b = addSpy (InstrumentType::monoSynth);
    auto& other = addSpy (InstrumentType::polySynth);
    changes.clear();

    // No slot holds this type, so nothing is changed and the reel stays unmarked.
    instruments.applyLearnedValue (InstrumentType::tinePiano, "VOL", 1.0f);
    EXPECT_FALSE (changes.isDirty());

    // Slot 1 is a mono synth, so it alone gets RES. Slot 2 is of another type, so TUNE goes to
    // both mono synths.
    instruments.noteTargetSlot = 1;
    instruments.applyLearnedValue (InstrumentType::monoSynth, "RES", 1.0f);
    instruments.noteTargetSlot = 2;
    instruments.applyLearnedValue (InstrumentType::monoSynth, "TUNE", 1.0f);
    instruments.followTransport ({ .launched = true });

    EXPECT_EQ (a.log + "|" + b.log + "|" + other.log, "TUNE launch |RES TUNE launch |launch ");
    EXPECT_TRUE (changes.isDirty());

    a.waiting = other.waiting = true;
    EXPECT_TRUE (instruments.startOnBarLine());
    // Two engines were waiting. Had the first call stopped at the first of them, this one would
    // find the other still waiting.
    EXPECT_FALSE (instruments.startOnBarLine());
}

TEST_F (Instruments, RemovingASlotRenumbersWhatPointsPastItAndSilencesItsChannels)
{
    loadFakeInstrument();
    loadFakeInstrument ({ .numOutputs = 6 });
    const auto& last = loadFakeInstrument();
    loadFakeInstrument();
    instruments.at (0)->midiRouteTarget = 2;
    instruments.at (1)->midiRouteTarget = 2;
    instruments.at (2)->midiRouteTarget = 1;
    instruments.noteTargetSlot = 3;

    // Each pair is a track's source before and after slot 1 goes. 102 and 529 belong to that slot
    // and become -1. 105 moves from slot 2 to 1 as 103, and 549 (500 + 48 + 1) becomes 525. Slot 0
    // and hardware input 2 stay.
    const std::pair<int, int> sources[] = {
        { 101, 101 }, { 102, -1 }, { 105, 103 }, { 529, -1 }, { 549, 525 }, { 2, 2 }
    };

    for (std::size_t track = 0; track < std::size (sources); ++track)
        routing.tracks[track].inputSource = sources[track].first;

    play();
    // Channel 29 is slot 1's output 5 (24 + 5), which only the six-output plugin fills.
    EXPECT_EQ (lastOf (buses.instrumentOutputs, 29), 3.0f);

    int reported = -1;
    rack.onInstrumentSlotRemoved = [&reported] (int slot) { reported = slot; };
    rack.removeInstrumentSlot (1);
    play();

    for (std::size_t track = 0; track < std::size (sources); ++track)
        EXPECT_EQ (routing.tracks[track].inputSource, sources[track].second);

    EXPECT_EQ (reported, 1);
    EXPECT_EQ (instruments.noteTargetSlot, 2);
    EXPECT_EQ (instruments.at (0)->midiRouteTarget, 1);
    // This was slot 2, which sent to the removed slot, so its route is cleared instead of passing
    // to the slot that moved up.
    EXPECT_EQ (instruments.at (1)->midiRouteTarget, -1);
    EXPECT_EQ (last.lastMidi.getNumEvents(), 3 * 16) << "the notes it was sent must end";
    EXPECT_EQ (lastOf (buses.instrumentOutputs, 25), 1.0f);
    // The plugin that moved into slot 1 does not reach output 5, so the old signal must be wiped.
    // The same goes for bus channel 6, the left side of the now empty slot 3.
    EXPECT_EQ (lastOf (buses.instrumentOutputs, 29), 0.0f);
    EXPECT_EQ (lastOf (buses.instruments, 6), 0.0f);
}

TEST_F (Instruments, APadTakeReachesItsSamplerAfterTheSlotHasMoved)
{
    PadRecorder recorder (rack);
    addSpy (InstrumentType::monoSynth);
    rack.createBuiltInInstrument (InstrumentType::padSampler);

    // Slot 0 holds no pad sampler, so recording cannot start there.
    EXPECT_FALSE (recorder.startPadMicRecording (0, 2));
    ASSERT_TRUE (recorder.startPadMicRecording (1, 2));
    recorder.capture.input = 3;
    fill (device, 3, 0.5f);
    recorder.listen (block);
    // One block of 240 samples at 48 kHz is 0.005 seconds.
    EXPECT_FLOAT_EQ (recorder.getPadMicRecordingSeconds(), 0.005f);

    rack.removeInstrumentSlot (0);
    ASSERT_TRUE (recorder.finishPadMicRecording().wasOk());

    // The sampler was slot 1 when the recording began and is slot 0 now, so the take has followed
    // the instrument and not the number.
    const auto take = copyOf (recorder.getPadSamplerEngine (0)->pads[2]).sample;
    ASSERT_NE (take, nullptr);
    EXPECT_EQ (take->audio.getNumSamples(), blockSize);
}

class Slots : public Studio, protected Rack::Listener
{
protected:
    Slots() { rack.addListener (this); }
    ~Slots() override { rack.removeListener (this); }

    void entryLeaving (RackEntry& entry) override
    {
        // Listeners must hear of it before processing is suspended, while the entry is still
        // intact.
        EXPECT_FALSE (locks.isSuspended());
        left.add (entry.name);
    }

    juce::StringArray left;
};

TEST_F (Slots, EveryWayOutWarnsListenersFirstAndReleasesLater)
{
    const auto replaceWithBuiltIn = [this] { rack.addBuiltInInsert (EffectType::reverb, { SlotKind::auxReturn, 1 }); };

    // Each way starts from a freshly loaded plugin in the given slot and must take out that very
    // entry.
    const std::pair<SlotTarget, std::function<void()>> ways[] = {
        { { SlotKind::instrument }, [this] { rack.removeInstrumentSlot (0); } },
        { { SlotKind::instrument }, [this] { rack.createBuiltInInstrument (InstrumentType::monoSynth, 0); } },
        { { SlotKind::inputInsert }, [this] { rack.removeInsert (SlotKind::inputInsert, 0); } },
        { { SlotKind::trackInsert, 3 }, [this] { rack.removeInsert (SlotKind::trackInsert, 0); } },
        { { SlotKind::masterInsert }, [this] { rack.removeInsert (SlotKind::masterInsert, 0); } },
        { { SlotKind::auxReturn, 0 }, [this] { rack.removeAuxEffect (0); } },
        { { SlotKind::auxReturn, 1 }, replaceWithBuiltIn },
        { { SlotKind::masterInsert }, [this] { rack.replaceContents ({}, {}); } },
    };

    for (const auto& [target, takeOut] : ways)
    {
        // The pointer is weak so that the test itself does not keep the entry alive.
        const std::weak_ptr entry = load (installFakePlugin(), target);
        // Loading into an aux slot pushes out what was there, so the list is emptied to record
        // only this removal.
        left.clear();
        takeOut();

        EXPECT_TRUE (left.contains ("Fake"));
        // The entry outlives the call that removed it and is released only by a later message.
        EXPECT_FALSE (entry.expired());
        runPendingMessages();
        EXPECT_TRUE (entry.expired());
    }
}

TEST_F (Slots, EveryEditMarksTheReelChangedButAPluginsMeterDoesNot)
{
    auto& plugin = loadFakeInstrument();
    auto& slot = *rack.instruments.at (0);
    auto& insert = *rack.addBuiltInInsert (EffectType::lineAmp, { SlotKind::inputInsert });

    // The order matters: the first edit adds the second insert that the swap needs. After the swap
    // the fake is at index 0, so the removal takes it and leaves the line amp.
    const std::function<void()> edits[] = {
        [&] { loadFake ({ SlotKind::inputInsert }); },         [&] { rack.swapInserts (SlotKind::inputInsert, 0, 1); },
        [&] { rack.setInsertBypass (insert, true); },          [&] { rack.setInsertTarget (insert, 2); },
        [&] { rack.setInstrumentMidiChannel (slot, 3); },      [&] { rack.setInstrumentMidiRoute (slot, 1); },
        [&] { rack.removeInsert (SlotKind::inputInsert, 0); }, [&] { rack.removeAuxEffect (0); },
        [&] { plugin.gain().setValueNotifyingHost (0.1f); },
    };

    for (const auto& edit : edits)
    {
        changes.clear();
        edit();
        EXPECT_TRUE (changes.isDirty()) << "edit " << &edit - edits;
    }

    changes.clear();
    plugin.meter().setValueNotifyingHost (0.9f);
    // The gain is already 0.1 from the last edit, so this changes nothing. The two removals below
    // name slots that do not exist.
    plugin.gain().setValueNotifyingHost (0.1f);
    rack.removeInsert (SlotKind::inputInsert, 1);
    rack.removeInstrumentSlot (-1);
    EXPECT_FALSE (changes.isDirty());
    EXPECT_EQ (rack.effects.inputInserts.at (0).get(), &insert);
}

TEST_F (Slots, APluginIsPreparedWithoutADeviceAndOfferedStereo)
{
    // With no device there is neither rate nor block size, so plugins are prepared with 44100 and
    // 512 until a real prepare() arrives.
    rack.prepare (0.0, 0);
    const auto& plugin =
        loadFake ({ SlotKind::trackInsert, 0 }, { .numInputs = 1, .numOutputs = 1, .acceptsStereo = true });

    EXPECT_EQ (plugin.preparedRate, 44100.0);
    EXPECT_EQ (plugin.getBlockSize(), 512);
    EXPECT_EQ (plugin.getTotalNumOutputChannels(), 2);

    rack.prepare (96000.0, 64);
    EXPECT_EQ (plugin.preparedRate, 96000.0);
}

TEST_F (Slots, OnlyEffectsThatLookAheadMoreThanFiveMillisecondsAreWarnedOf)
{
    juce::StringArray texts;
    notices.onNotice = [&texts] (const auto&, const auto& text) { texts.add (text); };

    // At 48 kHz 240 samples are exactly 5 ms, which is not more than the limit. 241 are just over,
    // though shown rounded as 5.0ms. The instrument's 100 ms draws no notice at all.
    loadFake ({ SlotKind::masterInsert }, { .latencySamples = 240 });
    loadFakeInstrument ({ .latencySamples = 4800 });
    loadFake ({ SlotKind::masterInsert }, { .name = "Limiter", .latencySamples = 480 });
    loadFake ({ SlotKind::auxReturn, 0 }, { .latencySamples = 241 });
    runPendingMessages();

    ASSERT_EQ (texts.size(), 2);
    EXPECT_TRUE (texts[0].startsWith ("Limiter requires 10.0ms of lookahead") && texts[0].contains ("safe to use"));
    EXPECT_TRUE (texts[1].startsWith ("Fake requires 5.0ms") && texts[1].contains ("phase cancellation"));
}

TEST_F (Slots, ALoadThatFailsOrIsOvertakenEndsWithNothing)
{
    const auto missing = installFakePlugin ({ .name = "Gone" });
    juce::File (missing.fileOrIdentifier).deleteFile();
    EXPECT_EQ (load (missing, { SlotKind::auxReturn, 0 }), nullptr);
    // A failed load leaves the slot's built-in effect in place.
    EXPECT_NE (rack.effects.auxSlots[0].builtIn, nullptr);

    int numEmptyHanded = 0;
    const auto count = [&numEmptyHanded] (auto entry) { numEmptyHanded += entry == nullptr; };

    rack.loadPluginAsync (installFakePlugin(), { SlotKind::auxReturn, 0 }, count);
    // The removal comes after the request but before the load completes. The callback is still
    // called, with null, so whoever asked is not left waiting.
    rack.removeAuxEffect (0);
    runPendingMessages();
    EXPECT_EQ (rack.effects.auxSlots[0].getRunning(), nullptr);

    rack.loadPluginAsync (installFakePlugin(), { SlotKind::masterInsert }, count);
    rack.replaceContents ({}, {});
    runPendingMessages();
    EXPECT_TRUE (rack.effects.masterInserts.empty());
    EXPECT_EQ (numEmptyHanded, 2);
}

TEST_F (Slots, AReplacementFollowsItsSlotAndKeepsItsChannel)
{
    for (const auto type : { InstrumentType::monoSynth, InstrumentType::polySynth, InstrumentType::slideSynth })
        rack.createBuiltInInstrument (type)->midiChannel = (int) type;

    // The load is asked for slot 1, which becomes slot 0 before it ends. The plugin must replace
    // the poly synth there and take over its channel 3, the number of its type.
    rack.loadPluginAsync (installFakePlugin ({ .numInputs = 0 }), { SlotKind::instrument, 1 });
    rack.removeInstrumentSlot (0);
    runPendingMessages();

    ASSERT_EQ (rack.instruments.instrumentSlots.size(), 2u);
    EXPECT_EQ (rack.instruments.at (0)->name, "Fake");
    EXPECT_EQ (rack.instruments.at (0)->midiChannel, 3);
    EXPECT_EQ (rack.instruments.at (1)->type, InstrumentType::slideSynth);
}

TEST_F (Slots, LoadsUnderWayDieWithTheirRack)
{
    auto shortLived = std::make_unique<Rack> (locks, changes, notices, routing, parameters);
    shortLived->loadPluginAsync (installFakePlugin(), { SlotKind::masterInsert }, [] (auto) { ADD_FAILURE(); });
    shortLived->removeAuxEffect (0);
    // The rack goes while its load is still queued. Running the messages must neither touch it nor
    // call the callback.
    shortLived.reset();
    runPendingMessages();
}
} // namespace
} // namespace corvan::test
