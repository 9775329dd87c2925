#pragma once

#include "editors/effects/EffectDisplay.h"
#include "instruments/effects/BasicTuner.h"

namespace corvan
{
/** The note that the tuner hears, and a needle for how many cents it is out. */
class TunerDisplay : public EffectDisplay
{
public:
    explicit TunerDisplay (const BasicTuner&);

    void follow() override;
    void paint (juce::Graphics&) override;

private:
    const BasicTuner& tuner;
    std::optional<BasicTuner::Reading> reading;
};
} // namespace corvan
