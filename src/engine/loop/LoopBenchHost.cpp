/*
 * Connects a loop bench to the studio's buses. render() looks up the chosen sources, runs the
 * bench on them and leaves the result on the bench's own bus; monitor() then adds that bus and the
 * input to the device's outputs at their own levels. Both use inputsIn(), so what is monitored is
 * what the bench is given. New audio comes in through loadAudio(), with the engine suspended.
 */
#include "engine/loop/LoopBenchHost.h"

namespace corvan
{
namespace
{
constexpr float maxInputMonitorGain = 4.0f;

/** nullptr for a source that a bench cannot listen to. */
const float* findSource (const Buses& buses, int code, int side) noexcept
{
    const auto [kind, unit, channel] = Source::fromCode (code);

    switch (kind)
    {
        case Source::Kind::hardware: return buses.hardwareInputs.getReadPointer (unit);
        // Instruments lie in the bus as stereo pairs: unit 3, channel 1 is channel 7.
        case Source::Kind::instrument: return buses.instruments.getReadPointer (2 * unit + channel);
        // Only this source goes by the side, so a single code gives both channels of the main
        // output.
        case Source::Kind::mainOutput: return buses.mainOutput.getReadPointer (side);
        case Source::Kind::trackForBench: return buses.trackOutputs.getReadPointer (unit);

        case Source::Kind::instrumentOutput:
            return buses.instrumentOutputs.getReadPointer (maxOutputsPerInstrument * unit + channel);

        default: return nullptr;
    }
}

/** Every output after the first takes the right side. */
void addToOutputs (Block& block, std::array<const float*, 2> sides, float& lastGain, float gain) noexcept
{
    if (gain > 0.0f)
        for (int channel = 0; channel < block.device.getNumChannels(); ++channel)
            if (const auto* side = sides[channel == 0 ? 0 : 1])
                block.device.addFromWithRamp (channel, 0, side, block.numSamples, lastGain, gain);

    // Kept at zero gain too, so that the next rise ramps up from silence.
    lastGain = gain;
}
} // namespace

void LoopBenchHost::loadAudio (const juce::AudioBuffer<float>& audio, int length, bool stereo, int trimmedFrames)
{
    if (! enabled)
        return;

    // Allocating and copying happen before the suspension, which then covers only the exchange.
    // The old tapes are freed after it, as this variable is destroyed later.
    auto tapes = state.makeTapes (audio, length);

    const ScopedSuspension suspension (locks);
    state.swapTapes (tapes, stereo);
    // Follows the swap because it places the seam again, for which the new loop's length has to be
    // set.
    state.shiftLoopDefects (trimmedFrames);
}

void LoopBenchHost::render (Block& block) noexcept
{
    auto& bus = block.buses.benchOutputs[(size_t) index];
    auto output = block.partOf (bus);
    state.render (inputsIn (block.buses), output);

    // A track that records the bench reads it in the next block, which may be longer.
    bus.clear (block.numSamples, bus.getNumSamples() - block.numSamples);
}

void LoopBenchHost::monitor (Block& block, float gain) noexcept
{
    const auto& output = block.buses.benchOutputs[(size_t) index];
    addToOutputs (block, { output.getReadPointer (0), output.getReadPointer (1) }, lastTapeGain,
                  tapeMonitor ? monitorLevel * gain : 0.0f);

    // The main output is heard already.
    const auto source = sources.get().left;
    // The left code alone decides whether the input is heard; a negative one means no source.
    const auto hearsInput = inputMonitor && source >= 0 && Source::fromCode (source).kind != Source::Kind::mainOutput;
    addToOutputs (block, inputsIn (block.buses), lastInputGain,
                  hearsInput ? juce::jlimit (0.0f, maxInputMonitorGain, state.inputGain.get()) * gain : 0.0f);
}

void LoopBenchHost::silence() noexcept
{
    // This ends a count-in as well. The transport and the loop are left alone.
    click.setOn (false);
    tapeMonitor = false;
    inputMonitor = false;
}

std::array<const float*, 2> LoopBenchHost::inputsIn (const Buses& buses) const noexcept
{
    // Both codes come from one read, so a change in between cannot mix two pairs.
    const auto both = sources.get();
    return { findSource (buses, both.left, 0), findSource (buses, both.rightOrLeft(), 1) };
}
} // namespace corvan
