/*
 * Runs one of seven effects at a time over a stereo buffer. Each block begins in setParameters,
 * which follows the chosen mode and aims the LFO and the ramps; the frame loop then sends each
 * side through modulate. Distortion goes another way: the whole block is rendered into a scratch
 * buffer first, and the loop only fades it in. Several modes share the delay lines and the LFO, so
 * a change of mode clears them while the fade lets only the dry sound through.
 */
#include "instruments/effects/MultiModulatorEngine.h"

#include "instruments/effects/Curves.h"
#include "instruments/effects/Stereo.h"

namespace corvan
{
namespace
{
struct Speeds
{
    float slowestHz, fastestHz;
};

// Indexed by the mode's number. Equal ends leave the second knob no range of speeds in the doubler
// and the distortion, where it sets the mix.
constexpr Speeds speedsByMode[] = { { 0.05f, 6.0f }, { 0.03f, 4.0f }, { 0.1f, 5.0f }, { 0.37f, 0.37f },
                                    { 1.0f, 1.0f },  { 1.5f, 12.0f }, { 1.0f, 16.0f } };
constexpr float syncedBeats[] = { 0.125f, 0.25f, 1.0f / 3.0f, 0.5f, 2.0f / 3.0f, 1.0f, 2.0f, 4.0f, 8.0f, 16.0f, 32.0f };

// Leaves room for the longest read: the doubler at full amount asks for 18 + 45 + 1.2 = 64.2 ms.
constexpr double longestDelaySeconds = 0.08;
constexpr float halfPower = 0.7071f;
} // namespace

std::vector<Control*> MultiModulatorEngine::getControls()
{
    return { &settings.mfxType, &settings.mfxP1, &settings.mfxP2, &settings.mfxSync };
}

void MultiModulatorEngine::prepare (double newSampleRate, int maxBlockSize)
{
    sampleRate = sampleRateOrFallback (newSampleRate);

    for (auto& channel : channels)
    {
        channel.line.prepare (longestDelaySeconds * sampleRate);
        channel.overdrive.prepare (sampleRate, maxBlockSize);
    }

    distorted.setSize (2, maxBlockSize);
    modeSwitch.prepare (sampleRate);
    amount.prepare (sampleRate, 0.1);
    mix.prepare (sampleRate);
}

void MultiModulatorEngine::reset() noexcept
{
    // The channels are not cleared here: with the mode forgotten, the next setParameters sees a
    // change and clears them. Until then getMode gives no valid index.
    modeSwitch.reset();
    amount.reset();
    mix.reset();
}

void MultiModulatorEngine::setParameters (double tempoBpm) noexcept
{
    if (modeSwitch.follow (settings.mfxType.getInt()))
    {
        lfo.reset();

        for (auto& channel : channels)
        {
            channel.line.reset();
            channel.overdrive.reset();
            channel.phaserStages = {};
            channel.phaserOutput = 0.0f;
        }
    }

    const auto& speeds = speedsByMode[modeSwitch.getMode()];
    const auto cycleSeconds = 1.0f / sweep (settings.mfxP2.get(), speeds.slowestHz, speeds.fastestHz);

    lfo.setRate (
        1.0f / (settings.mfxSync.isOn() ? nearestNoteSeconds (cycleSeconds, tempoBpm, syncedBeats) : cycleSeconds),
        sampleRate);
    amount.setTarget (settings.mfxP1.get());
    mix.setTarget (settings.mfxP2.get());
}

float MultiModulatorEngine::phase (Channel& channel, float input, Motion motion) const noexcept
{
    // At full amount the exponent swings between -2 and 2, so the stages travel from 187.5 Hz to 3
    // kHz; at zero they still move half an octave each way.
    const auto hz = 750.0f * std::exp2 ((0.5f + 1.5f * motion.amount) * motion.sweep);
    const auto g = std::numbers::pi_v<float> * hz / (float) sampleRate;
    const auto coefficient = (g - 1.0f) / (g + 1.0f);
    const auto resonance = 0.55f * motion.amount;
    // The feedback is one sample old and at most 0.55, so with all-pass stages of unity gain the
    // loop dies away.
    auto sample = input + resonance * channel.phaserOutput;

    for (auto& state : channel.phaserStages)
    {
        const auto output = coefficient * sample + state;
        state = sample - coefficient * output;
        sample = output;
    }

    channel.phaserOutput = sample;
    return halfPower * (input + (1.0f - resonance) * sample);
}

float MultiModulatorEngine::modulate (Channel& channel, float input, Motion motion) const noexcept
{
    // Reads before it pushes, so the sample fed back is the one just heard. The factor offsets the
    // build-up: feedback of 0.75 leaves 0.475 of the sample.
    const auto delayed = [&] (float ms, float feedback = 0.0f)
    {
        const auto sample = channel.line.read (std::max (2.0f, ms * (float) sampleRate / 1000.0f));
        channel.line.push (input + feedback * sample);
        return (1.0f - 0.7f * feedback) * sample;
    };

    const auto swing = motion.amount * motion.sweep;

    switch (getMode())
    {
        case Mode::phaser: return phase (channel, input, motion);
        case Mode::flanger:
            return halfPower
                   * (input + delayed (1.6f * std::exp2 (0.5f * motion.sweep + 1.5f * swing), 0.75f * motion.amount));
        case Mode::chorus: return halfPower * (input + delayed (14.0f + 0.3f * motion.sweep + 4.0f * swing));
        case Mode::doubler:
            return (1.0f - 0.3f * motion.mix)
                   * (input + motion.mix * delayed (18.0f + 45.0f * motion.amount + 1.2f * motion.sweep));
        case Mode::vibrato: return delayed (2.2f + 2.0f * swing);
        case Mode::tremolo: return input * tremoloGain (motion.sweep, motion.amount);
        case Mode::distortion: break;
    }

    return input;
}

void MultiModulatorEngine::process (juce::AudioBuffer<float>& buffer, double tempoBpm) noexcept
{
    setParameters (tempoBpm);

    const auto distorting = getMode() == Mode::distortion;
    const auto wide = getMode() != Mode::vibrato && getMode() != Mode::tremolo;

    for (int side = 0; distorting && side < 2; ++side)
    {
        auto& overdrive = channels[(std::size_t) side].overdrive;
        distorted.copyFrom (side, 0, buffer, side, 0, buffer.getNumSamples());
        overdrive.set (juce::jmap (settings.mfxP1.get(), 8.0f, 44.0f), 0.1f, settings.mfxP2.get());
        overdrive.process (distorted.getWritePointer (side), buffer.getNumSamples());
    }

    const auto processFrame = [&, index = 0] (Stereo frame) mutable
    {
        const auto fade = modeSwitch.nextGain();
        Motion motion { amount.next(), mix.next(), lfo.get() };

        for (std::size_t side = 0; side < frame.size(); ++side)
        {
            // The input is faded as well as the result, so a freshly cleared line fills without a
            // step.
            const auto wet = distorting ? distorted.getSample ((int) side, index)
                                        : modulate (channels[side], frame[side] * fade, motion);
            frame[side] += fade * (wet - frame[side]);

            // The first side has already used the plain sweep, so this shifts only the second, by
            // a quarter cycle.
            if (wide)
                motion.sweep = lfo.get (LfoShape::sine, 0.25f);
        }

        lfo.advance();
        ++index;
        return frame;
    };

    forEachFrame (buffer, processFrame);
}
} // namespace corvan
