#pragma once

#include "editors/effects/EffectDisplay.h"
#include "instruments/effects/Compressors.h"

namespace corvan
{
/** A compressor's gain reduction, as a bar that grows from the right. */
class ReductionMeter : public EffectDisplay
{
public:
    explicit ReductionMeter (const Compressor&);

    void follow() override;
    void paint (juce::Graphics&) override;

private:
    const Compressor& compressor;
    float shownDb = 0.0f;
};
} // namespace corvan
