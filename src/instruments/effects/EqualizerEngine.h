#pragma once

#include "instruments/Effect.h"
#include "instruments/effects/Ramp.h"
#include "instruments/effects/ToneFilter.h"

namespace corvan
{
/** A low shelf, three peaks and a high shelf. */
class EqualizerEngine : public Effect
{
public:
    std::vector<Control*> getControls() override;
    void prepare (double sampleRate, int maxBlockSize) override;
    void reset() noexcept override;
    void process (juce::AudioBuffer<float>&, double tempoBpm) noexcept override;

    /** Any thread. The response that the settings ask for, at each of the frequencies. */
    std::vector<double> responseDbAt (std::span<const double> frequenciesHz, double sampleRate) const;

private:
    struct Band
    {
        Ramp octaves, gainDb, q;
        std::array<ToneFilter, 2> filters;
    };

    std::array<Band, 5> bands;
    double sampleRate = 0.0;
};
} // namespace corvan
