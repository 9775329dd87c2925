#include "engine/mix/AuxReturns.h"

namespace corvan
{
namespace
{
/** Unlike a track's pan, this only ever turns one side down. */
void applyBalance (juce::AudioBuffer<float>& bus, int numSamples, LevelRamp& balance) noexcept
{
    const auto scaleSpan = [&bus] (int start, int count, float position)
    {
        bus.applyGain (0, start, count, juce::jmin (1.0f, 1.0f - position));
        bus.applyGain (1, start, count, juce::jmin (1.0f, 1.0f + position));
    };

    int done = 0;

    for (; done < numSamples && balance.isMoving(); ++done)
        scaleSpan (done, 1, balance.next());

    scaleSpan (done, numSamples - done, balance.getCurrent());
}
} // namespace

AuxReturns::AuxReturns (const Parameters& parametersToFollow, EffectRack& effectRack)
    : parameters (parametersToFollow),
      effects (effectRack)
{
}

void AuxReturns::prepare (double sampleRate, Glide glide)
{
    for (int aux = 0; aux < numAuxReturns; ++aux)
    {
        auto& [level, balance] = returns[(std::size_t) aux];
        level.prepare (sampleRate, faderOf (aux, nullptr).gain);
        balance.prepare (sampleRate, parameters.auxPan (aux).get(), glide == Glide::everything);
    }
}

void AuxReturns::addTo (Block& block) noexcept
{
    for (int aux = 0; aux < numAuxReturns; ++aux)
    {
        render (block, aux);

        for (const auto side : { 0, 1 })
            block.buses.mix.addFrom (side, 0, block.buses.auxReturns[(std::size_t) aux], side, 0, block.numSamples);
    }
}

void AuxReturns::render (Block& block, int aux, const float* levelCurve) noexcept
{
    auto& [level, balance] = returns[(std::size_t) aux];
    auto& bus = block.buses.auxReturns[(std::size_t) aux];

    for (const auto side : { 0, 1 })
        bus.copyFrom (side, 0, block.buses.auxSends.getReadPointer (aux), block.numSamples);

    // A track that records the return reads it in the next block, which may be longer.
    bus.clear (block.numSamples, bus.getNumSamples() - block.numSamples);

    effects.runAuxEffect (block, aux);
    level.scale (bus, block.numSamples, faderOf (aux, levelCurve));
    balance.setTarget (parameters.auxPan (aux).get());
    applyBalance (bus, block.numSamples, balance);
}

FaderSetting AuxReturns::faderOf (int aux, const float* levelCurve) const noexcept
{
    if (parameters.auxMute (aux).isOn())
        return { 0.0f };

    return { parameters.auxReturn (aux).get(), levelCurve };
}
} // namespace corvan
