/*
 * The tracks' input buffers are filled in two passes around the input inserts. Live sources come
 * first, with the track's trim, and go through the inserts; aux returns and loop benches are
 * written afterwards from what their buses still hold of the last block. A track with neither kind
 * of source is given silence before the inserts run.
 */
#include "engine/mix/TrackInputs.h"

namespace corvan
{
namespace
{
void takeDeviceInputs (Block& block) noexcept
{
    for (int input = 0; input < maxDeviceChannels; ++input)
    {
        const auto index = block.channels.inputIndex (input);

        // An input the device doesn't have is cleared, so no samples of an earlier block linger in
        // it.
        if (juce::isPositiveAndBelow (index, block.device.getNumChannels()))
            block.buses.hardwareInputs.copyFrom (input, 0, block.device.getReadPointer (index), block.numSamples);
        else
            block.buses.hardwareInputs.clear (input, 0, block.numSamples);
    }

    // The same buffer carries the inputs in and the outputs out, so it may be cleared only after
    // the loop has copied each input.
    block.device.clear (0, block.numSamples);
}

const float* liveSamplesOf (Source source, const Buses& buses) noexcept
{
    switch (source.kind)
    {
        case Source::Kind::hardware: return buses.hardwareInputs.getReadPointer (source.unit);
        // Instruments lie in pairs of channels: unit 3, channel 1 is at 2 * 3 + 1 = 7.
        case Source::Kind::instrument: return buses.instruments.getReadPointer (2 * source.unit + source.channel);
        case Source::Kind::instrumentOutput:
            return buses.instrumentOutputs.getReadPointer (maxOutputsPerInstrument * source.unit + source.channel);
        // Null makes fetchLiveSource() clear the track, including those that the second pass will
        // fill.
        default: return nullptr;
    }
}
} // namespace

TrackInputs::TrackInputs (const Parameters& parametersToFollow, const Routing& trackRouting, EffectRack& effectRack)
    : parameters (parametersToFollow),
      routing (trackRouting),
      effects (effectRack)
{
}

void TrackInputs::gather (Block& block, int numTracks) noexcept
{
    takeDeviceInputs (block);
    block.buses.mix.clear (0, block.numSamples);

    for (int track = 0; track < numTracks; ++track)
        fetchLiveSource (block, track);

    effects.runInputInserts (block, numTracks);

    // After the inserts, so these sources overwrite the inserts' output and are recorded without
    // them.
    for (int track = 0; track < numTracks; ++track)
        fetchLastBlocksSource (block, track);
}

void TrackInputs::fetchLiveSource (Block& block, int track) noexcept
{
    if (const auto* samples = liveSamplesOf (routing.sourceOf (track), block.buses))
        block.buses.trackInputs.copyFrom (track, 0, samples, block.numSamples, parameters.track (track).trim.get());
    else
        block.buses.trackInputs.clear (track, 0, block.numSamples);
}

void TrackInputs::fetchLastBlocksSource (Block& block, int track) noexcept
{
    constexpr auto benchGain = 0.9f;
    const auto [kind, unit, channel] = routing.sourceOf (track);
    auto& inputs = block.buses.trackInputs;

    if (kind == Source::Kind::auxReturn)
    {
        const auto& auxReturn = block.buses.auxReturns[(std::size_t) unit];
        inputs.copyFrom (track, 0, auxReturn.getReadPointer (channel), block.numSamples);
    }
    else if (kind == Source::Kind::loopBench)
    {
        const auto& bench = block.buses.benchOutputs[(std::size_t) unit];
        // Channel 0 or 1 picks one side of the bench, and a higher one sums both at 0.45 each, so
        // two equal sides come out at the same 0.9 as a single one.
        const auto bothSides = channel > 1;

        inputs.copyFrom (track, 0, bench.getReadPointer (bothSides ? 0 : channel), block.numSamples,
                         bothSides ? benchGain / 2 : benchGain);

        if (bothSides)
            inputs.addFrom (track, 0, bench.getReadPointer (1), block.numSamples, benchGain / 2);
    }
}
} // namespace corvan
