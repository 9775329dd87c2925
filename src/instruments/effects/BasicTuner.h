#pragma once

#include "instruments/Effect.h"
#include "instruments/effects/ToneFilter.h"

namespace corvan
{
struct TunerParams : ControlSet
{
    Control tunMode { *this, panel::choice ("tunMode", {}, "MODE", 0, { "Chromatic", "Guitar", "Bass" }) };
    Control tunGuitar { *this, panel::choice ("tunGuitar", {}, "GUITAR", 0,
                                              { "Standard", "Drop D", "Half Step Down", "Open G", "DADGAD" }) };
    Control tunBass { *this, panel::choice ("tunBass", {}, "BASS", 0, { "Standard", "Drop D", "Five String" }) };
    Control tunRefA4 { *this, panel::knob ("tunRefA4", {}, "REFERENCE", 440, { 410, 470, 0.5f }, "Hz") };
    Control tunFlats { *this, panel::toggle ("tunFlats", "FLATS", false) };

    /** Not kept with the reel, which should never open with a channel silenced. */
    Control mute { *this, panel::toggle ("", "MUTE", false) };
};

/** Passes its audio on unchanged, or mutes it, while a thread of its own listens for the pitch. */
class BasicTuner : public Effect, private juce::Thread
{
public:
    struct Reading
    {
        double hz = 0.0;

        /** What to tune to: the nearest note, or the nearest open string of the chosen tuning. */
        int midiNote = 0;
        juce::String noteName;
        double cents = 0.0;

        bool operator== (const Reading&) const = default;
    };

    BasicTuner();
    ~BasicTuner() override;

    std::vector<Control*> getControls() override;
    void prepare (double sampleRate, int maxBlockSize) override;
    void reset() noexcept override;
    void process (juce::AudioBuffer<float>&, double tempoBpm) noexcept override;
    void writeState (juce::XmlElement&) const override;
    void readState (const juce::XmlElement&) override;

    /** Message thread. Nothing while no steady note is heard. */
    std::optional<Reading> getReading() const;

    TunerParams params;

private:
    static constexpr std::size_t windowLength = 4096;

    void pushSamples (const juce::AudioBuffer<float>&) noexcept;
    void run() override;
    int targetNoteFor (double note) const;

    std::array<ToneFilter, 4> filters;
    int decimation = 1, samplesToSkip = 0;

    /** Twice a window, so that the audio thread does not write where the analysis reads. */
    std::array<Relaxed<float>, 2 * windowLength> ring;
    std::atomic<std::size_t> numWritten { 0 };
    Relaxed<double> ringRate, heardHz;
};
} // namespace corvan
