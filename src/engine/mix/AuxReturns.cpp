/*
 * A mono send bus becomes a stereo return here: it is copied to both sides, run through its aux
 * effect, scaled by the fader, then by the balance, and added to the mix. addTo() does this for
 * each return by way of render(), which can also be called for a single return with a gain per
 * sample. The fader and balance settings are cached and read again when the parameters' revision
 * moves on. A return with a silent send may rest, which leaves its bus cleared and skips the rest
 * of the work. prepare() has to run first, as it gives the ramps their rate and starting values.
 */
#include "engine/mix/AuxReturns.h"

#include "engine/Silence.h"

namespace corvan
{
namespace
{
/** Unlike a track's pan, this only ever turns one side down. */
void applyBalance (juce::AudioBuffer<float>& bus, int numSamples, LevelRamp& balance) noexcept
{
    // At a position of 0.5 the left is scaled by 0.5 and the right by min (1, 1.5) = 1; at 0 both
    // stay at 1.
    const auto scaleSpan = [&bus] (int start, int count, float position)
    {
        bus.applyGain (0, start, count, juce::jmin (1.0f, 1.0f - position));
        bus.applyGain (1, start, count, juce::jmin (1.0f, 1.0f + position));
    };

    int done = 0;

    for (; done < numSamples && balance.isMoving(); ++done)
        scaleSpan (done, 1, balance.next());

    // The settled remainder shares one gain. If the ramp took the whole block, the count is 0 and
    // nothing is scaled.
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
        auto& auxReturn = returns[(std::size_t) aux];
        auxReturn.level.prepare (sampleRate, faderOf (aux, nullptr).gain);
        auxReturn.balance.prepare (sampleRate, parameters.auxPan (aux).get(), glide == Glide::everything);
    }
}

void AuxReturns::addTo (Block& block) noexcept
{
    for (int aux = 0; aux < numAuxReturns; ++aux)
    {
        render (block, aux);

        if (! returns[(std::size_t) aux].resting)
            for (const auto side : { 0, 1 })
                block.buses.mix.addFrom (side, 0, block.buses.auxReturns[(std::size_t) aux], side, 0, block.numSamples);
    }
}

void AuxReturns::render (Block& block, int aux, const float* levelCurve) noexcept
{
    // This sits here and not in addTo() because render() can also be called by itself. When
    // nothing has changed it costs one comparison.
    followParameters();

    auto& auxReturn = returns[(std::size_t) aux];
    auto& bus = block.buses.auxReturns[(std::size_t) aux];
    const auto* sent = block.buses.auxSends.getReadPointer (aux);

    auxReturn.balance.setTarget (auxReturn.pan);

    // rest() comes last because it has side effects: it sets the fader's target and may put the
    // effect to rest. A level curve rules resting out, since its gain can differ at each sample.
    if (mayRest && levelCurve == nullptr && isSilent ({ sent, (std::size_t) block.numSamples }) && rest (block, aux))
        return;

    auxReturn.resting = false;

    for (const auto side : { 0, 1 })
        bus.copyFrom (side, 0, sent, block.numSamples);

    // A track that records the return reads it in the next block, which may be longer.
    bus.clear (block.numSamples, bus.getNumSamples() - block.numSamples);

    effects.runAuxEffect (block, aux);
    auxReturn.level.scale (bus, block.numSamples, levelCurve != nullptr ? faderOf (aux, levelCurve) : auxReturn.fader);
    applyBalance (bus, block.numSamples, auxReturn.balance);
}

/** Only while nothing glides: a ramp left to itself takes other steps than it does sample by sample. */
bool AuxReturns::rest (Block& block, int aux) noexcept
{
    auto& auxReturn = returns[(std::size_t) aux];
    // The target has to be set before isMoving() is asked, or a fader moved during silence would
    // go unnoticed. The balance got its target in render().
    auxReturn.level.setTarget (auxReturn.fader.gain);

    if (auxReturn.level.isMoving() || auxReturn.balance.isMoving() || ! effects.restAuxEffect (block, aux))
        return false;

    // It stays silent for as long as the return rests.
    if (! std::exchange (auxReturn.resting, true))
        block.buses.auxReturns[(std::size_t) aux].clear();

    return true;
}

void AuxReturns::followParameters() noexcept
{
    // Taken before the values are read, so if it moves on meanwhile, the stored one is already out
    // of date and the next call reads again. It starts out empty, which makes the first call read.
    const auto revision = parameters.getRevision();

    if (revision == settingsRevision)
        return;

    for (int aux = 0; aux < numAuxReturns; ++aux)
    {
        auto& auxReturn = returns[(std::size_t) aux];
        auxReturn.fader = faderOf (aux, nullptr);
        auxReturn.pan = parameters.auxPan (aux).get();
    }

    settingsRevision = revision;
}

FaderSetting AuxReturns::faderOf (int aux, const float* levelCurve) const noexcept
{
    // Mute wins over automation, because the curve is dropped along with the gain.
    if (parameters.auxMute (aux).isOn())
        return { 0.0f };

    return { parameters.auxReturn (aux).get(), levelCurve };
}
} // namespace corvan
