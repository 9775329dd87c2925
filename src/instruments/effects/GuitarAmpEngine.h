#pragma once

#include "instruments/Effect.h"
#include "instruments/dsp/Lfo.h"
#include "instruments/effects/Overdrive.h"
#include "instruments/effects/SpringTank.h"

namespace corvan
{
/** A valve combo to play a guitar straight into. It has one input, so the channels are summed. */
class GuitarAmpEngine : public Effect
{
public:
    /** The Harlow is scooped and stays clean longer, with tremolo; the Penmar barks earlier, with vibrato. */
    enum class Model
    {
        harlow = 0,
        penmar = 1
    };

    explicit GuitarAmpEngine (Model);

    std::vector<Control*> getControls() override;
    void prepare (double sampleRate, int maxBlockSize) override;
    void reset() noexcept override;
    void process (juce::AudioBuffer<float>&, double tempoBpm) noexcept override;
    void readState (const juce::XmlElement&) override;

private:
    void setParameters() noexcept;
    float shapeTone (float input) noexcept;
    float modulate (float input) noexcept;

    const Model model;

    ToneFilter inputCut, bright, bass, middle, treble;
    std::array<ToneFilter, 5> cabinet;
    Overdrive valves;
    SpringTank springs;
    DelayLine vibratoLine;
    Lfo lfo;
    Ramp brightShare, cabinetShare, reverbLevel, modulationDepth, masterGain;
    double sampleRate = 0.0;
};
} // namespace corvan
