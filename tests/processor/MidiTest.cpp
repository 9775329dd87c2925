/*
 * Checks what the machine sends as MIDI and how it obeys incoming messages: clock and song
 * position, a SysEx remote control, learned controllers and an arpeggiator's notes. Tests queue
 * messages with send, let run pass them to the callback, and filter the output with sent. Some
 * commands are carried out on the message thread, so those tests have to handle messages until the
 * change shows.
 */
#include "MachineTest.h"

#include "harness/Messages.h"

namespace corvan::test
{
namespace
{
using Message = juce::MidiMessage;

struct Midi : MachineTest
{
    // Takes one of the message class's own yes-or-no questions as a member pointer and keeps the
    // messages that answer yes, in the order they were sent.
    std::vector<Message> sent (bool (Message::*isWanted)() const noexcept) const
    {
        std::vector<Message> messages;

        for (const auto event : midiSent)
            if (const auto message = event.getMessage(); (message.*isWanted)())
                messages.push_back (message);

        return messages;
    }

    void sendRemote (juce::uint8 command)
    {
        // The command is the last of five bytes. JUCE adds the bytes that open and close a SysEx
        // message, so they are left out here.
        const std::array<juce::uint8, 5> body { 0x7d, 'Q', 'V', 'Z', command };
        send (Message::createSysExMessage (body.data(), (int) body.size()));
    }

    /** Binds a controller on the first channel to the target, as the user does. */
    void learn (const char* target, int controller)
    {
        // The order matters: the target is armed first, the controller then moves, and the poll
        // comes after the callback has seen it.
        engine.midi.learn.armMidiLearn (target);
        turn (controller, 127);
        engine.midi.learn.pollMidiLearn();
    }

    void turn (int controller, int value)
    {
        send (Message::controllerEvent (1, controller, value));
        run (0.05);
    }
};

TEST_F (Midi, TheClockStartsAtTheSongPositionAndFollowsTheTape)
{
    parameters.midiClock.setOn (true);
    engine.reel.locateAllTracks (2.0);
    run (0.1);

    press (TransportState::play);
    run (0.02);
    ASSERT_EQ (sent (&Message::isSongPositionPointer).size(), 1u);
    // Song position counts sixteenth notes. At 120 beats a minute, 2 s of tape are 4 beats, or 16
    // sixteenths.
    EXPECT_EQ (sent (&Message::isSongPositionPointer)[0].getSongPositionPointerMidiBeat(), 16);
    EXPECT_EQ (sent (&Message::isMidiContinue).size(), 1u);

    for (const auto speed : { 1.0f, 1.5f })
    {
        parameters.varispeed.set (speed);
        // This run lets the new speed settle; the count below is for the four seconds after it.
        run (3.0);
        run (4.0);
        // At 24 clocks a beat and 2 beats a second there are 48 clocks a second: 192 in four
        // seconds at normal speed, 288 at 1.5.
        EXPECT_NEAR ((double) sent (&Message::isMidiClock).size(), 4 * 48 * speed, 1.0);
        EXPECT_TRUE (sent (&Message::isMidiStop).empty());
    }

    stop();
    EXPECT_EQ (sent (&Message::isMidiStop).size(), 1u);
    EXPECT_TRUE (sent (&Message::isMidiClock).empty());
}

TEST_F (Midi, ARemoteControlMakesATakeAndIsToldTheCounter)
{
    constexpr juce::uint8 playKey = 1, stopKey = 2, recordKey = 3, armSecondTrack = 17;
    engine.routing.tracks[1].inputSource = 0;
    engine.reel.locateAllTracks (62.0);

    for (const auto command : { armSecondTrack, recordKey, playKey })
        sendRemote (command);

    run (0.01);
    // The commands reach the callback in the run above, but the recording starts only once
    // messages are handled, so the tone must wait for that.
    ASSERT_TRUE (runMessagesUntil ([this] { return engine.status.isRecording(); }));
    run (4.0, tone (1000.0, 4.0));

    const auto position = sent (&Message::isSysEx).back();
    // The last two bytes read 1 and 5, one minute and five seconds: 65 s on a tape that set out
    // from 62 s.
    EXPECT_EQ (std::vector (position.getSysExData(), position.getSysExData() + position.getSysExDataSize()),
               (std::vector<juce::uint8> { 0x7d, 'Q', 'V', 'Z', 0x7f, 0, 1, 5 }));

    sendRemote (stopKey);
    run (0.01);
    ASSERT_TRUE (runMessagesUntil ([this] { return engine.status.is (TransportState::stop); }));
    EXPECT_NEAR (pitchOf (tapeOf (1, 64.5, 65.5), sampleRate), 1000.0, 2.0);
}

TEST_F (Midi, LearnedControlsRideAFaderAndPunchInAndOut)
{
    constexpr int fader = 20, armKey = 21, recordKey = 22;
    learn ("VOL_2", fader);
    learn ("ARM_1", armKey);
    learn ("rec_button", recordKey);
    // Learning sends the value 127 to each controller, and that must not arm a track or prepare a
    // recording.
    EXPECT_FALSE (engine.reel.anyTrackArmed() || engine.status.recordReady);

    engine.routing.tracks[0].inputSource = 0;
    putOnTape (1, tone (500.0, 10.0));
    EXPECT_GT (levelOf (channelOf (playFrom (4.0, 0.5)), 500.0), 0.1);
    turn (fader, 0);
    EXPECT_LT (levelOf (channelOf (run (0.5)), 500.0), 0.0001);

    turn (armKey, 127);
    turn (recordKey, 127);
    run (1.0, tone (1000.0, 1.0));
    // The second press ends the recording and leaves the tape playing.
    turn (recordKey, 127);

    EXPECT_TRUE (engine.status.is (TransportState::play));
    EXPECT_TRUE (parameters.track (0).monitorTape.isOn());
    // The punch-in comes at 4 + 0.5 + 0.05 + 0.5 + 0.05 + 0.05 = 5.15 s and the tone lasts a
    // second, so this stretch lies within the take.
    EXPECT_GT (levelOf (tapeOf (0, 5.3, 6.0), 1000.0), 0.2);
}

TEST_F (Midi, ALearnedLoopCutWaitsForTheMessageThreadAndZeroesTheCounter)
{
    learn ("loop_cut", 20);
    putOnTape (0, tone (500.0, 1.0), 8.0);
    engine.loopPoints.setLoopStart (2.0);
    engine.reel.locateAllTracks (4.0);

    turn (20, 127);
    // The callback has seen the controller by now, but no message has been handled, so the tape
    // must still be uncut.
    EXPECT_EQ (peakOf (tapeOf (0, 5.0, 6.0)), 0.0f);

    ASSERT_TRUE (runMessagesUntil ([this] { return engine.status.zeroOffsetSeconds == 2.0; }));
    // The tone has moved from 8 s to 5 s, sample for sample.
    EXPECT_TRUE (tapeOf (0, 5.0, 6.0) == tone (500.0, 1.0));
}

TEST_F (Midi, OnlyAnArpeggiatorsNotesAreSentOn)
{
    send (Message::noteOn (1, 60, 0.8f));
    run (1.0);
    // Without an arpeggiator, an incoming note is not passed on.
    EXPECT_TRUE (sent (&Message::isNoteOnOrOff).empty());

    engine.rack.createBuiltInInstrument (InstrumentType::arpSeq);
    send (Message::noteOn (1, 60, 0.8f));
    rollFrom (4.0);
    run (2.0);
    // A single held key has to yield at least eight messages in two seconds, note-ons and
    // note-offs together.
    EXPECT_GE (sent (&Message::isNoteOnOrOff).size(), 8u);
}
} // namespace
} // namespace corvan::test
