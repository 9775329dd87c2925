/*
 * Feeds MIDI messages through MidiInput::dispatch as an audio block would carry them, then checks
 * what reached the instruments, the parameters and the transport. Dispatch runs on a separate
 * thread and its effects fall into two groups: some are visible as soon as it returns, others once
 * the message loop has run. Binding keys are numbers: the channel times 1000, or nothing for any
 * channel, plus the controller number, 128 plus the note, or 256 for the pitch wheel.
 */
#include "engine/midi/MidiInput.h"
#include "TransportBench.h"
#include "harness/Allocations.h"
#include "harness/Messages.h"

#include <thread>

namespace corvan
{
namespace
{
using juce::MidiMessage;

struct IncomingMidi : test::TransportBench
{
    /** One block on a thread of its own, which must keep off the heap. Returns how many messages play instruments. */
    int send (const std::vector<MidiMessage>& messages)
    {
        midiIn.clear();

        for (const auto& message : messages)
            midiIn.addEvent (message, 3);

        auto block = blockAt (0.0);
        // Joined before returning, so the caller can read the buses and parameters without a race.
        std::thread ([&] { EXPECT_EQ (test::heapCallsIn ([&] { input.dispatch (block); }), 0); }).join();
        return buses.instrumentMidi.getNumEvents();
    }

    static MidiMessage cc (int number, int value = 127, int channel = 1)
    {
        return MidiMessage::controllerEvent (channel, number, value);
    }

    static MidiMessage command (std::vector<std::uint8_t> bytes)
    {
        // These four bytes mark a message as a remote command; the command's own bytes follow
        // them.
        bytes.insert (bytes.begin(), { 0x7d, 0x51, 0x56, 0x5a });
        return MidiMessage::createSysExMessage (bytes.data(), (int) bytes.size());
    }

    // Members are built in this order, and input holds on to remote, targets and rack, so it has
    // to come last.
    InstrumentRack rack { changes };
    LoopBenches benches { locks, tempo };
    RemoteControl remote { transport, reel, parameters, metronome };
    MidiTargets targets { parameters, transport, loopPoints, reel, metronome, rack, benches };
    MidiInput input { remote, targets, rack, locks };
};

TEST_F (IncomingMidi, RemoteCommandsRunOnTheMessageThreadAndReachNoInstrument)
{
    // Differs from the command prefix in its fourth byte, so it is treated as ordinary MIDI and is
    // the one message that passes.
    const std::uint8_t foreign[] = { 0x7d, 0x51, 0x56, 0x00, 0x01 };

    EXPECT_EQ (
        send ({ command ({}), command ({ 17 }), command ({ 39 }), command ({ 63 }), command ({ 64 }), command ({ 90 }),
                command ({ 112, 127 }), command ({ 113 }), command ({ 114 }), command ({ 115 }), command ({ 1 }),
                MidiMessage::createSysExMessage (foreign, sizeof (foreign)) }),
        1);
    // The commands have been taken out of the stream but not yet carried out, as that needs the
    // message loop.
    EXPECT_EQ (state(), TransportState::stop);

    ASSERT_TRUE (test::runMessagesUntil ([this] { return state() == TransportState::play; }));
    EXPECT_TRUE (reel.track (1).isArmed());
    EXPECT_FALSE (reel.track (23).isArmed());
    EXPECT_TRUE (parameters.track (23).mute.isOn());
    EXPECT_TRUE (parameters.track (0).solo.isOn());
    EXPECT_TRUE (parameters.track (2).monitorTape.isOn());
    EXPECT_FLOAT_EQ (parameters.masterVolume.get(), 4.0f);
    EXPECT_EQ (parameters.clickVolume.get(), 0.0f);
    EXPECT_TRUE (reel.hasClickTrack());
    EXPECT_NEAR (parameters.varispeed.get(), 0.5f, 0.001f);
}

TEST_F (IncomingMidi, LearnSwallowsOneMessageWhichThenDrivesItsTarget)
{
    input.learn.armMidiLearn ("NOISE");
    // The program change cannot be learned and passes, the pitch wheel is captured and swallowed,
    // and the controller after it passes again: 2. The log holds the last two, with the blocked
    // wheel first.
    EXPECT_EQ (send ({ MidiMessage::programChange (1, 5), MidiMessage::pitchWheel (3, 0), cc (20) }), 2);
    EXPECT_TRUE (input.log.getEvent (0).blocked);
    EXPECT_EQ (input.log.getCount(), 2u);

    // Capture merely notes the key; the poll turns it into a binding. Key 3256 is channel 3 and
    // the pitch wheel.
    input.learn.pollMidiLearn();
    EXPECT_EQ (input.map.getMidiBindings(), (MidiBindings { { 3256, "NOISE" } }));

    send ({ MidiMessage::pitchWheel (3, 16383) });
    EXPECT_EQ (parameters.noise.get(), 1.0f);
}

TEST_F (IncomingMidi, AChannelsOwnBindingHidesTheOneForAnyChannel)
{
    // Key 20 answers on any channel and 1020 on channel 1 alone. A message on channel 1 therefore
    // moves the flutter and leaves the noise at 0.5, while one on channel 2 falls back to key 20.
    input.map.setMidiBindings ({ { 20, "NOISE" }, { 1020, "FLUTTER" } });

    send ({ cc (20, 0, 1) });
    EXPECT_EQ (parameters.flutter.get(), 0.0f);
    EXPECT_EQ (parameters.noise.get(), 0.5f);

    send ({ cc (20, 127, 2) });
    EXPECT_EQ (parameters.noise.get(), 1.0f);
    EXPECT_EQ (input.log.getEvent (1).key, 2020);
}

TEST_F (IncomingMidi, MappedMessagesPassOrNotByKindAndMode)
{
    using enum MidiPassMode;
    const auto note = MidiMessage::noteOn (1, 60, 1.0f);

    // Unbound messages pass. With the automatic mode, bound notes and controller 7 are held back
    // while controllers 20 and 64 pass, unless an instrument's control is among the targets. An
    // explicit neverPass blocks even for an unknown target, and one alwaysPass outweighs a
    // neverPass on the same key.
    for (const auto& [message, bindings, passed] :
         { std::tuple { cc (64), MidiBindings { { 64, "WOW" } }, 1 },
           { cc (7), { { 7, "WOW" } }, 0 },
           { cc (20), { { 20, "WOW" } }, 1 },
           { cc (20), { { 20, "WOW" }, { 20, "INST_1_RES" } }, 0 },
           { cc (64), { { 64, "unknown", neverPass } }, 0 },
           { note, { { 188, "WOW" } }, 0 },
           { note, { { 188, "WOW", alwaysPass }, { 188, "AGE", neverPass } }, 1 },
           { note, { { 189, "WOW" } }, 1 } })
    {
        input.map.setMidiBindings (bindings);
        EXPECT_EQ (send ({ message }), passed) << input.map.buildMidiMapXml()->toString();
    }

    EXPECT_TRUE (passesMidiEventFilter (1020, false, true, automatic)) << "a hosted instrument might answer it too";
}

TEST_F (IncomingMidi, KeysActOnAPressAndSlowOnesWaitForTheMessageThread)
{
    auto cuts = 0;
    targets.onLoopCut = [&] { ++cuts; };
    parameters.age.set (1.0f);
    // Several targets share a key so that one message drives them together; ARM_99 names no track
    // and must do no harm.
    input.map.setMidiBindings ({ { 188, "play_button" },
                                 { 1, "ARM_3" },
                                 { 1, "ARM_99" },
                                 { 1, "loop_toggle" },
                                 { 2, "click_toggle" },
                                 { 2, "loop_cut" },
                                 { 2, "clear_defects" } });

    // A note-on with velocity 0 means note-off in MIDI, and a controller counts as pressed from 64
    // upwards, so neither of these is a press.
    send ({ MidiMessage::noteOn (5, 60, (std::uint8_t) 0), cc (1, 63) });
    EXPECT_EQ (state(), TransportState::stop);
    EXPECT_FALSE (reel.anyTrackArmed());

    send ({ MidiMessage::noteOn (5, 60, (std::uint8_t) 1), cc (1, 64), cc (2) });
    EXPECT_EQ (state(), TransportState::play);
    EXPECT_TRUE (reel.track (2).isArmed());
    EXPECT_TRUE (status.loopActive);
    // The click toggle has been asked for but waits for the message thread, unlike play, arming
    // and the loop.
    EXPECT_FALSE (reel.hasClickTrack());

    EXPECT_TRUE (
        test::runMessagesUntil ([&] { return reel.hasClickTrack() && cuts == 1 && parameters.age.get() == 0.0f; }));
}

TEST_F (IncomingMidi, AnInstrumentsControlIdMayHoldUnderscores)
{
    rack.instrumentSlots.push_back (std::make_shared<InstrumentPlugin> (InstrumentType::rhythmMachine));
    input.map.addMidiBinding (20, "INST_2_T_3");

    // Whatever follows the slot number belongs to the control's id, so "T_3" must not be cut at
    // its underscore.
    send ({ cc (20) });
    EXPECT_EQ (rack.at (0)->engine->getControls().findByLearnId ("T_3")->get(), 12.0f);
}
} // namespace
} // namespace corvan
