#pragma once

#include "instruments/SteppedInstrument.h"
#include "instruments/arp/ArpSeqParams.h"
#include "instruments/arp/StepPlayer.h"
#include "instruments/dsp/HeldKeys.h"

namespace corvan
{
/** Makes no sound: it turns held keys, or its own pattern, into notes for another instrument. */
class ArpSeqEngine final : public SteppedInstrument
{
public:
    /** Each page has presets of its own, in a folder that is also the root element of its presets. */
    static constexpr auto arpFolderKey = "ArpSeqArp", sequencerFolderKey = "ArpSeqSeq";

    /** The current page's. */
    const char* getPresetFolderKey() const noexcept { return params.isSequencer() ? sequencerFolderKey : arpFolderKey; }

    ControlSet& getControls() noexcept override { return params; }
    void prepare (double sampleRate, int maxBlockSize) override;
    void render (const InstrumentBlock&) noexcept override;
    void allNotesOff() noexcept override;

    void writeState (juce::XmlElement&) const override;
    void readState (const juce::XmlElement&) override;

    /** For the current page, with the rate, feel and scale. "Default" resets only what is the page's own. */
    void writePreset (juce::XmlElement&) const override;
    void readPreset (const juce::XmlElement&) override;

    ArpSeqParams params;

    /** Written by the audio thread: the sequencer's step that was played last. */
    Relaxed<int> playingStep;

private:
    Control& getRunSwitch() noexcept override { return params.enabled; }
    bool isSynced() const noexcept override { return params.tempoSync.isOn(); }

    void beginBlock (const InstrumentBlock&) noexcept;
    void handle (const juce::MidiMessage&, int offset) noexcept;
    void runUntil (int endOffset, const InstrumentBlock&) noexcept;

    void playArpStep (const StepClock::Step&) noexcept;
    void playSequencerStep (const StepClock::Step&) noexcept;
    void addNote (StepPlayer::Chord&, int note, int velocity) const noexcept;

    /** The keys that are down, and those that the arpeggio is made of, which differ while it is latched. */
    HeldKeys keys, arpKeys;
    StepPlayer::Chord keyVelocities {};
    std::optional<int> lastKey;

    StepPlayer player;
    juce::Random random;
    juce::int64 arpStepsPlayed = 0;
    bool running = false, sequencing = false;
};
} // namespace corvan
