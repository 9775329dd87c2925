/*
 * Keeps both reverbs ready side by side, with one switch to choose between them and one mixer and
 * tail watch that serve whichever is playing.
 */
#pragma once

#include "instruments/Effect.h"
#include "instruments/effects/DelayNetwork.h"
#include "instruments/effects/SpringTank.h"
#include "instruments/effects/TailWatch.h"

namespace corvan
{
/** Springs, or one of three spaces. */
class AnalogReverbEngine : public Effect
{
public:
    std::vector<Control*> getControls() override;
    void prepare (double sampleRate, int maxBlockSize) override;
    void reset() noexcept override;
    void process (juce::AudioBuffer<float>&, double tempoBpm) noexcept override;
    bool rest (int numSamples, double tempoBpm) noexcept override;
    void coast (int numSamples) noexcept override { skip (numSamples); }

private:
    // Runs before any decision to skip, so that the switch keeps following its control.
    void setParameters() noexcept;
    void skip (int numSamples) noexcept;

    SpringTank springs;
    DelayNetwork network;
    ModeSwitch algorithm;
    WetDryMixer mixer;
    TailWatch tail;
};
} // namespace corvan
