/*
 * Turns the two pianos' knobs into keybed and amp settings, once per block. Each render lets the
 * keybed fill the block's audio first, then has the amp work on that same buffer, so the two calls
 * can't be swapped.
 */
#include "instruments/keys/ElectricPianos.h"

#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr float reedPulseDepth = 0.8f, reedSwingSemitones = 0.15f;

/** The MECHANICS knob at its middle gives the action's natural noise. */
constexpr float loudestKnock = 2.0f;

template <typename Params>
Keybed::Settings keySettingsOf (const Params& params, KeyModel model) noexcept
{
    return { .model = model,
             .velocitySense = params.velocity.get(),
             .variation = params.variation.get(),
             .isLatched = params.latch.isOn(),
             .spread = params.spread.get() };
}
} // namespace

ControlSpec ReedPianoParams::velocitySpec()
{
    // In touchOf a sense of 1 squares the relative velocity, where the 0.5 given to the knob would
    // take it as it comes.
    auto spec = panel::knob ("brindleVel", "VELSENS", "VELOCITY", 0.5f, { 0, 1 }, "%");
    spec.presetDefault = spec.rackDefault = 1.0f;
    return spec;
}

void ElectricPiano::prepare (double sampleRate, int)
{
    keybed.prepare (sampleRateOrFallback (sampleRate));
    amp.prepare (sampleRateOrFallback (sampleRate));
}

void ReedPianoEngine::render (const InstrumentBlock& block) noexcept
{
    auto keys = keySettingsOf (params, KeyModel::reed);
    // One rate and one depth knob drive both pitch and level: full depth gives 0.15 semitones of
    // swing and 0.8 of pulse.
    keys.pitchSwingHz = params.vibRate.get();
    keys.pitchSwingSemitones = reedSwingSemitones * params.vibDepth.get();

    keybed.render (block, keys);
    amp.process (block.audio, { params.volume.get(), params.vibRate.get(), reedPulseDepth * params.vibDepth.get() });
}

void TinePianoEngine::render (const InstrumentBlock& block) noexcept
{
    auto keys = keySettingsOf (params, KeyModel::tine);
    keys.knockLevel = loudestKnock * params.mechanics.get();

    keybed.render (block, keys);
    amp.process (block.audio, { params.volume.get(), params.tremRate.get(), params.tremDepth.get(), keys.spread });
}
} // namespace corvan
