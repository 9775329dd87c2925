/*
 * Renders the keyboard as a chain within one block: the keybed plays the notes, the preamp shapes
 * channel 0 in place, and the amplifier adds tremolo and volume to both channels.
 */
#include "instruments/keys/StageKeyboardEngine.h"

#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr float velocitySense = 0.6f;

// The range is checked before the cast, so a stored value outside it becomes no model and never an
// unnamed enum value.
std::optional<KeyModel> modelOf (const Control& model) noexcept
{
    const auto stored = model.getStored();

    if (stored < model.spec.range.start || stored > model.spec.range.end)
        return std::nullopt;

    return (KeyModel) (int) stored;
}

// A tone of 0.5 is 6 dB, a gain of about 2; -1 is -12 dB, about 0.25.
float gainOf (const Control& tone) noexcept
{
    return juce::Decibels::decibelsToGain (StageKeyboardParams::toneRangeDb * tone.get());
}
} // namespace

void StageKeyboardEngine::prepare (double sampleRate, int maxBlockSize)
{
    const auto rate = sampleRateOrFallback (sampleRate);

    keybed.prepare (rate);
    preamp.prepare (rate, maxBlockSize);
    amp.prepare (rate);
}

void StageKeyboardEngine::render (const InstrumentBlock& block) noexcept
{
    auto& audio = block.audio;
    const auto numSamples = audio.getNumSamples();

    keybed.render (block, { .model = modelOf (params.model), .velocitySense = velocitySense });
    preamp.process ({ audio.getWritePointer (0), (std::size_t) numSamples },
                    { params.drive.get(), gainOf (params.bass), gainOf (params.treble) });

    // The preamp works in mono, and the copy has to come before the amplifier, which can treat the
    // sides differently.
    audio.copyFrom (1, 0, audio, 0, 0, numSamples);
    amp.process (audio, { params.masterVol.get(), params.tremRate.get(), params.tremDepth.get() });
}
} // namespace corvan
