#pragma once

#include "instruments/rhythm/RhythmPatterns.h"
#include "support/Control.h"

namespace corvan
{
struct RhythmMachineParams : ControlSet
{
    RhythmMachineParams();

    /** Replaces the steps by a factory pattern's. Any other number changes nothing, nor is the selection changed. */
    void loadFactoryPattern (int number) noexcept;

    /** What the editors do. Touching a step makes the pattern the user's own. */
    void selectPattern (int number) noexcept;
    void setStep (int voice, int step, bool isOn) noexcept;
    void clearSteps() noexcept;

    Control selectedPattern, volume, bpm, tempoSync, seqLength, swing, playing;
    std::array<Control, numDrums> vols, tunes, lens;

    /** The steps that play, by voice and step, whichever pattern they came from. */
    std::array<std::array<Relaxed<bool>, numRhythmSteps>, numDrums> customSteps;
};
} // namespace corvan
