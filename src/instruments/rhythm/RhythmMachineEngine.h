#pragma once

#include "instruments/SteppedInstrument.h"
#include "instruments/rhythm/RhythmMachineParams.h"
#include "instruments/rhythm/RhythmVoice.h"

namespace corvan
{
/** Ten drums, played by a sixteen-step pattern and by the MIDI notes listed in `drums`. */
class RhythmMachineEngine final : public SteppedInstrument
{
public:
    static constexpr auto presetFolderKey = "VelloranRhythm";

    /** Message thread, also while it plays. A file that is gone is looked for among the imported samples, and
        failing that the voice is cleared. One that is unreadable or too long leaves the voice as it is.
        Returns true if the voice now plays the file.
    */
    bool loadPadSample (int voice, const juce::String& path);

    /** Returns the voice to its synthesized drum. */
    void clearPadSample (int voice);

    /** Takes only the samples of a preset, and resets the mixer to suit them. */
    void readPresetSamples (const juce::XmlElement&);

    ControlSet& getControls() noexcept override { return params; }
    void prepare (double sampleRate, int maxBlockSize) override;
    void render (const InstrumentBlock&) noexcept override;
    void allNotesOff() noexcept override;

    void writeState (juce::XmlElement&) const override;
    void readState (const juce::XmlElement&) override;
    void writePreset (juce::XmlElement&) const override;
    void readPreset (const juce::XmlElement&) override;

    RhythmMachineParams params;
    std::array<SampleSlot, numDrums> samples;

    /** Written by the audio thread; means something only while the pattern plays. */
    Relaxed<int> currentStep;

private:
    Control& getRunSwitch() noexcept override { return params.playing; }
    bool isSynced() const noexcept override { return params.tempoSync.isOn(); }

    void writeSamplePaths (juce::XmlElement&, const juce::String& prefix) const;
    void readSamplePaths (const juce::XmlElement&, const juce::String& prefix);

    void beginBlock (const InstrumentBlock&) noexcept;
    void handle (const juce::MidiMessage&) noexcept;
    void renderWithSteps (float* output, int startSample, int numSamples) noexcept;
    void playStep (juce::int64 number) noexcept;
    void strike (size_t voice, float velocity) noexcept;

    std::array<RhythmVoice, numDrums> voices;
    bool running = false;
};
} // namespace corvan
