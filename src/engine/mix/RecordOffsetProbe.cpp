#include "engine/mix/RecordOffsetProbe.h"

namespace corvan
{
namespace
{
constexpr int burstSamples = 4000;
constexpr int timeOutSamples = 72000;
constexpr auto burstLevel = 0.8f;
constexpr auto detectionLevel = 0.1f;
} // namespace

RecordOffsetProbe::RecordOffsetProbe (Parameters& parametersToSet) : parameters (parametersToSet) {}

void RecordOffsetProbe::process (Block& block) noexcept
{
    if (auto expected = Phase::requested; phase.compare_exchange_strong (expected, Phase::listening))
        elapsedSamples = 0;

    const auto* input = block.buses.trackInputs.getReadPointer (0);

    // It listens while the burst still sounds, since nearly every round trip is shorter than that.
    for (int i = 0; i < block.numSamples && phase == Phase::listening; ++i, ++elapsedSamples)
    {
        if (std::abs (input[i]) > detectionLevel)
        {
            measuredOffsetSamples = elapsedSamples - block.channels.latencySamples;
            phase = Phase::heard;
            store.request();
        }
        else if (elapsedSamples >= timeOutSamples)
        {
            phase = Phase::idle;
        }
        else if (elapsedSamples < burstSamples)
        {
            const auto sample = nextBurstSample();
            block.buses.mix.addSample (0, i, sample);
            block.buses.mix.addSample (1, i, sample);
        }
    }
}

float RecordOffsetProbe::nextBurstSample() noexcept
{
    // The edge is what is timed, so it must not be left to chance.
    return elapsedSamples == 0 ? burstLevel : burstLevel * (2.0f * random.nextFloat() - 1.0f);
}

void RecordOffsetProbe::storeMeasuredRecordOffset()
{
    auto& offset = parameters.recordOffsetSamples;
    const auto measured = (float) measuredOffsetSamples;

    // Far earlier than the driver promises is a stray noise, not the burst.
    offset.set (measured < offset.ranged.getNormalisableRange().start ? 0.0f : measured);

    auto expected = Phase::heard;
    phase.compare_exchange_strong (expected, Phase::idle);
}
} // namespace corvan
