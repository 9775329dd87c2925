/*
 * Plays the arpeggiator and step sequencer engine at 48 kHz and checks the MIDI it sends, by note
 * number and by exact sample. A test sets parameters by name, presses keys, plays for some time
 * and then reads the events collected in sent. These pile up over the whole test, so the expected
 * lists cover every play call since construction. At the defaults a note sounds for half its step.
 */
#include "Player.h"
#include "instruments/arp/ArpSeqEngine.h"

#include <gmock/gmock.h>

namespace corvan
{
namespace
{
using namespace test;
using testing::ElementsAre;

/** At its defaults a step lasts 6,000 samples. */
struct Arp : Player
{
    explicit Arp (const Settings& settings = {}, int size = 256)
        : Player (InstrumentType::arpSeq, settings, 48000.0, size)
    {
    }

    std::vector<int> notes() const
    {
        std::vector<int> found;

        for (const auto& event : sent)
            if (event.message.isNoteOn())
                found.push_back (event.message.getNoteNumber());

        return found;
    }

    std::vector<int> times (bool ofNoteOns) const
    {
        std::vector<int> found;

        for (const auto& event : sent)
            if (event.message.isNoteOn() == ofNoteOns)
                found.push_back (event.sample);

        return found;
    }

    void playSteps (int count) { play (count * 0.125); }

    ArpSeqEngine& engine = as<ArpSeqEngine>();
    ArpSeqParams& params = engine.params;
};

TEST (Arpeggiator, WalksTheChordInEachMode)
{
    // The keys are pressed as 64, 67, 60, and mode 4 keeps that order. Mode 6 plays the whole
    // chord on a step: 2 Hz for 0.75 s gives steps at 0 and 0.5 s, hence three notes and the same
    // three an octave up. With the scale on, 64 becomes 63.
    const std::pair<Player::Settings, std::vector<int>> cases[] = {
        { { { "arpMode", 0 } }, { 60, 64, 67, 60, 64, 67 } },
        { { { "arpMode", 1 }, { "octaves", 2 } }, { 79, 76, 72, 67, 64, 60 } },
        { { { "arpMode", 2 } }, { 60, 64, 67, 64, 60, 64 } },
        { { { "arpMode", 3 } }, { 67, 64, 60, 64, 67, 64 } },
        { { { "arpMode", 4 } }, { 64, 67, 60, 64, 67, 60 } },
        { { { "arpMode", 6 }, { "octaves", 2 }, { "freeHz", 2 } }, { 60, 64, 67, 72, 76, 79 } },
        { { { "scaleEnabled", 1 }, { "scaleType", 1 } }, { 60, 63, 67, 60, 63, 67 } },
        { { { "enabled", 0 } }, {} },
    };

    for (const auto& [settings, expected] : cases)
    {
        Arp arp (settings);

        for (const auto note : { 64, 67, 60 })
            arp.press (note);

        arp.playSteps (6);
        EXPECT_EQ (arp.notes(), expected);
        EXPECT_EQ (arp.heapCalls, 0);
    }
}

TEST (Arpeggiator, StartsWithTheKeyWhenFreeAndOnTheGridWhenSynced)
{
    for (const auto blockSize : { 1, 37, 8192 })
    {
        Arp free ({ { "swing", 1 } }, blockSize);
        Arp synced ({ { "tempoSync", 1 }, { "syncDiv", 10 }, { "gate", 1 } }, blockSize);

        for (auto* arp : { &free, &synced })
        {
            arp->play (0.05);
            arp->press (60);
            arp->play (0.35);
        }

        // The key comes after 0.05 s, or 2,400 samples. Full swing delays every second step by
        // 3,000, so steps last 9,000 and 3,000 in turn and notes half of that: 2400 to 6900, then
        // 11400 to 12900.
        EXPECT_THAT (free.times (true), ElementsAre (2400, 11400, 14400)) << blockSize;
        EXPECT_THAT (free.times (false), ElementsAre (6900, 12900, 18900)) << blockSize;
        // Synced steps wait for the grid, here every 8,000 samples. At full gate a note ends on
        // the sample where the next begins, and the note-off must go first or it would cut the new
        // note of the same pitch.
        EXPECT_THAT (synced.times (true), ElementsAre (8000, 16000)) << blockSize;
        EXPECT_THAT (synced.times (false), ElementsAre (16000)) << blockSize;
        EXPECT_TRUE (synced.sent[1].message.isNoteOff());
    }
}

TEST (Arpeggiator, HoldsALatchedChordUntilTheNextOne)
{
    Arp arp ({ { "latch", 1 } });
    arp.press (60, 40);
    arp.press (64);
    arp.lift (60);
    arp.lift (64);
    arp.playSteps (3);

    arp.set ({ { "arpVelMode", 1 }, { "arpFixedVel", 9 } });
    arp.press (50);
    arp.lift (50);
    arp.playSteps (2);

    arp.set ({ { "latch", 0 } });
    arp.playSteps (2);

    EXPECT_THAT (arp.notes(), ElementsAre (60, 64, 60, 50, 50));
    EXPECT_EQ (arp.sent[0].message.getVelocity(), 40);
    // Three notes make six events, on and off, so event 6 is the first note of the new chord.
    EXPECT_EQ (arp.sent[6].message.getVelocity(), 9);
}

TEST (Arpeggiator, LeavesNoNoteHanging)
{
    const std::function<void (Arp&)> interruptions[] = { [] (Arp& arp) { arp.engine.allNotesOff(); },
                                                         [] (Arp& arp) { arp.engine.setRunning (false, false); },
                                                         [] (Arp& arp) { arp.engine.prepare (48000.0, 256); } };

    for (const auto& interrupt : interruptions)
    {
        Arp arp;
        arp.press (60);
        arp.play (0.01);
        interrupt (arp);
        arp.playSteps (3);

        // The key is still held, yet nothing restarts in the three steps that follow. The note
        // ends at 480, which is 0.01 s.
        EXPECT_THAT (arp.times (true), ElementsAre (0));
        EXPECT_THAT (arp.times (false), ElementsAre (480));
    }
}

TEST (Sequencer, PlaysItsStepsInEachDirectionAndFollowsTheKeys)
{
    // The four steps hold 60, 60, 63 and 67. Key 62 against a root of 60 adds 2, so playing
    // backwards gives 69, 65, 62, 62; with seqRoot at 62 nothing is added. Direction 2 turns round
    // without repeating the last step.
    const std::pair<Player::Settings, std::vector<int>> cases[] = {
        { { { "seqKeyTrack", 0 } }, { 60, 60, 63, 67, 60, 60 } },
        { { { "seqDir", 1 } }, { 69, 65, 62, 62, 69, 65 } },
        { { { "seqDir", 2 }, { "seqRoot", 62 } }, { 60, 60, 63, 67, 63, 60 } },
    };

    for (const auto& [settings, expected] : cases)
    {
        Arp arp (settings);
        arp.set ({ { "viewMode", 1 }, { "seqLength", 4 } });
        arp.press (62);
        arp.playSteps (6);
        EXPECT_EQ (arp.notes(), expected);
    }
}

TEST (Sequencer, RatchetsAndRests)
{
    Arp arp ({ { "viewMode", 1 } }, 37);
    arp.params.stepGate.fill (0.5f);
    arp.params.stepRatchet[0] = 3;
    arp.params.stepActive[1] = false;
    arp.playSteps (3);

    // Three ratchets split 6,000 samples into 2,000 each. The step gate of 0.5 is multiplied by
    // the common gate of 0.5, so they sound for 500 and the plain third step for 1,500. The
    // resting step still takes its time.
    EXPECT_THAT (arp.times (true), ElementsAre (0, 2000, 4000, 12000));
    EXPECT_THAT (arp.times (false), ElementsAre (500, 2500, 4500, 13500));
    EXPECT_EQ (arp.engine.playingStep, 2);
}

TEST (Sequencer, RandomizesOnlyTheStepsInUseAndKeepsToTheScale)
{
    Arp arp ({ { "seqLength", 31 }, { "scaleEnabled", 1 }, { "scaleType", 7 }, { "scaleRoot", 2 } });
    juce::Random random (7);
    arp.params.randomizeSequence (random);
    arp.params.humanize (random);

    std::set<int> pitchClasses;

    // A length of 31 leaves index 31 out of use, so that step must keep its default note and
    // velocity.
    for (size_t i = 0; i < 31; ++i)
        pitchClasses.insert (arp.params.stepNote[i] % 12);

    EXPECT_THAT (pitchClasses, testing::IsSubsetOf ({ 2, 4, 6, 9, 11 }));
    EXPECT_GT (pitchClasses.size(), 2u);
    EXPECT_EQ (arp.params.stepNote[31], 60);
    EXPECT_EQ (arp.params.stepVel[31], 100);
}

TEST (Sequencer, ComesBackFromTheRackStateAndBoundsWhatItReads)
{
    Arp original ({ { "viewMode", 1 }, { "octaves", 3 }, { "swing", 0.25f } }), copy;
    juce::Random random (1);
    original.params.randomizeSequence (random);

    juce::XmlElement written ("BUILTIN_INSTRUMENT"), rewritten ("BUILTIN_INSTRUMENT");
    original.engine.writeState (written);
    copy.engine.readState (written);
    // copy began with other settings, so a value lost in writing or reading shows up as a
    // difference.
    copy.engine.writeState (rewritten);
    EXPECT_EQ (rewritten.toString(), written.toString());

    // 1e30 does not fit in an int, so a value has to be bounded before it is converted.
    copy.engine.readState (*juce::parseXML ("<I><ArpSeqState seqLength='99' stepRatchet='0,1e30'/></I>"));
    EXPECT_EQ (copy.params.seqLength.getStored(), 32.0f);
    EXPECT_EQ (copy.params.stepRatchet[0], 1);
    EXPECT_EQ (copy.params.stepRatchet[1], 4);
}

TEST (Sequencer, SharesOnlyTheCommonSettingsBetweenThePagesPresets)
{
    Arp arp ({ { "octaves", 3 }, { "latch", 1 }, { "gate", 0.75f }, { "seqLength", 5 } });
    arp.params.stepNote[0] = 1;

    juce::XmlElement preset (arp.engine.getPresetFolderKey());
    arp.engine.writePreset (preset);
    EXPECT_EQ (preset.getNumAttributes(), 13);

    // octaves is not given here and keeps its 3. seqLength belongs to the other page and is
    // skipped, as the 5 below shows.
    arp.engine.readPreset (*juce::parseXML ("<ArpSeqArp arpMode='2' swing='0.5' seqLength='9'/>"));
    EXPECT_EQ (arp.params.swing.get(), 0.5f);
    EXPECT_EQ (arp.params.octaves.getInt(), 3);

    // Under another name and without values, an element resets octaves to 1 but leaves the
    // sequence alone.
    arp.engine.readPreset (juce::XmlElement ("PRESET"));
    EXPECT_EQ (arp.params.octaves.getInt(), 1);
    EXPECT_EQ (arp.params.seqLength.getInt(), 5);
    EXPECT_EQ (arp.params.stepNote[0], 1);

    arp.set ({ { "viewMode", 1 } });
    // preset was written on the arpeggiator page, so the sequencer takes the common gate from it,
    // while its own length and notes return to their defaults.
    arp.engine.readPreset (preset);
    EXPECT_EQ (arp.params.seqLength.getInt(), 16);
    EXPECT_EQ (arp.params.stepNote[0], 60);
    EXPECT_EQ (arp.params.gate.get(), 0.75f);
}
} // namespace
} // namespace corvan
