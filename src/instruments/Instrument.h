#pragma once

#include "support/Control.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
/** The built-in instruments, by the number that reels and MIDI-learn targets store. */
enum class InstrumentType
{
    none = 0,
    monoSynth = 1,
    rhythmMachine = 2,
    polySynth = 3,
    slideSynth = 4,
    stageKeyboard = 5,
    padSampler = 6,
    arpSeq = 7,
    strumPlate = 8,
    reedPiano = 9,
    tinePiano = 10
};

/** Where the music stands at the first sample of a block. */
struct MusicalTime
{
    double tempoBpm = 120.0;
    double syncSeconds = 0.0;

    /** The size of the varispeed setting, whichever way the tape runs. */
    double varispeed = 1.0;

    bool rolling = false;
    bool recording = false;

    /** The tape rolls and devices are locked to the reel, so `syncSeconds` is the tape's own time. */
    bool tapeLocked = false;
};

/** What the transport asks of tempo-synced devices before a block. */
struct SyncEvents
{
    /** The tape has started and will launch its devices at a bar line: stop and wait for it. */
    bool armed = false;
    bool launched = false;

    /** The position or the tempo has jumped. */
    bool resynced = false;
};

struct InstrumentBlock
{
    /** Two channels, arriving cleared. Its length is the block's, and never above the prepared size. */
    juce::AudioBuffer<float>& audio;

    const juce::MidiBuffer& midiIn;

    /** Arrives empty, with room for a block's worth of generated notes. */
    juce::MidiBuffer& midiOut;

    /** One channel to add to that is heard but never recorded, for a metronome. May be null. */
    float* clickBus = nullptr;

    MusicalTime time;
    int midiOutChannel = 1;
};

/** A built-in instrument as the rack sees it. */
class Instrument
{
public:
    virtual ~Instrument() = default;

    virtual ControlSet& getControls() noexcept = 0;
    const ControlSet& getControls() const noexcept { return const_cast<Instrument*> (this)->getControls(); }

    /** While nothing renders. Silences the voices and keeps the settings. A rate not above 0 means 44,100. */
    virtual void prepare (double sampleRate, int maxBlockSize) = 0;

    /** Audio thread. */
    virtual void render (const InstrumentBlock&) noexcept = 0;

    /** Audio thread. Panic: stops every voice and sequence. The next block's `midiOut` ends generated notes. */
    virtual void allNotesOff() noexcept = 0;

    /** Audio thread. */
    virtual void followTransport (const SyncEvents&) noexcept {}

    /** Audio thread, when a bar line is crossed. Returns true if the instrument was waiting for it and has started. */
    virtual bool startOnBarLine() noexcept { return false; }

    /** Audio thread. Follows a learned MIDI control, 0 to 1; an unknown id changes nothing. */
    virtual void applyLearnedValue (juce::StringRef learnId, float proportion) noexcept
    {
        if (auto* control = getControls().findByLearnId (learnId))
            control->setFromLearned (proportion);
    }

    /** Message thread. The instrument's share of its element in the rack state; read it before it joins the rack. */
    virtual void writeState (juce::XmlElement& element) const { getControls().writeState (element); }
    virtual void readState (const juce::XmlElement& element) { getControls().readState (element); }

    /** Message thread, also while the instrument plays. */
    virtual void writePreset (juce::XmlElement& element) const { getControls().writePreset (element); }
    virtual void readPreset (const juce::XmlElement& element) { getControls().readPreset (element); }
};
} // namespace corvan
